#include "engine/io/json_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/io/load_error.h"

namespace engine::io {
namespace {

// Closes the descriptor on every path out.
struct Fd {
  int fd;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string SizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMiB = 1u << 20;
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Deepest bracket nesting outside strings. Cheap, and keeps junk like "[[[[..." from the parser.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '[' || c == '{')
      deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}')
      --depth;
  }
  return deepest;
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const JsonFileLimits& limits) {
  auto fail = [&file](std::string_view problem) {
    throw LoadError(file.string() + ": " + std::string(problem));
  };
  auto failAccess = [&file](std::string_view problem) {
    const std::string reason = std::strerror(errno);
    throw FileAccessError(file.string() + ": " + std::string(problem) + ": " + reason);
  };
  // Non-blocking, so a FIFO planted under the name is refused instead of waited on.
  Fd f(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (f.fd < 0) failAccess("cannot open the file");
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) failAccess("cannot look at the file");
  if (!S_ISREG(st.st_mode)) fail("not a regular file");
  const std::uintmax_t limit = limits.maxBytes;
  if (limit && static_cast<std::uintmax_t>(st.st_size) > limit) fail("larger than " + SizeText(limit));

  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      failAccess("cannot read the file");
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    // The file may have grown since fstat; the limit holds for what is actually read.
    if (limit && text.size() > limit) fail("larger than " + SizeText(limit));
  }
  if (limits.maxNesting && NestingDepth(text) > limits.maxNesting) fail("nested too deeply");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    fail(std::string("not valid JSON: ") + e.what());
  }
  return {};  // not reached
}

}  // namespace engine::io

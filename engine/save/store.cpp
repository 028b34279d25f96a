#include "engine/save/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/load_error.h"

namespace engine::save {
namespace fs = std::filesystem;

namespace {

std::string Errno() { return std::strerror(errno); }

// Keys become file names; anything that could leave the folder or hide the file is refused.
bool ValidKey(std::string_view key) {
  return !key.empty() && key.front() != '.' && key.find('/') == std::string_view::npos &&
         key.find('\0') == std::string_view::npos;
}

// Closes a descriptor on every path out.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // Close and report: a failed close can be the first sign of a failed write.
  bool Close() {
    int f = fd;
    fd = -1;
    return ::close(f) == 0;
  }
};

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool SyncFolder(const fs::path& dir) {
  Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.fd < 0) return false;
  if (::fsync(d.fd) != 0) return false;
  return d.Close();
}

// The file's text, or the reason it cannot be had. Non-blocking open, so a FIFO planted under the save's
// name cannot hang the game; only regular files are read.
std::optional<std::string> ReadSmallFile(const fs::path& file, std::string& problem) {
  Fd f(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (f.fd < 0) {
    problem = "cannot open: " + Errno();
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    problem = "cannot stat: " + Errno();
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    problem = "not a regular file";
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
    problem = "larger than 1 MiB";
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      problem = "cannot read: " + Errno();
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    // The size may have grown since fstat; the limit holds for what is actually read.
    if (text.size() > kMaxFileBytes) {
      problem = "larger than 1 MiB";
      return std::nullopt;
    }
  }
  return text;
}

// Deepest bracket nesting outside strings. Cheap, and keeps junk like "[[[[..." from the parser.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

Store::Store(fs::path dataDir) : dataDir_(std::move(dataDir)) {}

fs::path Store::PathOf(std::string_view key) const { return dataDir_ / (std::string(key) + ".json"); }

bool Store::Write(std::string_view key, const nlohmann::json& tree) {
  if (!ValidKey(key)) {
    log::Error("Save failed: '{}' is not a usable save key", key);
    return false;
  }
  const fs::path target = PathOf(key);
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  if (ec) {
    log::Error("Save failed for {}: cannot create the folder {}: {}", target.string(), dataDir_.string(),
               ec.message());
    return false;
  }
  // Bad UTF-8 in a string must not throw halfway through a save.
  const std::string text = tree.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  std::string temporary = (dataDir_ / ("." + std::string(key) + ".json.tmp-XXXXXX")).string();
  Fd f(::mkostemp(temporary.data(), O_CLOEXEC));
  if (f.fd < 0) {
    log::Error("Save failed for {}: cannot create a temporary file: {}", target.string(), Errno());
    return false;
  }
  auto fail = [&](std::string_view step) {
    std::string reason = Errno();
    if (f.fd >= 0) f.Close();
    ::unlink(temporary.c_str());  // our own half-written file, never the save
    log::Error("Save failed for {}: {}: {}; the previous save is unchanged", target.string(), step, reason);
    return false;
  };
  if (!WriteAll(f.fd, text)) return fail("cannot write");
  if (::fsync(f.fd) != 0) return fail("cannot flush to disk");
  if (!f.Close()) return fail("cannot close");
  if (beforeRename) beforeRename(temporary);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("cannot replace the old file");
  if (!SyncFolder(dataDir_)) {
    // The new file is in place but may not survive a power cut; do not call that a success.
    log::Error("Save of {} may not be durable: cannot sync the folder {}: {}", target.string(),
               dataDir_.string(), Errno());
    return false;
  }
  return true;
}

fs::path Store::KeepAside(const fs::path& file, std::string& why) const {
  const std::string base = file.string() + ".bad-" + UtcStamp();
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) continue;  // never overwrite an older bad file
    if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
    why = Errno();
    return {};
  }
  why = "too many bad files of this second";
  return {};
}

LoadResult Store::Load(std::string_view key, const std::function<void(const io::Reader&)>& parse) {
  LoadResult result;
  if (!ValidKey(key)) {
    log::Error("Load failed: '{}' is not a usable save key", key);
    return result;
  }
  const fs::path file = PathOf(key);
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(file, ec);
  // not_found comes with ec set as well: that is the ordinary "nothing saved yet".
  if (status.type() == fs::file_type::not_found) return result;

  std::string problem;
  if (ec) {
    problem = "cannot look at it: " + ec.message();
  } else if (std::optional<std::string> text = ReadSmallFile(file, problem)) {
    if (NestingDepth(*text) > kMaxNesting) {
      problem = "nested too deeply";
    } else {
      try {
        const nlohmann::json tree = nlohmann::json::parse(*text);
        parse(io::Reader(tree, file.string()));
        result.status = LoadStatus::Loaded;
        return result;
      } catch (const io::LoadError& e) {
        problem = e.what();
      } catch (const nlohmann::json::exception& e) {
        problem = std::string("not valid JSON: ") + e.what();
      } catch (const std::exception& e) {
        problem = e.what();
      }
    }
  }

  result.status = LoadStatus::Rejected;
  result.problem = problem;
  std::string why;
  result.keptAs = KeepAside(file, why);
  if (result.keptAs.empty()) {
    log::Warning("Save file {} cannot be used ({}) and could not be moved aside: {}", file.string(), problem,
                 why);
  } else {
    log::Warning("Save file {} cannot be used ({}); kept it as {}", file.string(), problem,
                 result.keptAs.string());
  }
  return result;
}

}  // namespace engine::save

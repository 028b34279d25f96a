#include "engine/save/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/json_file.h"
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

// Why a file was not read. Content problems mean the file is not a save of ours; access problems say
// nothing about what it holds.
struct ReadProblem {
  std::string what;
  bool aboutContent = false;
};

// Whether the tree nests deeper than `limit` levels, counted as the file reader counts brackets.
bool DeeperThan(const nlohmann::json& tree, int limit) {
  if (!tree.is_structured()) return false;
  if (limit == 0) return true;
  for (const nlohmann::json& child : tree)
    if (DeeperThan(child, limit - 1)) return true;
  return false;
}

// What Write puts in the file: indented to be read by people when that fits, else compact. Empty when
// even the compact text is over the limit that Load holds to.
std::string SaveText(const nlohmann::json& tree) {
  // Bad UTF-8 in a string must not throw halfway through a save.
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  std::string text = tree.dump(2, ' ', false, kReplace) + "\n";
  if (text.size() <= kMaxFileBytes) return text;
  text = tree.dump(-1, ' ', false, kReplace) + "\n";
  if (text.size() <= kMaxFileBytes) return text;
  return {};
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
  if (auto it = unreadable_.find(key); it != unreadable_.end()) {
    log::Error(
        "Save skipped for {}: it could not be read at start-up ({}), so this run does not write over it",
        target.string(), it->second);
    return false;
  }
  // Checked before anything is touched: a file the loader refuses would throw the record away next start.
  if (DeeperThan(tree, kMaxNesting)) {
    log::Error("Save failed for {}: the record nests deeper than {} levels; the previous save is unchanged",
               target.string(), kMaxNesting);
    return false;
  }
  const std::string text = SaveText(tree);
  if (text.empty()) {
    log::Error(
        "Save failed for {}: the record is larger than 1 MiB even without indentation; the previous "
        "save is unchanged",
        target.string());
    return false;
  }
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  if (ec) {
    log::Error("Save failed for {}: cannot create the folder {}: {}", target.string(), dataDir_.string(),
               ec.message());
    return false;
  }
  RemoveLeftovers(key);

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

void Store::RemoveLeftovers(std::string_view key) const {
  const std::string prefix = "." + std::string(key) + ".json.tmp-";
  constexpr size_t kSuffix = 6;  // mkostemp's XXXXXX
  std::error_code ec;
  for (fs::directory_iterator it(dataDir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kSuffix || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code typeError;
    if (!fs::is_regular_file(fs::symlink_status(it->path(), typeError))) continue;
    if (::unlink(it->path().c_str()) == 0)
      log::Info("Removed {}, left by a save that did not finish", it->path().string());
  }
}

LoadResult Store::Load(std::string_view key, const std::function<void(const io::Reader&)>& parse) {
  LoadResult result;
  if (!ValidKey(key)) {
    log::Error("Load failed: '{}' is not a usable save key", key);
    return result;
  }
  RemoveLeftovers(key);
  const fs::path file = PathOf(key);
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(file, ec);
  // not_found comes with ec set as well: that is the ordinary "nothing saved yet".
  if (status.type() == fs::file_type::not_found) return result;

  ReadProblem problem;
  if (ec) {
    problem = {"cannot look at it: " + ec.message(), false};
  } else {
    try {
      const nlohmann::json tree = io::ReadJsonFile(file, {kMaxFileBytes, kMaxNesting});
      parse(io::Reader(tree, file.string()));
      result.status = LoadStatus::Loaded;
      return result;
    } catch (const io::FileAccessError& e) {
      problem = {e.what(), false};
    } catch (const io::LoadError& e) {
      problem = {e.what(), true};
    } catch (const nlohmann::json::exception& e) {
      problem = {std::string("not valid JSON: ") + e.what(), true};
    } catch (const std::exception& e) {
      problem = {e.what(), true};
    }
  }

  result.problem = problem.what;
  if (!problem.aboutContent) {
    result.status = LoadStatus::Unreadable;
    unreadable_.emplace(std::string(key), problem.what);
    log::Warning(
        "Save file {} cannot be read ({}); it stays where it is, the game goes on from the starting "
        "record and does not write over the file this run",
        file.string(), problem.what);
    return result;
  }
  result.status = LoadStatus::Rejected;
  std::string why;
  result.keptAs = KeepAside(file, why);
  if (result.keptAs.empty()) {
    log::Warning("Save file {} cannot be used ({}) and could not be moved aside: {}", file.string(),
                 problem.what, why);
  } else {
    log::Warning("Save file {} cannot be used ({}); kept it as {}", file.string(), problem.what,
                 result.keptAs.string());
  }
  return result;
}

}  // namespace engine::save

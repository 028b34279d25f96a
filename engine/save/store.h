#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/reader.h"

namespace engine::save {

// Anything bigger is not a save of ours; refusing it keeps a hostile file from eating memory.
inline constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
// Our records nest a handful of levels; a deeper file is junk, and deep trees cost stack to free.
inline constexpr int kMaxNesting = 64;

enum class LoadStatus {
  Missing,     // nothing stored under the key
  Loaded,      // the parser accepted the stored tree
  Rejected,    // the stored file was bad: it was kept aside (see keptAs) and the caller keeps its default
  Unreadable,  // the file could not be read (permissions, I/O): it stays, and this store never writes it
};

struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  std::string problem;           // Rejected, Unreadable: why, naming the file and the first bad field
  std::filesystem::path keptAs;  // Rejected: where the bad file now lies; empty if it could not be moved
};

// One JSON object tree per key, as <data dir>/<key>.json. Keys are plain file names ("Saves").
class Store {
 public:
  explicit Store(std::filesystem::path dataDir);

  const std::filesystem::path& dataDir() const { return dataDir_; }
  std::filesystem::path PathOf(std::string_view key) const;

  // Replaces what is stored under `key`: the tree goes to a temporary file in the same folder, is flushed
  // to disk, renamed over the old file, and the folder is synced. The text is indented when that fits in
  // kMaxFileBytes, else compact; a tree that Load would refuse (too large even compact, nested deeper than
  // kMaxNesting) is not written. On any failure it logs an error with the reason, removes its temporary
  // file, leaves the old file as it was and returns false. A key whose file Load found unreadable is
  // never written by this store: the file may hold a record that only the permissions hide.
  bool Write(std::string_view key, const nlohmann::json& tree);

  // Reads the tree under `key` and hands it to `parse`, which throws io::LoadError on the first field it
  // cannot take. A file that is not a regular file, is over kMaxFileBytes or nested deeper than
  // kMaxNesting, does not parse or is refused by `parse` is renamed to <key>.json.bad-<UTC time> (never
  // deleted) and a warning names it and the problem. A file that cannot be opened or read (permission
  // denied, an I/O error) says nothing about its content: it is left where it is, Unreadable.
  LoadResult Load(std::string_view key, const std::function<void(const io::Reader&)>& parse);

  // Test hook: runs after the temporary file is written and synced, right before the rename.
  std::function<void(const std::filesystem::path& temporary)> beforeRename;

 private:
  std::filesystem::path KeepAside(const std::filesystem::path& file, std::string& why) const;
  // Temporary files of writers that died before their rename (".<key>.json.tmp-XXXXXX").
  void RemoveLeftovers(std::string_view key) const;

  std::filesystem::path dataDir_;
  // Keys whose file Load could not read, with the reason: never written.
  std::map<std::string, std::string, std::less<>> unreadable_;
};

}  // namespace engine::save

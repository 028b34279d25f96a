#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/layers.h"
#include "engine/io/json_file.h"
#include "engine/io/reader.h"

namespace game {

// Reads configuration assets from an assets folder. Each asset is one JSON file read by its
// `ReadConfig(ConfigLoader&, const engine::io::Reader&, T&)`; an asset that others reference by path is
// read once and shared. A file that does not parse, or a field of the wrong type or unknown, throws
// engine::io::LoadError. What the game assumes of the values (every stat present, one configuration per
// weapon, ...) is checked as well: each break is logged as an error naming the file and field, and kept in
// errors(), and loading goes on.
class ConfigLoader {
 public:
  explicit ConfigLoader(std::string assetsDir);

  const std::string& assetsDir() const { return assetsDir_; }
  std::string FullPath(std::string_view assetPath) const;
  bool Exists(std::string_view assetPath) const;

  template <class T>
  std::shared_ptr<T> Load(const std::string& assetPath);
  // The asset whose path is the string at `at`; fails there when no such file exists.
  template <class T>
  std::shared_ptr<T> LoadReferenced(const engine::io::Reader& at);

  void Report(const engine::io::Reader& at, std::string_view message);
  void Warn(const engine::io::Reader& at, std::string_view message);
  const std::vector<std::string>& errors() const { return errors_; }

  // The project's layer table (layers.json of the assets folder), read on first use.
  const engine::Layers& layers(const engine::io::Reader& askedBy);

 private:
  std::string assetsDir_;
  std::optional<engine::Layers> layers_;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache_;
  std::vector<std::string> errors_;
};

template <class T>
std::shared_ptr<T> ConfigLoader::Load(const std::string& assetPath) {
  const auto key = std::make_pair(assetPath, std::type_index(typeid(T)));
  if (auto found = cache_.find(key); found != cache_.end()) return std::static_pointer_cast<T>(found->second);
  const std::string file = FullPath(assetPath);
  const nlohmann::json doc = engine::io::ReadJsonFile(file);
  const engine::io::Reader r(doc, file);
  if (!r.IsObject()) r.Fail("expected an object");
  auto asset = std::make_shared<T>();
  ReadConfig(*this, r, *asset);
  r.FailOnUnreadKeys();
  cache_.emplace(key, asset);
  return asset;
}

template <class T>
std::shared_ptr<T> ConfigLoader::LoadReferenced(const engine::io::Reader& at) {
  const std::string path = at.As<std::string>();
  if (!Exists(path)) at.Fail("no asset at '" + path + "'");
  return Load<T>(path);
}

}  // namespace game

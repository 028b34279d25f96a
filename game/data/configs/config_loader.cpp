/*
 * Resolves asset paths against the assets folder, collects value errors and supplies the layer
 * table. Report keeps its message for errors() as well as logging it, whereas Warn only logs. The
 * layer table is parsed at the first request and then reused for the loader's lifetime.
 */
#include "game/data/configs/config_loader.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/json_file.h"

namespace game {

ConfigLoader::ConfigLoader(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {
  // FullPath adds its own slash, so "assets/" is stored as "assets".
  if (!assetsDir_.empty() && assetsDir_.back() == '/') assetsDir_.pop_back();
}

std::string ConfigLoader::FullPath(std::string_view assetPath) const {
  return assetsDir_ + "/" + std::string(assetPath);
}

bool ConfigLoader::Exists(std::string_view assetPath) const {
  // The error_code overload makes a file system error count as "not there" instead of throwing.
  std::error_code ec;
  return !assetPath.empty() && std::filesystem::is_regular_file(FullPath(assetPath), ec);
}

void ConfigLoader::Report(const engine::io::Reader& at, std::string_view message) {
  errors_.push_back(at.Where() + ": " + std::string(message));
  engine::log::Error(errors_.back());
}

void ConfigLoader::Warn(const engine::io::Reader& at, std::string_view message) {
  engine::log::Warning("{}: {}", at.Where(), message);
}

const engine::Layers& ConfigLoader::layers(const engine::io::Reader& askedBy) {
  if (layers_) return *layers_;
  // Fails at the field that needed the table, since that is what made the file necessary.
  if (!Exists("layers.json")) askedBy.Fail("no layer table at '" + FullPath("layers.json") + "'");
  const std::string file = FullPath("layers.json");
  const nlohmann::json doc = engine::io::ReadJsonFile(file);
  const engine::io::Reader r(doc, file);
  std::vector<std::string> names;
  engine::io::Read(r, names);
  engine::Layers table;
  try {
    table.SetNames(names);
  } catch (const std::invalid_argument& e) {
    r.Fail(e.what());
  }
  // Stored only once the names are accepted. The returned reference points into this member, so it
  // must not outlive the loader.
  layers_ = table;
  return *layers_;
}

}  // namespace game

/*
 * Parses a graph file on first request and returns the stored document afterwards.
 */
#include "engine/graph/graph_files.h"

#include "engine/io/json_file.h"
#include "engine/io/scene_loader.h"

namespace engine::graph {

const nlohmann::json& GraphFiles::Get(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end())
    it = files_.emplace(path, std::make_unique<const nlohmann::json>(io::ReadJsonFile(path))).first;
  // The document is held by pointer, so this reference survives later insertions.
  return *it->second;
}

}  // namespace engine::graph

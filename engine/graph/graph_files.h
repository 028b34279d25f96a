#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine::graph {

// Graph files parsed once per frame context, so every character built from one template shares the parse.
class GraphFiles {
 public:
  // Throws io::LoadError when the file cannot be read or is not JSON.
  const nlohmann::json& Get(const std::string& path);

 private:
  std::unordered_map<std::string, std::unique_ptr<const nlohmann::json>> files_;
};

}  // namespace engine::graph

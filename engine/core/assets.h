#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The one assets folder of a running game, set from the command line (the build's folder by default).
// Every loader takes relative asset paths from here: scenes, templates, configurations, graphs, sounds,
// textures, fonts and the authored save records.
class Assets {
 public:
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }

  // `path` under the root; an absolute path, or any path while no root is set, stays as it is.
  std::string Resolve(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine

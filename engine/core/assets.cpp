/*
 * Joins relative paths to the root and normalizes them as text, without touching the disk.
 */
#include "engine/core/assets.h"

namespace engine {

std::string Assets::Resolve(std::string_view path) const {
  std::filesystem::path p(path);
  if (root_.empty() || p.empty() || p.is_absolute()) return p.string();
  return (root_ / p).lexically_normal().string();
}

}  // namespace engine

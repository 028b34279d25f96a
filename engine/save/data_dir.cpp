#include "engine/save/data_dir.h"

#include <cstdlib>

namespace engine::save {

std::filesystem::path DataDirFromEnvironment() {
  // An empty or relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "hardcover";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "hardcover";
  // No home at all (a bare service account): the working folder is the only place left.
  return std::filesystem::path(".local") / "share" / "hardcover";
}

}  // namespace engine::save

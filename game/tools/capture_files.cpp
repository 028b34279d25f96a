/*
 * Builds the paths and names for captured images; only FreeFolder looks at the disk, and nothing
 * here creates a folder or a file.
 */
#include "game/tools/capture_files.h"

#include <fmt/format.h>

namespace game {

namespace fs = std::filesystem;

bool ScreenShotPath(const fs::path& dataDir, const std::string& savePath, fs::path& out, std::string& error) {
  const size_t first = savePath.find_first_not_of("/\\");
  // An empty path, or one made only of separators, gives an empty relative path, so the image goes
  // directly into `dataDir`.
  const fs::path relative = first == std::string::npos ? fs::path() : fs::path(savePath.substr(first));
  if (relative.has_root_path()) {
    error = "the save path '" + savePath + "' is absolute";
    return false;
  }
  // Whole parts are compared, so "a..b" passes while "a/../b" is refused.
  for (const fs::path& part : relative)
    if (part == "..") {
      error = "the save path '" + savePath + "' leaves the data folder";
      return false;
    }
  out = dataDir / relative / "Name Icon.png";
  return true;
}

fs::path FreeFolder(const fs::path& parent, const std::string& baseName) {
  std::error_code ec;
  fs::path candidate = parent / baseName;
  // With "Shots" and "Shots1" present, the loop stops at "Shots2".
  for (int n = 1; fs::exists(candidate, ec); ++n) candidate = parent / (baseName + std::to_string(n));
  return candidate;
}

std::string FrameFileName(int frame) { return fmt::format("{:04d} shot.png", frame); }

}  // namespace game

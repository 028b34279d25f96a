#pragma once
#include <filesystem>
#include <string>

namespace game {

// Where the developer capture tools write, always under the game's data folder.

// dataDir / savePath / "Name Icon.png", with savePath's leading separators stripped ("/Shots" is the folder
// "Shots"). An absolute savePath, or one with a ".." part, could land outside the data folder: refused,
// with the reason in `error`.
bool ScreenShotPath(const std::filesystem::path& dataDir, const std::string& savePath,
                    std::filesystem::path& out, std::string& error);

// `baseName` when no such entry exists under `parent`, else baseName1, baseName2, … (the first free one).
std::filesystem::path FreeFolder(const std::filesystem::path& parent, const std::string& baseName);

// "0007 shot.png" for frame 7: at least four digits, counted from 0.
std::string FrameFileName(int frame);

}  // namespace game

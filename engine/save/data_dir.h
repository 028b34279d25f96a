#pragma once
#include <filesystem>

namespace engine::save {

// Where the game keeps its saves: $XDG_DATA_HOME/hardcover, else $HOME/.local/share/hardcover. Read once by
// whoever builds the store; the store itself is only ever given a folder.
std::filesystem::path DataDirFromEnvironment();

}  // namespace engine::save

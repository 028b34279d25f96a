#pragma once
#include <filesystem>
#include <string>

#include "engine/render/glyph_atlas.h"

namespace engine::render {

// The UI font file: fonts/DejaVuSans.ttf of the assets folder when there is one, else the font of the
// installed package (`installed`). Throws std::runtime_error naming both places when neither exists.
std::string FindUiFont(const std::filesystem::path& assetsRoot,
                       const std::filesystem::path& installed = GlyphAtlas::kDefaultFontPath);

}  // namespace engine::render

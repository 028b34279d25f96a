#pragma once
#include "engine/io/reader.h"
#include "engine/render/color.h"

namespace engine {

// A colour in a scene file: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
void Read(const io::Reader& r, Color& out);

}  // namespace engine

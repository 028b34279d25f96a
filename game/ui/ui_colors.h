#pragma once
#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace game {

// A configured colour (RGBA, 0..1) as a widget colour.
inline engine::Color ToColor(const glm::vec4& c) { return {c.x, c.y, c.z, c.w}; }

// The normal colour of a text that turns to a warning colour when money is short.
inline constexpr engine::Color kNormalTextColor{1, 1, 1, 1};

}  // namespace game

#pragma once
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/io/reader.h"

namespace engine::physics {

// Authored physics values are checked as they load, so a bad one names its file and field instead of
// turning into a body Bullet cannot handle.

// An optional number (or each number of a vector) that must be finite and above 0.
void ReadPositive(const io::Reader& r, std::string_view key, float& out);
void ReadPositive(const io::Reader& r, std::string_view key, glm::vec3& out);
// An optional finite number within [lo, hi].
void ReadInRange(const io::Reader& r, std::string_view key, float lo, float hi, float& out);
// An optional finite vector.
void ReadFinite(const io::Reader& r, std::string_view key, glm::vec3& out);
// A list of layer names, each known to the frame context's layer table, as a bit mask.
uint32_t ReadLayerMask(const io::Reader& r);

}  // namespace engine::physics

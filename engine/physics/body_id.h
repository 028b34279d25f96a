#pragma once
#include <cstdint>

namespace engine::physics {

// A body's slot in its world's dense arrays. The generation is advanced each time the slot is handed out,
// so an id kept past its body's removal never matches the slot's next tenant.
struct BodyId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: in no world
  bool valid() const { return generation != 0; }
  friend bool operator==(BodyId, BodyId) = default;
};

}  // namespace engine::physics

#pragma once
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// Spins its object about its own right, up and forward axes, in that order, by -55 × factor degrees a
// second each.
class Rotate : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = -55;

  float x = 0, y = 0, z = 0;

  // "Rotate": {"x": 0, "y": 0, "z": 0}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Update() override;
};

}  // namespace game

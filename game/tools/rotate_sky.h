#pragma once
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// Turns its object about its own up axis by RotateSpeed degrees a second.
class RotateSky : public engine::Component {
 public:
  float RotateSpeed = 0;

  // "RotateSky": {"RotateSpeed": 0}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Update() override;
};

}  // namespace game

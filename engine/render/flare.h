#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

// A short burst of light (a muzzle flash, a hit): its object shows for `duration` seconds of game time
// from its first frame, shrinking toward `endScale` times its scale, then deactivates itself. Whoever
// made it destroys it; until then it stays hidden.
class Flare : public Component {
 public:
  float duration = 0.06f;
  float endScale = 0.4f;

  // "Flare": {"duration": 0.06, "endScale": 0.4}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
  glm::vec3 startScale_{1.0f};
};

}  // namespace engine

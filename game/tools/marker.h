#pragma once
#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// A colour and a radius on an object, for whoever authors the scene; the game reads neither.
class Marker : public engine::Component {
 public:
  engine::Color Color{1, 0, 0, 1};
  float Radius = 1;

  // "Marker": {"Color": [1, 0, 0, 1], "Radius": 1}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game

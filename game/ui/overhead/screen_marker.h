#pragma once
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// Marks the object that shows where an enemy is (a small mark over it); the enemy's death hides it.
class ScreenMarker final : public engine::Component {
 public:
  // "ScreenMarker": {}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game

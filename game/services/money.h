#pragma once
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// A scene component with no fields and no behaviour; nothing in the game refers to it. Scenes may place
// it: {"type": "Money"}.
class Money : public engine::Component {
 public:
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game

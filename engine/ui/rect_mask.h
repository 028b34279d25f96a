#pragma once
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::ui {

// Clips what lies below it to its rectangle: images are cut, texts show while their centre is inside, and
// the pointer hits nothing outside it (a scroll view's viewport).
class RectMask final : public Component {
 public:
  static void Register(io::ComponentRegistry& registry);
};

}  // namespace engine::ui

#pragma once
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::ui {

// Alpha, interactability and raycast blocking for a whole subtree. Cascades: each multiplies (alpha) or
// ands (the flags) with the groups above, unless it ignores its parents' groups.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;  // false: nothing below it catches the pointer
  bool ignoreParentGroups = false;

  static void Register(io::ComponentRegistry& registry);
};

}  // namespace engine::ui

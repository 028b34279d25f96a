#pragma once
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::ui {

// Stacks the active children of its object one after another, top to bottom (or left to right), each
// keeping its own size, and sizes its object along that axis to hold them with `padding` at both ends:
// the content of a scroll view whose items come and go. Children are placed from their start edge (top or
// left); across the axis they keep their own anchors.
class StackLayout final : public Component {
 public:
  bool horizontal = false;
  float spacing = 0;  // canvas units between two children
  float padding = 0;  // canvas units before the first and after the last

  // Places the children now (it also does so every LateUpdate).
  void Arrange();

  // "StackLayout": {"horizontal": false, "spacing": 8, "padding": 12}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void LateUpdate() override { Arrange(); }
};

}  // namespace engine::ui

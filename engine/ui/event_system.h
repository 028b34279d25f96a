#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine::input {
class Pointer;
}

namespace engine::ui {

class UiSystem;

// Turns the pointer's frame state into UI events: enter/exit as the hit object changes, down/up/click on
// presses, begin-drag/drag/end-drag on moves while pressed, scroll on the wheel. One pointer, so one press
// at a time. Holds everything across frames by Ref: a widget destroyed mid-press just drops out.
class EventSystem {
 public:
  void Process(const input::Pointer& pointer, UiSystem& ui);

  Object* hovered() const { return hovered_.Get(); }
  Component* pressTarget() const { return press_.Get(); }
  Component* dragTarget() const { return drag_.Get(); }
  bool dragging() const { return dragging_; }

 private:
  void UpdateHover(Object* hit, glm::vec2 position);
  void Press(Object* hit, glm::vec2 position);
  void Move(glm::vec2 position, glm::vec2 delta, Object* hit);
  void Release(Object* hit, glm::vec2 position);

  Ref<Object> hovered_;
  Ref<Component> press_;  // the down (or click) handler the press went to
  Ref<Component> click_;  // the click handler found at the press
  Ref<Component> drag_;   // the drag handler found at the press
  glm::vec2 pressPosition_{0.0f};
  bool pressing_ = false;
  bool dragging_ = false;
};

}  // namespace engine::ui

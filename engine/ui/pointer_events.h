#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine::ui {

// What a handler is told about the pointer. Positions are screen pixels, origin top-left.
struct PointerEvent {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};          // movement since the last frame
  glm::vec2 pressPosition{0.0f};  // where the current press began
  float scroll = 0;               // wheel steps, positive up
  Object* hit = nullptr;          // the front-most raycast target under the pointer, or null
};

// Components take pointer events by implementing these. An event goes to the first active and enabled
// component implementing its interface on the hit object or, failing that, on its nearest parent.
class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& e) = 0;

 protected:
  ~PointerDownHandler() = default;
};
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& e) = 0;

 protected:
  ~PointerUpHandler() = default;
};
// Down and up over the same handler, with no drag of another handler in between.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& e) = 0;

 protected:
  ~PointerClickHandler() = default;
};
// Enter and exit go to every handler between the object the pointer left and the one it reached.
class PointerEnterHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& e) = 0;

 protected:
  ~PointerEnterHandler() = default;
};
class PointerExitHandler {
 public:
  virtual void OnPointerExit(const PointerEvent& e) = 0;

 protected:
  ~PointerExitHandler() = default;
};
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  // A drag normally begins once the pointer has moved kDragThreshold pixels; false begins it at once.
  virtual bool UsesDragThreshold() const { return true; }
  static constexpr float kDragThreshold = 10;

 protected:
  ~DragHandler() = default;
};
class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& e) = 0;

 protected:
  ~ScrollHandler() = default;
};

// The component that takes events of interface H for `from`: on it or its nearest parent. Null for none.
template <class H>
H* FindHandler(Object* from, Component** owner = nullptr) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->object().components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (H* h = dynamic_cast<H*>(c.get())) {
        if (owner) *owner = c.get();
        return h;
      }
    }
  }
  return nullptr;
}

}  // namespace engine::ui

#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::ui {

// Moves its content inside a viewport by dragging and by the wheel, clamped so the content never leaves
// a gap at an edge (content smaller than the viewport stays at the top / left).
class ScrollRect final : public Component, public DragHandler, public ScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rectangle when not set
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 40;  // canvas units per wheel step

  // Pulls the content back inside the limits. Runs after every move and each LateUpdate (content may
  // have grown or shrunk).
  void Clamp();

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e) override;

  static void Register(io::ComponentRegistry& registry);

 protected:
  void LateUpdate() override { Clamp(); }

 private:
  void MoveBy(glm::vec2 screenDelta);
  RectTransform* View();
};

}  // namespace engine::ui

#pragma once
#include "engine/rx/event.h"
#include "engine/ui/selectable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::ui {

// A press-and-release target: `onClick` fires when the pointer goes down and up over it while it is
// interactable.
class Button final : public Selectable, public PointerClickHandler {
 public:
  rx::Event<> onClick;

  void OnPointerClick(const PointerEvent& e) override;

  static void Register(io::ComponentRegistry& registry);
};

}  // namespace engine::ui

#pragma once
#include "engine/core/component.h"
#include "engine/rx/event.h"
#include "engine/ui/pointer_events.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// The HUD's touch area for stepping out of cover to aim: tells its handlers when a pointer goes down on
// it. Its object needs a graphic that catches the pointer.
class GoToAimAreaImg final : public engine::Component, public engine::ui::PointerDownHandler {
 public:
  engine::rx::Event<> PointerDownEvent{engine::rx::Raise::Snapshot};

  void OnPointerDown(const engine::ui::PointerEvent& e) override;

  // "GoToAimAreaImg": {}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game

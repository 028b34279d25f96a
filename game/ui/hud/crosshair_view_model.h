#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/reactive_command.h"
#include "engine/rx/reactive_property.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class CrosshairView;

// The HUD's crosshair: spread by the player's weapon's spray, kicked by its shots, flashed by hits.
class CrosshairViewModel final : public engine::Component, public IInitable {
 public:
  engine::rx::ReactiveProperty<float> RecoilForce{0.0f};
  engine::rx::ReactiveProperty<float> Spray{0.0f};
  engine::rx::ReactiveCommand<> RecoilCommand;  // one shot of the player
  engine::rx::ReactiveCommand<> HittedCommand;  // one hit that leaves an enemy alive

  // The view's Init, once per player character built, after the weapons system has set the values.
  void Init() override;

  // "CrosshairViewModel": {"_view": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<CrosshairView> _view;
};

}  // namespace game

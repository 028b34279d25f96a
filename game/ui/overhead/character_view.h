#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::tween {
class TweenAnimation;
}

namespace game {

class CharacterViewModel;

// Plays the authored head-shot marker on demand.
class CharacterView final : public engine::Component, public IInitable {
 public:
  void Init() override;

  // "CharacterView": {"_viewModel": "path", "_headshotAnim": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<CharacterViewModel> _viewModel;
  engine::Ref<engine::tween::TweenAnimation> _headshotAnim;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game

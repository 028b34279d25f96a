#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subscription.h"
#include "engine/tween/tween.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Text;
}

namespace game {

class CharacterDamageViewModel;

// Adds up the damage of quick successive hits: a number shows 0.3 s in, 2 s held, 0.5 s out after the last
// hit that reached it, and starts from 0 once it has gone.
class CharacterDamageView final : public engine::Component, public IInitable {
 public:
  static constexpr float kFadeIn = 0.3f;
  static constexpr float kHold = 2;
  static constexpr float kFadeOut = 0.5f;

  void Init() override;
  // Shows the sum and restarts the show-and-hide sequence.
  void ReceivedDamage();

  int receivedDamage() const { return _receivedDamage; }

  // "CharacterDamageView": {"_viewModel": "path", "_damageText": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<CharacterDamageViewModel> _viewModel;
  engine::Ref<engine::ui::Text> _damageText;
  engine::tween::Sequence _sequence;
  int _receivedDamage = 0;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game

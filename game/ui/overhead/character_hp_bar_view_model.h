#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/reactive_command.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class CharacterHpBarView;

// A health bar: an enemy's own over its head, or the player's in the HUD (used by every player character
// built in turn). The health values are plain fields the stats system writes; the view reads them when a
// command comes.
class CharacterHpBarViewModel final : public engine::Component, public IInitable {
 public:
  engine::rx::ReactiveCommand<> HitCommand;  // damage that leaves the character alive
  engine::rx::ReactiveCommand<> KillCommand;
  engine::rx::ReactiveCommand<> ReviveCommand;
  float CurrentHp = 0;
  float MaxHp = 0;

  void Init() override;

  // "CharacterHpBarViewModel": {"_view": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<CharacterHpBarView> _view;
};

}  // namespace game

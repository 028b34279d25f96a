#pragma once
#include "engine/graph/task.h"
#include "engine/rx/subscription.h"
#include "game/characters/character_facade.h"
#include "game/characters/player_character_facade.h"

namespace game {

// Starts the reload animation and its sound; back in cover when the animation's event has refilled the
// weapon. Listens for that event only while it runs.
class CharacterReloadAction : public engine::graph::ActionTask<CharacterFacade> {
 public:
  // The reload is done: the character is in cover again.
  void SwitchState();

 protected:
  void OnExecute() override;
  void OnStop() override;

 private:
  engine::rx::Subscription _reloadDone;
};

// The player's reload also fills the HUD's reload bar.
class PlayerReloadAction : public engine::graph::NarrowedTask<CharacterReloadAction, PlayerCharacterFacade> {
 protected:
  void OnExecute() override;
};

}  // namespace game

#pragma once
#include "engine/graph/task.h"
#include "engine/rx/subscription.h"
#include "game/characters/player_character_facade.h"

namespace game {

// In cover: straight on to the reload when the weapon is empty; otherwise the aim press steps out. Listens
// for the press only while it runs.
class PlayerInCoverTransitionAction : public engine::graph::ActionTask<PlayerCharacterFacade> {
 public:
  void SwitchStateToAim();

 protected:
  void OnExecute() override;
  void OnStop() override;

 private:
  engine::rx::Subscription _aimPressDown;
};

// Aiming: the aim release goes back to cover. Listens for the release only while it runs, so a release
// that arrives before the aim began (a tap within one frame) leaves the player stepped out.
class PlayerAimTransitionAction : public engine::graph::ActionTask<PlayerCharacterFacade> {
 public:
  void SwitchStateToBackToCover();

 protected:
  void OnExecute() override;
  void OnStop() override;

 private:
  engine::rx::Subscription _aimPressUp;
};

}  // namespace game

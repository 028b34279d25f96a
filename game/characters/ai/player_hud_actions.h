#pragma once
#include "engine/graph/task.h"
#include "game/characters/player_character_facade.h"

namespace game {

// The HUD while the player runs between points: no crosshair, no go-to-aim area. Ends at once.
class PlayerRuningUiAction : public engine::graph::ActionTask<PlayerCharacterFacade> {
 protected:
  void OnExecute() override;
};

// The HUD in cover: the crosshair and the go-to-aim area. Ends at once.
class PlayerInCoverUiAction : public engine::graph::ActionTask<PlayerCharacterFacade> {
 protected:
  void OnExecute() override;
};

// The HUD while aiming: the go-to-aim area hides (so a drag turns the aim camera). Ends at once.
class PlayerAimUiAction : public engine::graph::ActionTask<PlayerCharacterFacade> {
 protected:
  void OnExecute() override;
};

}  // namespace game

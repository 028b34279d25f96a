#pragma once
#include "engine/graph/task.h"
#include "game/characters/player_character_facade.h"

namespace game {

// The player looks around with its cover cameras, once a frame while it runs.
class PlayerLookAroundCameraAction : public engine::graph::ActionTask<PlayerCharacterFacade> {
 protected:
  void OnUpdate() override;
};

// Aiming: the aim camera of the cover point's side, and the aim point kept on the camera's centre line.
class PlayerCharacterAimCameraAction : public engine::graph::ActionTask<PlayerCharacterFacade> {
 protected:
  void OnExecute() override;
  void OnUpdate() override;
};

}  // namespace game

/*
 * Steers the player's camera from the graph: free look on each update, or the aim camera set once
 * on start, with the aim target refreshed on each update after that.
 */
#include "game/characters/ai/player_camera_actions.h"

#include "game/characters/camera/player_camera_system.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/flow/cover_point.h"

namespace game {

void PlayerLookAroundCameraAction::OnUpdate() { agent().CameraSystem->LookAround(); }

void PlayerCharacterAimCameraAction::OnExecute() {
  PlayerCharacterFacade& player = agent();
  // Without a current cover point the aim camera's direction is left as it was.
  if (const CoverPoint* point = player.CoverSystem->CurrentCoverPoint().Get())
    player.CameraSystem->SetAimDirectionCamera(point->Direction);
}

void PlayerCharacterAimCameraAction::OnUpdate() { agent().WeaponsSystem->SetAimTarget(); }

}  // namespace game

/*
 * Graph tasks that move a character between running, cover and aiming by calling the systems of
 * its facade. Tasks that finish at once call EndAction in OnExecute; the run polls for arrival in
 * OnUpdate, and the aim never ends itself. The player variants run the base step first and then
 * set the camera.
 */
#include "game/characters/ai/character_cover_actions.h"

#include "game/characters/camera/player_camera_system.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"

namespace game {

void CharacterMoveToCoverAction::OnExecute() { agent().MovementSystem->RunToCurrentCoverPoint(); }

void CharacterMoveToCoverAction::OnUpdate() {
  if (agent().MovementSystem->CheckIfNavMeshStopped()) EndAction(true);
}

void CharacterMoveToCoverAction::OnStop() { agent().MovementSystem->StopRunning(); }

void CharacterGoToCoverAction::OnExecute() {
  agent().CoverSystem->GoToCover();
  EndAction(true);
}

void CharacterAimAction::OnExecute() {
  agent().CoverSystem->GoToAim(true);
  agent().WeaponsSystem->GoToAim(true);
}

void CharacterBackToCoverAction::OnExecute() {
  CharacterFacade& character = agent();
  // Undoes CharacterAimAction in the opposite order: the weapon is lowered first, then the body
  // steps back, and only then is the cover pose taken.
  character.WeaponsSystem->GoToAim(false);
  character.CoverSystem->GoToAim(false);
  character.CoverSystem->GoToCover();
  EndAction(true);
}

void PlayerMoveToCoverAction::OnExecute() {
  CharacterMoveToCoverAction::OnExecute();
  agent().CameraSystem->SetToMainCamera();
}

void PlayerGoToCoverAction::OnExecute() {
  CharacterGoToCoverAction::OnExecute();
  agent().CameraSystem->SetCamerasYRotationAsCurrentPlayerPoint();
}

void EnemyAimAction::OnUpdate() { agent().WeaponsSystem->SetAimTarget(); }

}  // namespace game

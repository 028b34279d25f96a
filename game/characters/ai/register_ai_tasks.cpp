/*
 * Ties each task class to the string under which the registry knows it. The class and the string
 * are separate arguments: the compiler checks the first, and nothing here checks the second, so a
 * renamed class needs its string considered too.
 */
#include "game/characters/ai/register_ai_tasks.h"

#include "engine/graph/task_registry.h"
#include "game/characters/ai/character_cover_actions.h"
#include "game/characters/ai/character_reload_action.h"
#include "game/characters/ai/character_state_tasks.h"
#include "game/characters/ai/enemy_random_wait_to_go_aim_action.h"
#include "game/characters/ai/enemy_shoot_action.h"
#include "game/characters/ai/player_camera_actions.h"
#include "game/characters/ai/player_hud_actions.h"
#include "game/characters/ai/player_shoot_action.h"
#include "game/characters/ai/player_transition_actions.h"

namespace game {

void RegisterAiTasks(engine::graph::TaskRegistry& tasks) {
  tasks.Register<CharacterMoveToCoverAction>("CharacterMoveToCoverAction");
  tasks.Register<CharacterGoToCoverAction>("CharacterGoToCoverAction");
  tasks.Register<CharacterAimAction>("CharacterAimAction");
  tasks.Register<CharacterBackToCoverAction>("CharacterBackToCoverAction");
  tasks.Register<CharacterReloadAction>("CharacterReloadAction");
  tasks.Register<CharacterSwitchStateAction>("CharacterSwitchStateAction");
  // This and the next entry are conditions, yet they go through the same Register call as the
  // actions.
  tasks.Register<CharacterCheckStateCondition>("CharacterCheckStateCondition");
  tasks.Register<CharacterCheckHaveAmmoCondition>("CharacterCheckHaveAmmoCondition");
  tasks.Register<PlayerMoveToCoverAction>("PlayerMoveToCoverAction");
  tasks.Register<PlayerGoToCoverAction>("PlayerGoToCoverAction");
  tasks.Register<PlayerReloadAction>("PlayerReloadAction");
  // CharacterShootAction, which this task extends, gets no entry of its own here.
  tasks.Register<PlayerShootAction>("PlayerShootAction");
  tasks.Register<EnemyAimAction>("EnemyAimAction");
  tasks.Register<EnemyShootAction>("EnemyShootAction");
  // The spelling is part of the key, so whatever looks the task up must write it in exactly this
  // way.
  tasks.Register<PlayerRuningUiAction>("PlayerRuningUiAction");
  tasks.Register<PlayerInCoverUiAction>("PlayerInCoverUiAction");
  // The HUD task of the same state ends at once, while this one never ends itself: it goes on
  // listening until it is stopped.
  tasks.Register<PlayerInCoverTransitionAction>("PlayerInCoverTransitionAction");
  tasks.Register<PlayerLookAroundCameraAction>("PlayerLookAroundCameraAction");
  tasks.Register<PlayerAimUiAction>("PlayerAimUiAction");
  tasks.Register<PlayerCharacterAimCameraAction>("PlayerCharacterAimCameraAction");
  tasks.Register<PlayerAimTransitionAction>("PlayerAimTransitionAction");
  tasks.Register<EnemyRandomWaitToGoAimAction>("EnemyRandomWaitToGoAimAction");
}

}  // namespace game

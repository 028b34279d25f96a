/*
 * Draws a waiting time on start and counts it down each update.
 */
#include "game/characters/ai/enemy_random_wait_to_go_aim_action.h"

#include "engine/core/frame_context.h"
#include "game/data/configs/all_enemies_config.h"

namespace game {

void EnemyRandomWaitToGoAimAction::OnExecute() {
  const glm::vec2 delay = agent().AllEnemiesConfig->EnemiesGoToAimDelay;
  _fireTime = engine::Frame().random.Range(delay.x, delay.y);
}

void EnemyRandomWaitToGoAimAction::OnUpdate() {
  // With 0.5 s drawn and frames of 0.2 s, the time falls to 0.3, 0.1 and -0.1, and the fourth
  // update ends the action.
  if (_fireTime > 0)
    _fireTime -= engine::Frame().time.deltaTime;
  else
    EndAction(true);
}

}  // namespace game

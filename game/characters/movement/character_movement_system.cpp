/*
 * Drives the navigation agent and the run animation together. Inject must come first, since the
 * other methods use its pointers unchecked, while the agent and the cover point are fetched again
 * in each call and may be absent. The arrival test changes nothing by itself: the agent and the
 * animation stay as they are until StopRunning.
 */
#include "game/characters/movement/character_movement_system.h"

#include "engine/di/resolver.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/characters/anim/character_anim_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/data/configs/characters/character_config.h"
#include "game/flow/cover_point.h"
#include "game/tools/game_extensions.h"

namespace game {

void CharacterMovementSystem::Inject(engine::di::Resolver& resolver) {
  _animSystem = &resolver.Resolve<CharacterAnimSystem>();
  _model = &resolver.Resolve<CharacterModel>();
  _coverSystem = &resolver.Resolve<ICharacterCoverSystem>();
  _characterConfig = &resolver.Resolve<ICharacterConfig>();
}

void CharacterMovementSystem::Init() {
  if (engine::nav::NavMeshAgent* agent = _model->NavMeshAgent().Get())
    agent->speed = _characterConfig->Stats().GetStatValue(CharacterStatType::MoveSpeed);
}

void CharacterMovementSystem::RunToCurrentCoverPoint() {
  engine::nav::NavMeshAgent* agent = _model->NavMeshAgent().Get();
  const CoverPoint* point = _coverSystem->CurrentCoverPoint().Get();
  // Leaves before the animation starts, so a character with no agent or no cover point does not
  // run on the spot.
  if (!agent || !point) return;
  // An earlier StopRunning leaves the agent stopped, so it is released before it gets a
  // destination.
  agent->SetStopped(false);
  agent->SetDestination(point->transform().position());
  _animSystem->SetRunAnim(true);
}

bool CharacterMovementSystem::CheckIfNavMeshStopped() {
  const engine::nav::NavMeshAgent* agent = _model->NavMeshAgent().Get();
  // A missing agent counts as not arrived.
  return agent && GameExtensions::CheckIfAgentReachedDestination(*agent);
}

void CharacterMovementSystem::StopRunning() {
  if (engine::nav::NavMeshAgent* agent = _model->NavMeshAgent().Get()) agent->SetStopped(true);
  _animSystem->SetRunAnim(false);
}

}  // namespace game

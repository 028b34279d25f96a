/*
 * Holds fire for a short delay at the start of each run, using a routine that owns only a weak
 * token of that run. EndRun drops the token and stops the routine; it is called on start, stop and
 * destruction, so at most one run is open.
 */
#include "game/characters/ai/character_shoot_action.h"

#include "engine/core/frame_context.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"

namespace game {

CharacterShootAction::~CharacterShootAction() { EndRun(); }

void CharacterShootAction::OnExecute() {
  EndRun();
  _canFirstShoot = false;
  _run = std::make_shared<CharacterShootAction*>(this);
  _firstShotRoutine = StartRoutine(FirstShotDelay(_run, _firstShotDelay));
}

void CharacterShootAction::OnUpdate() {
  CharacterFacade& character = agent();
  if (!character.WeaponsSystem->CheckHaveAmmo())
    character.StateSystem->SwitchState(CharacterStateType::BackToCover);
}

void CharacterShootAction::OnStop() { EndRun(); }

bool CharacterShootAction::CanAttack() {
  // Asked before the flag is tested, because && would otherwise skip the call during the delay.
  const bool weaponReady = agent().WeaponsSystem->CheckCanAttack();
  return weaponReady && _canFirstShoot;
}

void CharacterShootAction::Attack() {
  if (CanAttack()) agent().WeaponsSystem->Attack();
}

engine::Routine CharacterShootAction::FirstShotDelay(std::weak_ptr<CharacterShootAction*> run, float delay) {
  co_await engine::WaitForSeconds{delay};
  if (std::shared_ptr<CharacterShootAction*> task = run.lock()) (*task)->_canFirstShoot = true;
}

void CharacterShootAction::EndRun() {
  _run.reset();
  // The task may be destroyed when no frame exists any more, and an id of 0 means no routine was
  // started.
  if (_firstShotRoutine && engine::HasFrame()) engine::Frame().routines.Stop(_firstShotRoutine);
  _firstShotRoutine = 0;
}

}  // namespace game

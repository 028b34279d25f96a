#pragma once
#include <memory>

#include "engine/core/routine.h"
#include "engine/core/routines.h"
#include "engine/graph/task.h"
#include "game/characters/character_facade.h"

namespace game {

// The shooting of a character stepped out to aim: no shot in the first 0.5 s of each run, and back to
// cover once the weapon is dry. Its variants decide when to shoot.
class CharacterShootAction : public engine::graph::ActionTask<CharacterFacade> {
 public:
  ~CharacterShootAction() override;

 protected:
  CharacterShootAction() = default;

  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override;

  // The weapons system allows a shot (always asked: for the player it also finds the target) and the
  // first-shot delay of this run has passed.
  bool CanAttack();
  // One shot when CanAttack.
  virtual void Attack();

  float _firstShotDelay = 0.5f;
  bool _canFirstShoot = false;

 private:
  // Opens this run's first shot once the delay has passed, unless the run is over by then: the run's
  // token is dropped at its stop, so neither a stopped nor a destroyed task is written to, and a
  // routine of an earlier run cannot cut a later run's delay short.
  static engine::Routine FirstShotDelay(std::weak_ptr<CharacterShootAction*> run, float delay);
  void EndRun();

  std::shared_ptr<CharacterShootAction*> _run;
  engine::Routines::Id _firstShotRoutine = 0;
};

}  // namespace game

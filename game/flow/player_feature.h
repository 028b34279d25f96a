#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/routines.h"

namespace engine::di {
class Resolver;
}

namespace game {

class Level;
class LevelsFactory;

// Moves the level's player on along its cover route between waves. A singleton of the root scope.
class PlayerFeature {
 public:
  PlayerFeature() = default;
  ~PlayerFeature();
  PlayerFeature(const PlayerFeature&) = delete;
  PlayerFeature& operator=(const PlayerFeature&) = delete;

  void Inject(engine::di::Resolver& resolver);

  // When the wave at Level::CurrentWave is not the first and asks for it, starts the move: inputs locked,
  // weapon refilled, back into cover; 1 s later the next cover point, running there, inputs unlocked.
  void TryMoveToNextPoint();

 private:
  engine::Routine TryMoveToNextPointIE(engine::Ref<game::Level> level);

  LevelsFactory* _levelsFactory = nullptr;
  engine::Routines::Id _moveRoutine = 0;
};

}  // namespace game

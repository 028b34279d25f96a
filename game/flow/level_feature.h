#pragma once
#include <string_view>

#include "engine/core/ref.h"

namespace engine::di {
class Resolver;
}

namespace game {

class LevelsFactory;
class SaveFeature;
class GameStateFeature;

// Moves play on to the next level or restarts the current one. A singleton of the root scope.
// A request made while a level is loading or unloading, or while no level is loaded, is ignored: a
// repeated tap must neither skip a level nor unload a scene twice.
class LevelFeature {
 public:
  void Inject(engine::di::Resolver& resolver);

  // Counts the level as done, saves, unloads the level just played, then asks the flow to load the next.
  void LoadNextLevel();
  // Unloads the current level and asks the flow to load it again; nothing is saved.
  void RestartLevel();
  // Unloads the current level's scene, with nothing after it.
  void UnloadLevel();
  int GetCurrentLevelId() const;

 private:
  bool CanChangeLevel(std::string_view request) const;

  LevelsFactory* _levelsFactory = nullptr;
  engine::Ref<SaveFeature> _saveFeature;
  GameStateFeature* _gameStateFeature = nullptr;
};

}  // namespace game

#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/di/entry_points.h"

namespace engine::di {
class Resolver;
}

namespace game {

class SdkFeature;
class SaveFeature;
class GameBehavior;
class MusicFeature;

// Brings the game up once the platform is ready: load the save, bind the music, start the flow graph,
// then one frame later hand over to the flow with the first game state.
class GameStarter : public engine::di::IInitializable, public engine::di::IStartable {
 public:
  void Inject(engine::di::Resolver& resolver);
  void Initialize() override;
  void Start() override;
  void StartGame();

 private:
  engine::Routine StartGameIE();

  SdkFeature* _sdkFeature = nullptr;
  engine::Ref<SaveFeature> _saveFeature;
  GameBehavior* _gameBehavior = nullptr;
  MusicFeature* _musicFeature = nullptr;
};

}  // namespace game

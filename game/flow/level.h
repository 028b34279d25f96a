#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/data/configs/level_config.h"
#include "game/flow/enemy_wave.h"
#include "game/flow/player_spawner.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class PlayerCharacterFacade;
class EnemyFacade;

// The one component of a level scene: the level's reward, cameras, spawn points and waves, and the
// characters spawned in it. Everything else reaches the current level through LevelsFactory::Level().
// The spawned state starts fresh with every load, a restart included, because the scene is loaded anew.
class Level : public engine::Component {
 public:
  static constexpr std::string_view kRootSceneName = "_Root";

  LevelConfig Config;
  std::string ConfigPath;  // the asset it came from, for messages
  engine::Ref<engine::Camera> Camera;
  engine::Ref<engine::VirtualCamera> VirtualCamera;
  engine::Ref<engine::Transform> AllCharactersContainer;
  engine::Ref<engine::Transform> PreviewPlayerSpawnPoint;
  engine::Ref<game::PlayerSpawner> PlayerSpawner;
  int CurrentWave = 0;  // index of the next wave to spawn
  std::vector<EnemyWave> EnemiesWavies;
  engine::Ref<PlayerCharacterFacade> SpanwedPlayerFacade;  // set by the player factory
  std::vector<engine::Ref<EnemyFacade>> SpawnedEnemies;    // creation order; the dead stay in it

  // "Level": {"Config": "configs/LevelConfig_1.json", "Camera": "path", "VirtualCamera": "path",
  //           "AllCharactersContainer": "path", "PreviewPlayerSpawnPoint": "path", "PlayerSpawner": "path",
  //           "CurrentWave": 0,
  //           "EnemiesWavies": [{"MovePlayerToNextPoint": false, "EnemiesSpawners": ["path", ...]}, ...]}
  // The config path is taken from the scene loader's assets folder.
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  // A level opened by itself (the active scene is not the root scene) boots the game from the root scene.
  void Start() override;
};

}  // namespace game

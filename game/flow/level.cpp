/*
 * Fills a Level from scene data and boots the game when a level scene was opened on its own. While
 * the scene is read, Register's reader takes the references, opens and parses the separate
 * configuration file, and expands the wave list. Start runs later and only looks at which scene is
 * active.
 */
#include "game/flow/level.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/io/component_registry.h"
#include "engine/io/json_file.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "game/data/configs/config_loader.h"
#include "game/ui/ref_list.h"

namespace game {

namespace {

// Two readers are at work: `at` is the scene's entry holding the path, `r` the root of the
// configuration file. A missing or unparsable file is reported at `at`, wrong contents at `r`, so
// the message points to the place to edit.
void ReadLevelConfig(const engine::io::Reader& at, Level& level) {
  level.ConfigPath = at.As<std::string>();
  const std::string file = engine::Frame().assets.Resolve(level.ConfigPath);
  // With an error code, a file system failure counts as a missing file instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) at.Fail("no level configuration at '" + file + "'");
  nlohmann::json doc;
  try {
    doc = engine::io::ReadJsonFile(file);
  } catch (const engine::io::LoadError& e) {
    at.Fail(e.what());
  }
  const engine::io::Reader r(doc, file);
  if (!r.IsObject()) r.Fail("expected an object");
  // The loader gets the file's own folder: for "configs/LevelConfig_1.json", the resolved
  // "configs".
  ConfigLoader loader(std::filesystem::path(file).parent_path().string());
  ReadConfig(loader, r, level.Config);
  // Must follow ReadConfig, which takes the known keys; whatever is left over fails the load.
  r.FailOnUnreadKeys();
}

void ReadWaves(const engine::io::Reader& list, std::vector<EnemyWave>& out) {
  if (!list.IsArray()) list.Fail("expected an array of waves");
  // Sized first: the spawner references resolve later and write through their addresses.
  out.assign(list.size(), EnemyWave{});
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::io::Reader wave = list.At(i);
    if (!wave.IsObject()) wave.Fail("expected a wave object");
    wave.Get("MovePlayerToNextPoint", out[i].MovePlayerToNextPoint);
    ReadRefList(wave, "EnemiesSpawners", out[i].EnemiesSpawners);
    wave.FailOnUnreadKeys();
  }
}

}  // namespace

void Level::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<Level>("Level", [](Level& l, const engine::io::Reader& r) {
    // Without this key ConfigPath stays empty, which CheckLevel reports as not set.
    if (r.Has("Config")) ReadLevelConfig(r.Child("Config"), l);
    r.Get("Camera", l.Camera);
    r.Get("VirtualCamera", l.VirtualCamera);
    r.Get("AllCharactersContainer", l.AllCharactersContainer);
    r.Get("PreviewPlayerSpawnPoint", l.PreviewPlayerSpawnPoint);
    r.Get("PlayerSpawner", l.PlayerSpawner);
    r.Get("CurrentWave", l.CurrentWave);
    if (r.Has("EnemiesWavies")) ReadWaves(r.Child("EnemiesWavies"), l.EnemiesWavies);
  });
}

void Level::Start() {
  engine::SceneManager& scenes = engine::Frame().scenes;
  // A level loaded by the level factory starts while the root scene is still the active one: the factory
  // makes the level active only after the scene's components have started.
  const engine::Scene* active = scenes.activeScene();
  // A name that merely contains "_Root" counts as the root scene; no active scene at all counts as
  // a level opened by itself.
  if (active && active->name().find(kRootSceneName) != std::string::npos) return;
  engine::log::Info("Level scene '{}' opened without \"{}\"; loading it", object().scene().name(),
                    kRootSceneName);
  try {
    scenes.LoadSceneAsync(kRootSceneName, engine::LoadMode::Single);
  } catch (const std::invalid_argument& e) {
    engine::log::Error("Cannot boot the game from level scene '{}': {}", object().scene().name(), e.what());
  }
}

}  // namespace game

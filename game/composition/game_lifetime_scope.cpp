/*
 * Builds the container from which the rest of the game resolves its scene components,
 * configurations, services, factories and windows. Register describes how scene references and
 * configuration paths get into the fields; Configure then loads the configurations and hands
 * everything to the builder. The fields must be read before Configure runs, and loading must come
 * before RegisterConfigs, which dereferences the loaded pointers. An unset scene reference or a
 * configuration that fails to load ends the setup with an exception naming the scope, the scene
 * and the field.
 */
#include "game/composition/game_lifetime_scope.h"

#include <stdexcept>

#include "engine/bus/message_bus.h"
#include "engine/core/frame_context.h"
#include "engine/di/builder.h"
#include "engine/di/engine_services.h"
#include "engine/io/component_registry.h"
#include "engine/io/scene_loader.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_starter.h"
#include "game/composition/game_state_feature.h"
#include "game/data/configs/config_loader.h"
#include "game/flow/configs_feature.h"
#include "game/flow/enemies_factory.h"
#include "game/flow/enemies_feature.h"
#include "game/flow/enemies_wave_feature.h"
#include "game/flow/enemy_factory.h"
#include "game/flow/level_feature.h"
#include "game/flow/levels_factory.h"
#include "game/flow/player_factory.h"
#include "game/flow/player_feature.h"
#include "game/services/camera_feature.h"
#include "game/services/cheats_feature.h"
#include "game/services/cursor_feature.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/money_feature.h"
#include "game/services/music_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/services/settings_feature.h"
#include "game/services/sound_factory.h"
#include "game/services/sound_feature.h"
#include "game/ui/guid_window_view.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/level_end/lose_window_view_model.h"
#include "game/ui/level_end/won_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/settings_window_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"
#include "game/ui/ui_entry_point.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_model.h"
#include "game/weapons/bullet_muzzle_factory.h"
#include "game/weapons/vfx_factory.h"
#include "game/weapons/weapon_factory.h"
#include "game/weapons/weapon_vfx_factory.h"

namespace game {

namespace {

// A scene reference the scope cannot do without.
template <class T>
T& Required(const engine::Ref<T>& ref, const engine::di::LifetimeScope& scope, const char* field) {
  // Returning a reference spares the callers a null test, and a gap in the scene shows up during
  // setup and not at first use. For an empty _hudWindowViewModel in a scene called Main, the
  // message ends with: in scene 'Main': field '_hudWindowViewModel' is not set.
  if (T* t = ref.Get()) return *t;
  throw std::runtime_error(scope.DisplayName() + " in scene '" + scope.object().scene().name() +
                           "': field '" + field + "' is not set");
}

}  // namespace

void GameLifetimeScope::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<GameLifetimeScope>(
      "GameLifetimeScope", [](GameLifetimeScope& s, const engine::io::Reader& r) {
        // Keys repeat the field names exactly, with or without the leading underscore:
        // allEnemiesConfig and soundConfig have none, unlike the other configurations.
        r.Get("autoRun", s.autoRun);
        r.Need("_saveFeature", s._saveFeature);
        r.Need("_cheatsFeature", s._cheatsFeature);
        r.Need("_cameraFeature", s._cameraFeature);
        r.Need("_gameBehavior", s._gameBehavior);
        r.Need("_configsFeature", s._configsFeature);
        r.Need("_guidFeature", s._guidFeature);
        // From here to soundConfig the fields take paths, not components; LoadConfigAssets turns
        // them into objects.
        r.Need("_playerConfig", s._playerConfig);
        r.Need("_cameraConfig", s._cameraConfig);
        r.Need("_layersConfig", s._layersConfig);
        r.Need("_allWeaponsConfig", s._allWeaponsConfig);
        r.Need("allEnemiesConfig", s.allEnemiesConfig);
        r.Need("_allCharactersConfig", s._allCharactersConfig);
        r.Need("_weaponsUiConfig", s._weaponsUiConfig);
        r.Need("_menuOverlayUiConfig", s._menuOverlayUiConfig);
        r.Need("soundConfig", s.soundConfig);
        r.Need("_canvasOverlay", s._canvasOverlay);
        r.Need("_loadingWindowViewModel", s._loadingWindowViewModel);
        r.Need("_hudWindowViewModel", s._hudWindowViewModel);
        r.Need("_menuOverlayWindowViewModel", s._menuOverlayWindowViewModel);
        r.Need("_mainMenuWindowViewModel", s._mainMenuWindowViewModel);
        r.Need("_weaponsUpgradeWindowViewModel", s._weaponsUpgradeWindowViewModel);
        r.Need("_weaponsContainerViewModel", s._weaponsContainerViewModel);
        r.Need("_loseWindowViewModel", s._loseWindowViewModel);
        r.Need("_wonWindowViewModel", s._wonWindowViewModel);
        r.Need("_settingsWindowViewModel", s._settingsWindowViewModel);
        r.Need("_guidWindowView", s._guidWindowView);
        r.Need("_soundSpawnContainer", s._soundSpawnContainer);
      });
}

void GameLifetimeScope::LoadConfigAssets() {
  // One loader serves all nine configurations, which lets its error list be collected once at the
  // end.
  ConfigLoader loader(engine::Frame().assets.root().string());
  // T is deduced from the target pointer, so the type of the configs_ member decides what the file
  // is loaded as.
  auto load = [&]<class T>(std::shared_ptr<T>& out, const std::string& path, const char* field) {
    try {
      out = loader.Load<T>(path);
    } catch (const std::exception& e) {
      // The loader's text gets the scope, scene and field put in front, because several fields are
      // loaded the same way and the reader has to know which one to correct. The first failure
      // also stops the loads after it.
      throw std::runtime_error(DisplayName() + " in scene '" + object().scene().name() + "': field '" +
                               field + "': " + e.what());
    }
  };
  // The third argument has to match the key in Register, or the message would send the reader to a
  // key the scene does not have.
  load(configs_.player, _playerConfig, "_playerConfig");
  load(configs_.camera, _cameraConfig, "_cameraConfig");
  load(configs_.layers, _layersConfig, "_layersConfig");
  load(configs_.allWeapons, _allWeaponsConfig, "_allWeaponsConfig");
  load(configs_.allEnemies, allEnemiesConfig, "allEnemiesConfig");
  load(configs_.allCharacters, _allCharactersConfig, "_allCharactersConfig");
  load(configs_.weaponsUi, _weaponsUiConfig, "_weaponsUiConfig");
  load(configs_.menuOverlayUi, _menuOverlayUiConfig, "_menuOverlayUiConfig");
  load(configs_.sound, soundConfig, "soundConfig");
  // Taken after the last load so that it covers all nine; the loader itself ends with this method.
  configs_.errors = loader.errors();
}

void GameLifetimeScope::Configure(engine::di::Builder& builder) {
  // Loading comes before any registration, so a failing configuration throws while the builder is
  // still untouched.
  LoadConfigAssets();
  engine::di::RegisterEngineServices(builder);
  builder.Register<engine::bus::MessageBus>(engine::di::Lifetime::Singleton);
  RegisterInstances(builder);
  RegisterConfigs(builder);
  RegisterFeatures(builder);
  RegisterFactories(builder);
  RegisterViewModels(builder);
  builder.RegisterEntryPoint<GameStarter>(engine::di::Lifetime::Singleton);
  builder.RegisterEntryPoint<UiEntryPoint>(engine::di::Lifetime::Singleton);
}

void GameLifetimeScope::RegisterInstances(engine::di::Builder& builder) {
  // These objects already exist in the scene, so the builder is given references to them, whereas
  // RegisterFeatures names types for the container to construct.
  builder.RegisterInstance(Required(_saveFeature, *this, "_saveFeature"));
  builder.RegisterInstance(Required(_cheatsFeature, *this, "_cheatsFeature"));
  builder.RegisterInstance(Required(_cameraFeature, *this, "_cameraFeature"));
  builder.RegisterInstance(Required(_gameBehavior, *this, "_gameBehavior"));
  builder.RegisterInstance(Required(_configsFeature, *this, "_configsFeature"));
  builder.RegisterInstance(Required(_guidFeature, *this, "_guidFeature"));
}

void GameLifetimeScope::RegisterConfigs(engine::di::Builder& builder) {
  // The builder is handed plain references while the shared pointers stay in configs_. Some users
  // keep the address for later, as the player's weapons system does with the layers and weapons
  // configurations, so configs_ must not be reset while they are in use.
  builder.RegisterInstance(*configs_.player);
  builder.RegisterInstance(*configs_.camera);
  builder.RegisterInstance(*configs_.allWeapons);
  builder.RegisterInstance(*configs_.layers);
  builder.RegisterInstance(*configs_.allEnemies);
  builder.RegisterInstance(*configs_.allCharacters);
  builder.RegisterInstance(*configs_.weaponsUi);
  builder.RegisterInstance(*configs_.menuOverlayUi);
  builder.RegisterInstance(*configs_.sound);
}

// The save, camera, cheats, guid and configs services are not in this list because they are scene
// components; RegisterInstances supplies them.
void GameLifetimeScope::RegisterFeatures(engine::di::Builder& builder) {
  using engine::di::Lifetime;
  // A singleton is one shared object: the state service that the player's death switches is the
  // same one GameBehavior offers to the graph.
  builder.Register<GameStateFeature>(Lifetime::Singleton);
  builder.Register<SdkFeature>(Lifetime::Singleton);
  builder.Register<SettingsFeature>(Lifetime::Singleton);
  builder.Register<LevelFeature>(Lifetime::Singleton);
  builder.Register<MoneyFeature>(Lifetime::Singleton);
  builder.Register<CursorFeature>(Lifetime::Singleton);
  builder.Register<EnemiesFeature>(Lifetime::Singleton);
  builder.Register<PlayerFeature>(Lifetime::Singleton);
  // Every enemy's death asks it for the next wave.
  builder.Register<EnemiesWaveFeature>(Lifetime::Singleton).AsSelf().As<IEnemiesWaveFeature>();
  builder.Register<SoundFeature>(Lifetime::Singleton);
  builder.Register<MusicFeature>(Lifetime::Singleton);
}

void GameLifetimeScope::RegisterFactories(engine::di::Builder& builder) {
  using engine::di::Lifetime;
  // The characters' scopes hang under this one.
  builder.Register<PlayerFactory>(Lifetime::Singleton).WithParameter<engine::di::LifetimeScope&>(*this);
  // The level loader builds each level's scope under this one; it also tells the camera service the
  // level's cameras.
  builder.Register<LevelsFactory>(Lifetime::Singleton)
      .WithParameter<engine::di::LifetimeScope&>(*this)
      .AsSelf()
      .As<ILevelCamerasProvider>();
  builder.Register<UiFactory>(Lifetime::Singleton);
  builder.Register<VfxFactory>(Lifetime::Singleton);
  // Each weapon's scope hangs under this one.
  builder.Register<WeaponFactory>(Lifetime::Singleton).WithParameter<engine::di::LifetimeScope&>(*this);
  builder.Register<WeaponVfxFactory>(Lifetime::Singleton);
  // Two types with nearly the same name: EnemyFactory is given this scope as a parameter,
  // EnemiesFactory on the next line is not.
  builder.Register<EnemyFactory>(Lifetime::Singleton).WithParameter<engine::di::LifetimeScope&>(*this);
  builder.Register<EnemiesFactory>(Lifetime::Singleton);
  builder.Register<BulletMuzzleFactory>(Lifetime::Singleton);
  // As a parameter the Transform stays private to this factory; registered as an instance, it
  // would answer any request for an engine::Transform. The field is checked while registering,
  // before any sound is asked for.
  builder.Register<SoundFactory>(Lifetime::Singleton)
      .WithParameter<engine::Transform&>(Required(_soundSpawnContainer, *this, "_soundSpawnContainer"));
}

void GameLifetimeScope::RegisterViewModels(engine::di::Builder& builder) {
  // Unlike the windows below, UiModel is no scene component: it is made here around the overlay
  // canvas and owned by uiModel_. The next line registers a reference to it, so uiModel_ has to
  // outlast those who resolve it, and assigning it again would destroy the model they hold.
  uiModel_ = std::make_unique<UiModel>(Required(_canvasOverlay, *this, "_canvasOverlay"));
  builder.RegisterInstance(*uiModel_);
  // Windows are registered under their concrete types, which is how GameBehavior asks for its
  // seven. The weapons container, the settings window and the guid view are not among its fields,
  // but can be resolved by others.
  builder.RegisterInstance(Required(_loadingWindowViewModel, *this, "_loadingWindowViewModel"));
  builder.RegisterInstance(Required(_hudWindowViewModel, *this, "_hudWindowViewModel"));
  builder.RegisterInstance(Required(_menuOverlayWindowViewModel, *this, "_menuOverlayWindowViewModel"));
  builder.RegisterInstance(Required(_mainMenuWindowViewModel, *this, "_mainMenuWindowViewModel"));
  builder.RegisterInstance(Required(_weaponsUpgradeWindowViewModel, *this, "_weaponsUpgradeWindowViewModel"));
  builder.RegisterInstance(Required(_weaponsContainerViewModel, *this, "_weaponsContainerViewModel"));
  builder.RegisterInstance(Required(_loseWindowViewModel, *this, "_loseWindowViewModel"));
  builder.RegisterInstance(Required(_wonWindowViewModel, *this, "_wonWindowViewModel"));
  builder.RegisterInstance(Required(_settingsWindowViewModel, *this, "_settingsWindowViewModel"));
  // The field name in quotes serves the error message, and the compiler cannot check it against
  // the field, so a rename has to change both.
  builder.RegisterInstance(Required(_guidWindowView, *this, "_guidWindowView"));
}

}  // namespace game

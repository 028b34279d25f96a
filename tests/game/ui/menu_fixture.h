#pragma once
// The menu side of the root scene: an overlay canvas at 1280×720 holding the authored window templates,
// the services they use in a root scope of their own, and the platform's ready event raised, so every
// window is initialised as at start-up. Null backends; a scripted pointer plays touches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/scope.h"
#include "engine/graph/blackboard.h"
#include "engine/input/scripted_pointer.h"
#include "engine/loc/localization.h"
#include "engine/loc/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_state_feature.h"
#include "game/data/configs/menu_overlay_ui_config.h"
#include "game/data/configs/sound_config.h"
#include "game/data/configs/weapons_ui_config.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/services/settings_feature.h"
#include "game/services/sound_factory.h"
#include "game/services/sound_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/register_ui_components.h"
#include "game/ui/settings_window_view_model.h"
#include "game/ui/ui_entry_point.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/services/save_records.h"

namespace test {

// The canvas entries of the root scene, as authored there.
inline constexpr const char* kMenuScene = R"({
  "objects": [
    {"name": "Sounds"},
    {"name": "Canvas", "components": [
      {"type": "RectTransform"},
      {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}
    ], "children": [
      {"template": "templates/ui/hud_window.json", "name": "HudWindow", "active": false},
      {"template": "templates/ui/main_menu_window.json", "name": "MainMenuWindow", "active": false},
      {"template": "templates/ui/menu_overlay_window.json", "name": "MenuOverlayWindow", "active": false},
      {"template": "templates/ui/settings_window.json", "name": "SettingsWindow", "active": false},
      {"template": "templates/ui/loading_window.json", "name": "LoadingWindow", "active": false}
    ]}
  ]
})";

struct MenuFixture : ::testing::Test {
  static constexpr float kDt = 0.02f;
  static constexpr engine::Color kSelected{1.0f, 0.78f, 0.2f, 1.0f};
  static constexpr engine::Color kUnselected{1.0f, 1.0f, 1.0f, 0.6f};

  SaveDir dir;
  engine::Loop loop;
  engine::input::ScriptedPointer script{engine::input::CurrentInput()};
  engine::Scene& scene = loop.scenes().CreateScene("_Root");
  game::SaveFeature* save = nullptr;
  game::GameBehavior* behavior = nullptr;
  engine::graph::Blackboard* globals = nullptr;
  game::MenuOverlayUiConfig overlayColors;
  game::SoundConfig sounds;
  game::WeaponsUiConfig weaponsUi;
  std::unique_ptr<engine::di::Scope> scope;
  // Registrations of a test's own, made last (so they replace the fixture's).
  std::function<void(engine::di::Builder&)> moreRegistrations;
  int saves = 0;  // records written to storage

  game::LoadingWindowViewModel* loading = nullptr;
  game::HudWindowViewModel* hud = nullptr;
  game::MainMenuWindowViewModel* mainMenu = nullptr;
  game::MenuOverlayWindowViewModel* overlay = nullptr;
  game::SettingsWindowViewModel* settings = nullptr;

  MenuFixture() {
    engine::loc::Library().SetTerms(engine::loc::LoadTerms(HC_ASSETS_DIR "/loc/terms.json"));
    auto& loader = loop.scenes().loader();
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    engine::ui::RegisterUiComponents(loader.registry());
    game::RegisterUiComponents(loader.registry());
    loader.Populate(scene, nlohmann::json::parse(kMenuScene), "_Root.json");

    save = &scene.CreateObject("SaveFeature").AddComponent<game::SaveFeature>();
    save->store().beforeRename = [this](const std::filesystem::path&) { ++saves; };
    engine::Object& flow = scene.CreateObject("GameBehavior");
    behavior = &flow.AddComponent<game::GameBehavior>();
    globals = &flow.AddComponent<engine::graph::Blackboard>();
    globals->variables().Add("CurrentGameState", engine::graph::VarType::Int);
    behavior->GlobalBlackboard = globals;

    overlayColors.NavButtonSelectedColor = {kSelected.r, kSelected.g, kSelected.b, kSelected.a};
    overlayColors.NavButtonUnselectedColor = {kUnselected.r, kUnselected.g, kUnselected.b, kUnselected.a};
    sounds.SoundsDictionary[game::SoundName::ButtonClick_1] = "audio/ui_button_click.wav";

    loading = Find<game::LoadingWindowViewModel>("Canvas/LoadingWindow");
    hud = Find<game::HudWindowViewModel>("Canvas/HudWindow");
    mainMenu = Find<game::MainMenuWindowViewModel>("Canvas/MainMenuWindow");
    overlay = Find<game::MenuOverlayWindowViewModel>("Canvas/MenuOverlayWindow");
    settings = Find<game::SettingsWindowViewModel>("Canvas/SettingsWindow");
  }
  ~MenuFixture() override {
    if (scope) scope->Dispose();
  }

  // Makes `record` the loaded one, builds the scope (injecting the scene's list) and raises the
  // platform's ready event.
  void Start(std::unique_ptr<game::SaveData> record = StartingRecord()) {
    save->SetStartingRecord(std::move(record));
    BuildScope();
    scope->Resolve<game::SdkFeature>().Init();
  }
  void BuildScope() {
    using engine::di::Lifetime;
    engine::di::Builder b;
    b.RegisterInstance(*save);
    b.RegisterInstance(*behavior);
    b.RegisterInstance(overlayColors);
    b.RegisterInstance(sounds);
    b.RegisterInstance(weaponsUi);
    b.Register<game::GameStateFeature>(Lifetime::Singleton);
    b.Register<game::SdkFeature>(Lifetime::Singleton);
    b.Register<game::SettingsFeature>(Lifetime::Singleton);
    b.Register<game::SoundFeature>(Lifetime::Singleton);
    b.Register<game::SoundFactory>(Lifetime::Singleton)
        .WithParameter<engine::Transform&>(scene.Find("Sounds")->transform());
    b.RegisterInstance(*loading);
    b.RegisterInstance(*hud);
    b.RegisterInstance(*overlay);
    b.RegisterInstance(*mainMenu);
    b.RegisterInstance(*settings);
    b.RegisterEntryPoint<game::UiEntryPoint>(Lifetime::Singleton);
    if (moreRegistrations) moreRegistrations(b);
    scope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Root");
    scope->Build(scene.injectList());
  }

  template <class T>
  T* Find(const char* path) {
    engine::Object* o = scene.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }
  engine::Object& Obj(const char* path) {
    engine::Object* o = scene.Find(path);
    if (!o) throw std::runtime_error(std::string("no object ") + path);
    return *o;
  }
  const std::string& TextAt(const char* path) { return Find<engine::ui::Text>(path)->text(); }
  engine::ui::Slider& SliderAt(const char* path) { return *Find<engine::ui::Slider>(path); }

  // Where an element sits on the screen, as of the last layout.
  glm::vec2 CentreOf(const char* path) { return engine::ui::RectOf(Obj(path)).ComputeScreenRect().center(); }

  game::GameState State() {
    return static_cast<game::GameState>(globals->variables().Get<int>("CurrentGameState").value_or(-1));
  }
  int ClickSounds() { return static_cast<int>(scene.Find("Sounds")->transform().childCount()); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop.Step(kDt);
  }
  void Play() {
    while (!script.done()) loop.Step(kDt);
    loop.Step(kDt);
  }
};

}  // namespace test

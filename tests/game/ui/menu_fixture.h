#pragma once
// The menu side of the root scene: the authored "_Root" scene with the game's root scope (its windows on a
// 1280×720 overlay canvas, every service as the game registers it), without the game-flow graph, so the
// tests drive the windows themselves. Start builds the scope, which raises the platform's ready event, so
// every window is initialised as at start-up. Null backends; a scripted pointer plays touches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/engine_services.h"
#include "engine/graph/blackboard.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer.h"
#include "engine/io/scene_loader.h"
#include "engine/loc/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/data/types/game_state.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/settings_window_view_model.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/root_scene.h"
#include "tests/game/services/save_records.h"

namespace test {

struct MenuFixture : ::testing::Test {
  static constexpr float kDt = 0.02f;
  // The authored MenuOverlayUiConfig's tab colours.
  static constexpr engine::Color kSelected{1.0f, 0.78f, 0.2f, 1.0f};
  static constexpr engine::Color kUnselected{1.0f, 1.0f, 1.0f, 0.6f};

  SaveDir dir;
  engine::Loop loop;
  engine::input::ScriptedPointer script{engine::Frame().Service<engine::input::InputSystem>()};
  RootScene root = LoadRootWithoutFlow(loop);
  engine::Scene& scene = root.scene;
  game::SaveFeature* save = Find<game::SaveFeature>("Services/SaveFeature");
  game::GameBehavior* behavior = Find<game::GameBehavior>("Services/GameBehavior");
  engine::graph::Blackboard* globals = Find<engine::graph::Blackboard>("Services/GameBehavior");
  int saves = 0;  // records written to storage

  game::LoadingWindowViewModel* loading = Find<game::LoadingWindowViewModel>("Canvas/LoadingWindow");
  game::HudWindowViewModel* hud = Find<game::HudWindowViewModel>("Canvas/HudWindow");
  game::MainMenuWindowViewModel* mainMenu = Find<game::MainMenuWindowViewModel>("Canvas/MainMenuWindow");
  game::MenuOverlayWindowViewModel* overlay =
      Find<game::MenuOverlayWindowViewModel>("Canvas/MenuOverlayWindow");
  game::SettingsWindowViewModel* settings = Find<game::SettingsWindowViewModel>("Canvas/SettingsWindow");

  MenuFixture() {
    save->store().beforeRename = [this](const std::filesystem::path&) { ++saves; };
  }
  ~MenuFixture() override {
    if (root.scope.built()) root.scope.Dispose();
  }

  // Makes `record` the one to start from (nothing is stored yet) and builds the root scope: its entry
  // points load the save and raise the platform's ready event, which initialises the windows.
  void Start(std::unique_ptr<game::SaveData> record = StartingRecord()) {
    save->SetStartingRecord(std::move(record));
    root.scope.Build();
  }
  template <class T>
  T& Resolve() {
    return root.scope.container().Resolve<T>();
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
  // Interface sounds alive under the sound container (each lives 1 s).
  int ClickSounds() { return static_cast<int>(scene.Find("SoundContainer")->transform().childCount()); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop.Step(kDt);
  }
  void Play() {
    while (!script.done()) loop.Step(kDt);
    loop.Step(kDt);
  }
};

}  // namespace test

#pragma once
// The game flow on the real root scene, booted headless: the authored flow graph with the real tasks, the
// real level loader loading the level scenes, the real windows. The graph is loaded again with the two
// load tasks made visible to the test, and the flow's cursor requests go to a desktop, so they reach the
// engine's cursor (every device counts as mobile in the game). A journal tells what the flow does, frame by
// frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/engine_services.h"
#include "engine/di/resolver.h"
#include "engine/di/scope.h"
#include "engine/graph/graph_files.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/task_registry.h"
#include "engine/platform/cursor.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/rx/subscription.h"
#include "game/boot.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/composition/load_game_action.h"
#include "game/composition/load_level_action.h"
#include "game/flow/level.h"
#include "game/flow/level_feature.h"
#include "game/flow/levels_factory.h"
#include "game/services/camera_feature.h"
#include "game/services/cursor_feature.h"
#include "game/services/music_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "tests/engine/save/save_dir.h"

namespace test {

using game::GameState;

// A desktop, so the cursor requests reach the engine's cursor.
class DesktopSdk : public game::SdkFeature {
 public:
  bool IsMobile() const override { return false; }
};

// On the flow's object: the running level load and the game-load task, to see that they end themselves.
struct FlowTaskProbe : engine::Component {
  game::LoadLevelAction* pending = nullptr;
  int loads = 0;
  game::LoadGameAction* loadGame = nullptr;
};

class ObservedLoadGameAction : public game::LoadGameAction {
 protected:
  void OnExecute() override {
    agent().object().GetComponent<FlowTaskProbe>()->loadGame = this;
    game::LoadGameAction::OnExecute();
  }
};

class ObservedLoadLevelAction : public game::LoadLevelAction {
 protected:
  void OnExecute() override {
    game::LoadLevelAction::OnExecute();
    auto* probe = agent().object().GetComponent<FlowTaskProbe>();
    probe->pending = this;
    ++probe->loads;
  }
};

// The authored flow graph with the two load tasks swapped for their observed kind.
inline nlohmann::json ObservedFlowGraph(nlohmann::json doc) {
  for (nlohmann::json& branch : doc["root"]["children"]) {
    if (branch["task"] == "LoadGameAction") branch["task"] = "ObservedLoadGameAction";
    if (branch["task"] == "LoadLevelAction") branch["task"] = "ObservedLoadLevelAction";
  }
  return doc;
}

struct FlowFixture : ::testing::Test {
  static constexpr float kDt = 0.02f;
  static constexpr int kMaxLoadFrames = 600;

  SaveDir dir;
  engine::log::Capture log;
  engine::Loop loop;
  game::GameLifetimeScope* root = nullptr;
  game::GameBehavior* behavior = nullptr;
  engine::graph::GraphOwner* owner = nullptr;
  FlowTaskProbe* probe = nullptr;
  engine::Ref<engine::Camera> rootCamera;
  std::unique_ptr<engine::di::Scope> desktop;
  engine::rx::CompositeSubscription commands;

  FlowFixture() {
    engine::log::SetConsoleEnabled(false);
    std::filesystem::create_directories(dir.data());
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    auto& tasks = loop.context().Service<engine::graph::TaskRegistry>();
    tasks.Register<ObservedLoadGameAction>("ObservedLoadGameAction");
    tasks.Register<ObservedLoadLevelAction>("ObservedLoadLevelAction");
    root = &game::BootRoot(loop);

    behavior = &Resolve<game::GameBehavior>();
    owner = behavior->BehaviourTreeOwner.Get();
    probe = &behavior->object().AddComponent<FlowTaskProbe>();
    rootCamera = camera().Camera;
    // The start-up has started the graph; it has not been evaluated yet. Loading it again stops it.
    const std::string& file = owner->graphFile;
    owner->Load(ObservedFlowGraph(loop.context().Service<engine::graph::GraphFiles>().Get(file)), file);

    engine::di::Builder b;
    engine::di::RegisterEngineServices(b);
    b.Register<DesktopSdk>(engine::di::Lifetime::Singleton).As<game::SdkFeature>();
    b.Register<game::CursorFeature>(engine::di::Lifetime::Singleton);
    desktop = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Desktop");
    desktop->Build();
    behavior->CursorFeature = &desktop->Resolve<game::CursorFeature>();

    // The overlay's navigation leaves a log line, so it shows in call order among the other calls.
    commands.Add(overlay().OpenMainMenuWindowCommand.Subscribe([] { engine::log::Info("to main menu"); }));
    commands.Add(overlay().OpenWeaponsUpgradeWindowCommand.Subscribe([] { engine::log::Info("to shop"); }));
    commands.Add(hud().SetActiveCrosshairUiCommand.Subscribe(
        [](bool on) { engine::log::Info(on ? "crosshair on" : "crosshair off"); }));
    commands.Add(hud().SetActiveGoToAimAreaUiCommand.Subscribe(
        [](bool on) { engine::log::Info(on ? "aim area on" : "aim area off"); }));

    // What the boot left counts as seen.
    seen_.camera = camera().Camera;
    seen_.cursor = static_cast<engine::platform::NullCursorBackend&>(
                       loop.context().Service<engine::platform::Cursor>().backend())
                       .applied()
                       .size();
  }
  ~FlowFixture() override {
    commands.Dispose();
    desktop->Dispose();
    engine::log::SetConsoleEnabled(true);
  }

  template <class T>
  T& Resolve() {
    return root->container().Resolve<T>();
  }
  game::GameStateFeature& states() { return Resolve<game::GameStateFeature>(); }
  game::SaveFeature& save() { return Resolve<game::SaveFeature>(); }
  game::CameraFeature& camera() { return Resolve<game::CameraFeature>(); }
  game::LevelsFactory& levels() { return Resolve<game::LevelsFactory>(); }
  game::LevelFeature& level() { return Resolve<game::LevelFeature>(); }
  game::MusicFeature& music() { return Resolve<game::MusicFeature>(); }
  game::LoadingWindowViewModel& loading() { return Resolve<game::LoadingWindowViewModel>(); }
  game::HudWindowViewModel& hud() { return Resolve<game::HudWindowViewModel>(); }
  game::MenuOverlayWindowViewModel& overlay() { return Resolve<game::MenuOverlayWindowViewModel>(); }
  game::MainMenuWindowViewModel& mainMenu() { return Resolve<game::MainMenuWindowViewModel>(); }
  GameState state() { return states().GetGameStateVariable(game::GlobalBackboardType::CurrentGameState); }
  bool Flag(game::GlobalBackboardType flag) { return states().GetGameBoolVariable(flag); }

  // The start-up's part in the flow: the graph starts, and one frame later the start-up writes the first
  // state.
  void StartUp() {
    ASSERT_TRUE(owner->StartGraph());
    EXPECT_EQ(StepFrame(), Journal{"state LoadGame"});
  }

  // Steps the frames of the running level load until the level loader has called back. While it loads the
  // task keeps running behind the loading window and nothing else happens. What those frames did.
  using Journal = std::vector<std::string>;
  Journal FinishLevelLoad() {
    if (!probe->pending || !levels().IsBusy()) {
      ADD_FAILURE() << "no level load is running";
      return {};
    }
    game::LoadLevelAction* load = probe->pending;
    Journal j;
    for (int i = 0; i < kMaxLoadFrames && levels().IsBusy(); ++i) {
      EXPECT_EQ(j, Journal{}) << "while the level loads";
      EXPECT_TRUE(loading().IsOpend.Value()) << "while the level loads";
      if (state() == GameState::LoadLevel) {
        EXPECT_TRUE(load->isRunning()) << "while the level loads";
      }
      j = StepFrame();
    }
    EXPECT_FALSE(levels().IsBusy()) << "the level did not load";
    EXPECT_NE(levels().Level(), nullptr);
    return j;
  }

  // Steps the frames of a level unload until the level loader is done. What those frames did.
  Journal FinishLevelUnload() {
    Journal all;
    for (int i = 0; i < kMaxLoadFrames && levels().IsBusy(); ++i) {
      for (std::string& entry : StepFrame()) all.push_back(std::move(entry));
    }
    EXPECT_FALSE(levels().IsBusy()) << "the level did not unload";
    return all;
  }

  // What one frame did. First the calls that leave a log line, in call order ("full screen", "to main
  // menu", "to shop", the HUD's "crosshair on/off" and "aim area on/off"); then, in this order, what
  // changed: "level cameras" taken by the camera service, a new "menu music" / "level music" track, "root
  // camera hidden", "level load" begun, the loading, menu overlay, main menu and HUD windows shown or
  // hidden, "saved", "leaderboard N", each cursor state applied, the two flags, "state X".
  Journal StepFrame() {
    log.Clear();
    loop.Step(kDt);
    Journal j;
    for (const engine::log::Entry& e : log.entries()) {
      if (e.text == "Full-screen advertisement requested") j.push_back("full screen");
      if (e.text == "to main menu" || e.text == "to shop" || e.text.starts_with("crosshair ") ||
          e.text.starts_with("aim area "))
        j.push_back(e.text);
    }
    Seen now;
    now.camera = camera().Camera;
    if (now.camera && now.camera.Get() != seen_.camera.Get()) j.push_back("level cameras");
    now.menuMusic = music().mainMenuMusic();
    if (now.menuMusic && now.menuMusic.Get() != seen_.menuMusic.Get()) j.push_back("menu music");
    now.levelMusic = music().onLevelMusic();
    if (now.levelMusic && now.levelMusic.Get() != seen_.levelMusic.Get()) j.push_back("level music");
    now.rootCameraShown = rootCamera && rootCamera->object().activeSelf();
    if (now.rootCameraShown != seen_.rootCameraShown)
      j.push_back(now.rootCameraShown ? "root camera shown" : "root camera hidden");
    now.loads = probe->loads;
    if (now.loads != seen_.loads) j.push_back("level load");
    auto window = [&j](const char* name, bool open, bool was) {
      if (open != was) j.push_back(fmt::format("{} {}", name, open ? "shown" : "hidden"));
    };
    now.loading = loading().IsOpend.Value();
    window("loading", now.loading, seen_.loading);
    now.overlay = overlay().IsOpend.Value();
    window("menu", now.overlay, seen_.overlay);
    now.mainMenu = mainMenu().IsOpend.Value();
    window("main menu", now.mainMenu, seen_.mainMenu);
    now.hud = hud().IsOpend.Value();
    window("hud", now.hud, seen_.hud);
    const auto saves = dir.data() / "Saves.json";
    if (std::filesystem::exists(saves)) {
      j.push_back("saved");
      std::filesystem::remove(saves);
    }
    auto& platform = loop.context().Service<engine::platform::Platform>();
    now.leaderboard = platform.leaderboard.lastScore();
    if (now.leaderboard != seen_.leaderboard)
      j.push_back(fmt::format("leaderboard {}", now.leaderboard.value_or(-1)));
    const auto& applied = static_cast<engine::platform::NullCursorBackend&>(
                              loop.context().Service<engine::platform::Cursor>().backend())
                              .applied();
    for (size_t i = seen_.cursor; i < applied.size(); ++i)
      j.push_back(applied[i] == engine::platform::CursorLockMode::Locked ? "cursor locked" : "cursor free");
    now.cursor = applied.size();
    now.gameLoaded = Flag(game::GlobalBackboardType::IsGameLoaded);
    now.firstStartDone = Flag(game::GlobalBackboardType::IsFirstTimeLevelStartedDone);
    if (now.gameLoaded != seen_.gameLoaded) j.push_back(fmt::format("IsGameLoaded {}", now.gameLoaded));
    if (now.firstStartDone != seen_.firstStartDone)
      j.push_back(fmt::format("IsFirstTimeLevelStartedDone {}", now.firstStartDone));
    now.state = state();
    if (now.state != seen_.state) j.push_back(fmt::format("state {}", game::EnumName(now.state)));
    seen_ = std::move(now);
    return j;
  }

  // One frame of a scripted run: the state written before it (nullopt: none), then what it does.
  struct FrameCase {
    std::optional<GameState> write;
    Journal does;
  };
  void Play(const std::vector<FrameCase>& frames) {
    for (const FrameCase& f : frames) {
      if (f.write) states().SwitchGameState(*f.write);
      EXPECT_EQ(StepFrame(), f.does) << "frame " << loop.time().frameCount;
    }
  }

 private:
  struct Seen {
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::audio::AudioSource> menuMusic, levelMusic;
    bool rootCameraShown = true;
    int loads = 0;
    bool loading = false, overlay = false, mainMenu = false, hud = false;
    std::optional<int> leaderboard;
    size_t cursor = 0;
    bool gameLoaded = false, firstStartDone = false;
    GameState state = GameState::None;
  };
  Seen seen_;
};

}  // namespace test

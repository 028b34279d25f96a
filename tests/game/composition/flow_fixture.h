#pragma once
// The root scene's game flow with the services that exist: a GameBehavior object carrying the flow graph's
// owner and the global blackboard, a scope with the services, and a journal of what the flow does, frame
// by frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/scope.h"
#include "engine/graph/blackboard.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/task_registry.h"
#include "engine/platform/cursor.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_state_condition.h"
#include "game/composition/game_state_feature.h"
#include "game/composition/load_game_action.h"
#include "game/composition/load_level_action.h"
#include "game/composition/lose_level_action.h"
#include "game/composition/pre_start_level_action.h"
#include "game/composition/start_level_action.h"
#include "game/composition/won_level_action.h"
#include "game/data/configs/sound_config.h"
#include "game/services/camera_feature.h"
#include "game/services/cursor_feature.h"
#include "game/services/music_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/services/sound_factory.h"
#include "game/services/sound_feature.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/services/save_records.h"

namespace test {

using game::GameState;

// A desktop, so the cursor requests reach the engine's cursor.
class DesktopSdk : public game::SdkFeature {
 public:
  bool IsMobile() const override { return false; }
};

// Stands in for the level loader: remembers the running level load so a test can finish it. Also keeps
// the game-load task, to see that it ended itself.
struct LevelLoaderStub : engine::Component {
  game::LoadLevelAction* pending = nullptr;
  int loads = 0;
  game::LoadGameAction* loadGame = nullptr;
};

class ObservedLoadGameAction : public game::LoadGameAction {
 protected:
  void OnExecute() override {
    agent().object().GetComponent<LevelLoaderStub>()->loadGame = this;
    game::LoadGameAction::OnExecute();
  }
};

// The real task, with its run made visible to the stub loader.
class ObservedLoadLevelAction : public game::LoadLevelAction {
 protected:
  void OnExecute() override {
    game::LoadLevelAction::OnExecute();
    auto* loader = agent().object().GetComponent<LevelLoaderStub>();
    loader->pending = this;
    ++loader->loads;
  }
};

// The loaded level's cameras as the level loader would hand them over; the hand-over leaves a log line, so
// it shows in call order among the other steps.
class LevelCameras : public game::ILevelCamerasProvider {
 public:
  bool GetLevelCameras(engine::Ref<engine::Camera>&, engine::Ref<engine::VirtualCamera>&) override {
    engine::log::Info("level cameras taken");
    return false;
  }
};

struct FlowFixture : ::testing::Test {
  SaveDir dir;
  engine::log::Capture log;
  engine::Loop loop;
  engine::Scene& root = loop.scenes().CreateScene("_Root");
  engine::Transform& sounds = engine::CreateObject("Sounds").transform();
  game::SaveFeature& save = engine::CreateObject("SaveFeature").AddComponent<game::SaveFeature>();
  engine::Camera& rootCamera = engine::CreateObject("Main Camera").AddComponent<engine::Camera>();
  game::CameraFeature& camera = engine::CreateObject("CameraFeature").AddComponent<game::CameraFeature>();
  LevelCameras levelCameras;
  game::SoundConfig soundConfig;  // no music: each track request leaves a warning, in call order
  engine::Object& flow = engine::CreateObject("GameBehavior");
  game::GameBehavior& behavior = flow.AddComponent<game::GameBehavior>();
  engine::graph::GraphOwner& owner = flow.AddComponent<engine::graph::GraphOwner>();
  engine::graph::Blackboard& board = flow.AddComponent<engine::graph::Blackboard>();
  LevelLoaderStub& loader = flow.AddComponent<LevelLoaderStub>();
  std::unique_ptr<engine::di::Scope> scope;

  FlowFixture() {
    engine::log::SetConsoleEnabled(false);
    save.SetStartingRecord(StartingRecord());
    save.SetLimits(Limits());

    // As the root scene authors it.
    board.SetName("Game");
    board.variables().Add("CurrentGameState", engine::graph::VarType::Int);
    board.variables().Add("IsGameLoaded", engine::graph::VarType::Bool);
    board.variables().Add("IsFirstTimeLevelStartedDone", engine::graph::VarType::Bool);
    camera.Camera = &rootCamera;
    owner.graphFile = HC_ASSETS_DIR "/graphs/game_flow.json";
    owner.globalBlackboard = "Game";
    behavior.BehaviourTreeOwner = &owner;
    behavior.GlobalBlackboard = &board;

    auto& tasks = loop.context().Service<engine::graph::TaskRegistry>();
    tasks.Register<game::GameStateCondition>("GameStateCondition");
    tasks.Register<ObservedLoadGameAction>("LoadGameAction");
    tasks.Register<ObservedLoadLevelAction>("LoadLevelAction");
    tasks.Register<game::PreStartLevelAction>("PreStartLevelAction");
    tasks.Register<game::StartLevelAction>("StartLevelAction");
    tasks.Register<game::WonLevelAction>("WonLevelAction");
    tasks.Register<game::LoseLevelAction>("LoseLevelAction");

    using engine::di::Lifetime;
    engine::di::Builder b;
    b.RegisterInstance(save);
    b.RegisterInstance(soundConfig);
    b.RegisterInstance(behavior);
    b.RegisterInstance(camera);
    b.RegisterInstance(levelCameras).As<game::ILevelCamerasProvider>();
    b.Register<game::GameStateFeature>(Lifetime::Singleton);
    b.Register<DesktopSdk>(Lifetime::Singleton).As<game::SdkFeature>();
    b.Register<game::CursorFeature>(Lifetime::Singleton);
    b.Register<game::SoundFeature>(Lifetime::Singleton);
    b.Register<game::SoundFactory>(Lifetime::Singleton).WithParameter<engine::Transform&>(sounds);
    b.Register<game::MusicFeature>(Lifetime::Singleton);
    scope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Root");
    scope->Build({engine::Ref<engine::Object>(&flow), engine::Ref<engine::Object>(&camera.object())});
  }
  ~FlowFixture() override {
    scope->Dispose();
    engine::log::SetConsoleEnabled(true);
  }

  game::GameStateFeature& states() { return scope->Resolve<game::GameStateFeature>(); }
  GameState state() { return states().GetGameStateVariable(game::GlobalBackboardType::CurrentGameState); }

  // The start-up's part in the flow: the graph starts, and one frame later the first state is written.
  void StartUp() {
    ASSERT_TRUE(owner.StartGraph());
    EXPECT_EQ(StepFrame(), Journal{});
    states().SwitchGameState(GameState::LoadGame);
  }

  // The level loader reporting the level ready, between frames as its routine does.
  void FinishLevelLoad() {
    ASSERT_NE(loader.pending, nullptr) << "no level load is running";
    std::exchange(loader.pending, nullptr)->OnLoad();
  }

  // What one frame did. First the calls that leave a log line, in call order ("full screen", "menu music",
  // "level music", "level cameras"); then, in this order, what changed: "root camera hidden", "level load"
  // begun, "saved", "leaderboard N", each cursor state applied, the two flags, "state X".
  using Journal = std::vector<std::string>;
  Journal StepFrame() {
    log.Clear();
    loop.Step(0.02f);
    Journal j;
    for (const engine::log::Entry& e : log.entries()) {
      if (e.text == "Full-screen advertisement requested") j.push_back("full screen");
      if (e.text == "No menu music configured; none plays") j.push_back("menu music");
      if (e.text == "No level music configured; none plays") j.push_back("level music");
      if (e.text == "level cameras taken") j.push_back("level cameras");
    }
    const bool rootCameraShown = rootCamera.object().activeSelf();
    if (rootCameraShown != seen_.rootCameraShown)
      j.push_back(rootCameraShown ? "root camera shown" : "root camera hidden");
    if (loader.loads != seen_.loads) j.push_back("level load");
    const auto saves = dir.data() / "Saves.json";
    if (std::filesystem::exists(saves)) {
      j.push_back("saved");
      std::filesystem::remove(saves);
    }
    auto& platform = loop.context().Service<engine::platform::Platform>();
    if (platform.leaderboard.lastScore() != seen_.leaderboard)
      j.push_back(fmt::format("leaderboard {}", platform.leaderboard.lastScore().value_or(-1)));
    const auto& applied = static_cast<engine::platform::NullCursorBackend&>(
                              loop.context().Service<engine::platform::Cursor>().backend())
                              .applied();
    for (size_t i = seen_.cursor; i < applied.size(); ++i)
      j.push_back(applied[i] == engine::platform::CursorLockMode::Locked ? "cursor locked" : "cursor free");
    const bool loaded = Flag(game::GlobalBackboardType::IsGameLoaded);
    const bool started = Flag(game::GlobalBackboardType::IsFirstTimeLevelStartedDone);
    if (loaded != seen_.gameLoaded) j.push_back(fmt::format("IsGameLoaded {}", loaded));
    if (started != seen_.firstStartDone) j.push_back(fmt::format("IsFirstTimeLevelStartedDone {}", started));
    if (state() != seen_.state) j.push_back(fmt::format("state {}", game::EnumName(state())));
    seen_ = {rootCameraShown, loader.loads, platform.leaderboard.lastScore(), applied.size(), loaded,
             started,         state()};
    return j;
  }

  bool Flag(game::GlobalBackboardType flag) { return states().GetGameBoolVariable(flag); }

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
    bool rootCameraShown = true;
    int loads = 0;
    std::optional<int> leaderboard;
    size_t cursor = 0;
    bool gameLoaded = false, firstStartDone = false;
    GameState state = GameState::None;
  };
  Seen seen_;
};

}  // namespace test

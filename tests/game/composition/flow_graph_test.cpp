// The authored flow graph against the registered flow tasks.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/resolver.h"
#include "engine/graph/graph_files.h"
#include "engine/graph/graph_loader.h"
#include "engine/graph/task_registry.h"
#include "engine/io/load_error.h"
#include "game/boot.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/composition/register_flow_tasks.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "tests/engine/save/save_dir.h"

namespace {

// tasks is initialised from loop, and members are built in declaration order, so loop has to stay
// declared above it. The constructor fills the registry that tasks refers to, so the flow tasks
// are in place before a test body runs.
struct FlowGraph : ::testing::Test {
  engine::Loop loop;
  engine::graph::TaskRegistry& tasks = loop.context().Service<engine::graph::TaskRegistry>();
  FlowGraph() { game::RegisterFlowTasks(loop.context().Service<engine::graph::TaskRegistry>()); }
};

// Builds a new set on each call, so a graph built from one set shares no variables with another.
// CurrentGameState has to be an Int here: the conditions bind to it, and the same graph refuses a
// Bool.
std::shared_ptr<engine::graph::Variables> GlobalVariables() {
  auto vars = std::make_shared<engine::graph::Variables>();
  vars->Add("CurrentGameState", engine::graph::VarType::Int);
  vars->Add("IsGameLoaded", engine::graph::VarType::Bool);
  vars->Add("IsFirstTimeLevelStartedDone", engine::graph::VarType::Bool);
  return vars;
}

}  // namespace

TEST_F(FlowGraph, RegistersEveryFlowTaskByItsClassName) {
  using engine::graph::TaskKind;
  const std::pair<const char*, TaskKind> expected[] = {
      {"GameStateCondition", TaskKind::Condition}, {"LoadGameAction", TaskKind::Action},
      {"LoadLevelAction", TaskKind::Action},       {"PreStartLevelAction", TaskKind::Action},
      {"StartLevelAction", TaskKind::Action},      {"WonLevelAction", TaskKind::Action},
      {"LoseLevelAction", TaskKind::Action},
  };
  for (const auto& [name, kind] : expected) {
    const engine::graph::TaskRegistry::Entry* entry = tasks.Find(name);
    // The fatal assertion ends the test on a null entry, before the next line would read through
    // it. The streamed name tells which row of the table failed.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->kind, kind) << name;
  }
}

TEST_F(FlowGraph, TheAuthoredGraphLoadsWithTheFlowTasksAndTheGlobalVariables) {
  const std::string file = HC_ASSETS_DIR "/graphs/game_flow.json";
  const nlohmann::json& doc = loop.context().Service<engine::graph::GraphFiles>().Get(file);
  EXPECT_NO_THROW(engine::graph::BuildGraph(doc, file, tasks, GlobalVariables()));
  // Its conditions bind to "CurrentGameState" as a GameState (an int variable), nothing else.
  auto mistyped = std::make_shared<engine::graph::Variables>();
  mistyped->Add("CurrentGameState", engine::graph::VarType::Bool);
  // The document and the registry are those of the build that passed above. The mismatch has to
  // surface while the graph is built, before any frame runs.
  EXPECT_THROW(engine::graph::BuildGraph(doc, file, tasks, mistyped), engine::io::LoadError);
}

TEST(FlowGraphOnTheRootScene, TheBootedGameRunsFromLoadingIntoTheMainMenuOfTheFirstLevel) {
  // Locals are destroyed in reverse order, so dir, declared ahead of loop, outlives the engine.
  test::SaveDir dir;
  std::filesystem::create_directories(dir.data());
  engine::log::Capture log;
  engine::log::SetConsoleEnabled(false);
  engine::Loop loop;
  game::PrepareEngine(loop, HC_ASSETS_DIR);
  engine::di::Resolver& c = game::BootRoot(loop).container();
  auto& states = c.Resolve<game::GameStateFeature>();
  auto& levels = c.Resolve<game::LevelsFactory>();
  auto& loading = c.Resolve<game::LoadingWindowViewModel>();
  // Reads the variable anew on each call, so the loop below sees the state the latest Step left.
  auto state = [&] { return states.GetGameStateVariable(game::GlobalBackboardType::CurrentGameState); };

  int loadFrames = 0;
  // At 0.02 seconds a step, 600 frames allow 12 seconds of game time. The loop ends at
  // PreStartLevel or at the cap, and the assertion after it tells the two apart, so a stuck flow
  // fails instead of hanging.
  for (int frame = 0; frame < 600 && state() != game::GameState::PreStartLevel; ++frame) {
    loop.Step(0.02f);
    // Checked after Step: the frame that enters LoadLevel already counts and must show the window,
    // while the frame that leaves it does not count.
    if (state() == game::GameState::LoadLevel) {
      ++loadFrames;
      EXPECT_TRUE(loading.IsOpend.Value()) << "frame " << frame;
    }
  }
  ASSERT_EQ(state(), game::GameState::PreStartLevel);
  EXPECT_GT(loadFrames, 1);  // the scene loads over frames behind the loading window
  ASSERT_NE(levels.Level(), nullptr);
  EXPECT_EQ(levels.Level()->object().scene().name(), "Level_1");
  EXPECT_TRUE(states.GetGameBoolVariable(game::GlobalBackboardType::IsGameLoaded));

  loop.Step(0.02f);  // the menu task runs at the next evaluation
  EXPECT_FALSE(loading.IsOpend.Value());
  EXPECT_TRUE(c.Resolve<game::MenuOverlayWindowViewModel>().IsOpend.Value());
  EXPECT_TRUE(c.Resolve<game::MainMenuWindowViewModel>().IsOpend.Value());
  EXPECT_FALSE(log.Contains(engine::log::Level::Error, ""));
  engine::log::SetConsoleEnabled(true);
}

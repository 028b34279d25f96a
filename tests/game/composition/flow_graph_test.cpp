// The authored flow graph against the registered flow tasks.
#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/graph/graph_files.h"
#include "engine/graph/graph_loader.h"
#include "engine/graph/task_registry.h"
#include "engine/io/load_error.h"
#include "game/composition/register_flow_tasks.h"

namespace {

struct FlowGraph : ::testing::Test {
  engine::Loop loop;
  engine::graph::TaskRegistry& tasks = loop.context().Service<engine::graph::TaskRegistry>();
  FlowGraph() { game::RegisterFlowTasks(); }
};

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
  EXPECT_THROW(engine::graph::BuildGraph(doc, file, tasks, mistyped), engine::io::LoadError);
}

// The graph owner: starting, stopping, agents, the shared routine runner and the global blackboard.
#include "engine/core/log.h"
#include "engine/graph/blackboard.h"
#include "engine/graph/global_blackboards.h"
#include "engine/graph/register_graph_components.h"
#include "engine/io/scene_loader.h"
#include "tests/engine/graph/graph_fixture.h"

using test::Guarded;
using test::Journal;
using test::StateIs;
using test::StepNode;
using test::WithState;

namespace {

// Drives graph owners through their whole life: loading, starting, stopping, disabling,
// destruction and loading from a scene. Starting and stopping happen between frames or inside a
// task, while tasks begin and update only when a frame is stepped. The tests therefore check the
// journal in two ways: its last line right after a stop, and the lines of one frame after a step.
// An owner needs its graph loaded and the agents its tasks ask for on its own object before it can
// start.
struct GraphOwnerTest : test::GraphFixture {};

// Step gets its default of -1 updates, so A never ends by itself and an A:stop line can come only
// from the graph being stopped.
const std::string kOneStep = WithState(StepNode("A"));

}  // namespace

TEST_F(GraphOwnerTest, DoesNotRunBeforeItIsStartedUnlessMarkedToStartOnEnable) {
  auto& idle = MakeOwner(kOneStep, "idle");
  Play(idle, {{-1, {}}, {-1, {}}});
  EXPECT_FALSE(idle.running());

  engine::Object& o = engine::CreateObject("eager");
  // Inactive while it is put together, so that the enable that starts the graph comes only once
  // the flag, the graph and the Recorder are all in place.
  o.SetActive(false);
  o.AddComponent<test::Recorder>().journal = &j;
  auto& eager = o.AddComponent<engine::graph::GraphOwner>();
  eager.startOnEnable = true;
  eager.Load(nlohmann::json::parse(WithState(StepNode("E"))), "test.json");
  o.SetActive(true);
  EXPECT_TRUE(eager.running());
  // The graph counts as running from activation, but its first evaluation waits for the next
  // frame. The idle owner used up two, so that is frame 3.
  Play(eager, {{-1, {"3 E:execute"}}});
}

TEST_F(GraphOwnerTest, StopInterruptsTheRunningTasksAndStartBeginsTheTreeAfresh) {
  auto& owner = MakeOwner(kOneStep);
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 A:execute"}}, {-1, {"2 A:update"}}});
  owner.StopGraph();
  // The stop is written during the call and not in a frame, so it carries the number of the last
  // frame stepped.
  EXPECT_EQ(j.back(), "2 A:stop");
  owner.StopGraph();  // already stopped: no second stop
  // This silent step is frame 3, which is why the restarted graph begins in frame 4.
  Play(owner, {{-1, {}}});
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"4 A:execute"}}});
  ASSERT_TRUE(owner.RestartGraph());
  // A restart stops the old run at once, while the new one begins in the next frame.
  EXPECT_EQ(j.back(), "4 A:stop");
  Play(owner, {{-1, {"5 A:execute"}}});
}

TEST_F(GraphOwnerTest, VariablesKeepTheirValuesAcrossAStopSoARestartResumesTheSameBranch) {
  auto& owner =
      MakeOwner(WithState(R"({"type": "Selector", "children": [)" + Guarded(StateIs(0), StepNode("A")) +
                          ", " + Guarded(StateIs(1), StepNode("B")) + "]}"));
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{1, {"1 B:execute"}}});
  owner.StopGraph();
  ASSERT_TRUE(owner.StartGraph());
  // No state is written here. Had the stop put State back to its initial 0, A would begin instead
  // of B.
  Play(owner, {{-1, {"2 B:execute"}}});
}

TEST_F(GraphOwnerTest, DisablingTheOwnerStopsItsGraph) {
  auto& owner = MakeOwner(kOneStep);
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 A:execute"}}});
  owner.object().SetActive(false);
  EXPECT_EQ(j.back(), "1 A:stop");
  EXPECT_FALSE(owner.running());
  owner.object().SetActive(true);  // not marked to start on enable
  Play(owner, {{-1, {}}});
}

TEST_F(GraphOwnerTest, DestroyingTheOwnersObjectStopsItsTasksWhileTheAgentStillExists) {
  auto& owner = MakeOwner(kOneStep);
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 A:execute"}}});
  engine::Destroy(owner.object());
  // Destruction takes effect late in the frame: the graph still gets its turn, so A is updated
  // once more before it is stopped. The stop line reaching the journal shows that the Recorder was
  // still usable then.
  EXPECT_EQ(StepFrame(), (Journal{"2 A:update", "2 A:stop"}));
  EXPECT_EQ(StepFrame(), Journal{});
}

TEST_F(GraphOwnerTest, TheAgentIsTheComponentOnTheOwningObject) {
  auto& owner = MakeOwner(kOneStep);
  Journal other;
  // This Recorder has a journal of its own, so a task that picked up an agent from another object
  // would show there.
  engine::CreateObject("other").AddComponent<test::Recorder>().journal = &other;
  ASSERT_TRUE(owner.StartGraph());
  StepFrame();
  EXPECT_EQ(j, Journal{"1 A:execute"});
  EXPECT_TRUE(other.empty());
}

TEST_F(GraphOwnerTest, AMissingAgentIsAClearErrorAndTheGraphDoesNotRun) {
  // The error is expected, so it is kept off the console while the capture still collects it. Only
  // EXPECT checks stand before the console is turned on again; a failing ASSERT would return early
  // and leave it off for later tests.
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture cap;
  auto& owner = engine::CreateObject("crate").AddComponent<engine::graph::GraphOwner>();
  owner.Load(nlohmann::json::parse(WithState(R"({"type": "Sequence", "children": [)" + StepNode("A") + "]}")),
             "test.json");
  // The agent is looked up for tasks below the root too, before any of them runs, so the error can
  // name the child's path although no frame has been stepped.
  EXPECT_FALSE(owner.StartGraph());
  EXPECT_FALSE(owner.running());
  EXPECT_TRUE(
      cap.Contains(engine::log::Level::Error,
                   "test.json: /root/children/0: task 'Step' needs a test::Recorder on object 'crate'"));
  engine::log::SetConsoleEnabled(true);
}

TEST_F(GraphOwnerTest, ANarrowedTaskNeedsItsNarrowerAgentAndWorksOnIt) {
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture cap;
  const std::string graph = WithState(R"({"type": "Action", "task": "NarrowStep", "params": {"Name": "A"}})");
  auto& plain = MakeOwner(graph, "plain");
  EXPECT_FALSE(plain.StartGraph());
  EXPECT_TRUE(
      cap.Contains(engine::log::Level::Error,
                   "test.json: /root: task 'NarrowStep' needs a test::NarrowRecorder on object 'plain'"));
  engine::log::SetConsoleEnabled(true);

  engine::Object& o = engine::CreateObject("narrow");
  o.AddComponent<test::NarrowRecorder>().journal = &j;
  auto& owner = o.AddComponent<engine::graph::GraphOwner>();
  owner.Load(nlohmann::json::parse(graph), "test.json");
  ASSERT_TRUE(owner.StartGraph());
  // The refused graph stepped no frame, so this one begins in frame 1.
  EXPECT_EQ(StepFrame(), (Journal{"1 narrow:execute", "1 A:execute"}));
}

TEST_F(GraphOwnerTest, GraphsStopAndStartInsideAnotherGraphsTick) {
  // A kill stops the victim's graph and a new wave starts new graphs, all inside the shooter's tick.
  auto& shooter = MakeOwner(WithState(R"({"type": "Action", "task": "Meddle"})"), "shooter");
  // Created after the shooter, so its turn comes later in the frame. It is stopped in frame 2
  // before that turn, which is why no victim:update is expected there.
  auto& victim = MakeOwner(WithState(StepNode("victim")), "victim");
  auto& recorder = *shooter.object().GetComponent<test::Recorder>();
  ASSERT_TRUE(victim.StartGraph());
  EXPECT_EQ(StepFrame(), Journal{"1 victim:execute"});
  // The Recorder is the Meddle task's agent, and these fields tell the task which owner to stop
  // and which graph to start. They are set after frame 1 so that the victim is already running
  // when it is stopped.
  recorder.toStop = &victim;
  recorder.toSpawn = WithState(StepNode("newcomer"));
  ASSERT_TRUE(shooter.StartGraph());
  // The victim stops at once and is not evaluated again; the newcomer's first evaluation is the next frame.
  EXPECT_EQ(StepFrame(), (Journal{"2 meddle:execute", "2 victim:stop", "2 meddle:spawned"}));
  EXPECT_FALSE(victim.running());
  EXPECT_EQ(StepFrame(), Journal{"3 newcomer:execute"});
  EXPECT_EQ(StepFrame(), Journal{"4 newcomer:update"});
  // Started again from outside, the victim begins afresh, in its place in the order of owners.
  ASSERT_TRUE(victim.StartGraph());
  EXPECT_EQ(StepFrame(), (Journal{"5 victim:execute", "5 newcomer:update"}));
}

TEST_F(GraphOwnerTest, ARoutineBegunByATaskRunsOnTheSharedRunnerAndOutlivesTheTaskAndTheGraph) {
  auto& owner = MakeOwner(WithState(R"({"type": "Selector", "children": [)" +
                                    Guarded(StateIs(0), R"({"type": "Action", "task": "Pulse",
                                      "params": {"Frames": 4}})") +
                                    "]}"));
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 pulse:execute", "1 beat"}}, {1, {"2 pulse:stop", "2 beat"}}});
  // Four beats were asked for. Two came above, the second after the task had been interrupted;
  // frames 3 and 4 bring the others although the graph is stopped and its object destroyed, and
  // frame 5 is silent.
  owner.StopGraph();
  engine::Destroy(owner.object());
  EXPECT_EQ(StepFrame(), Journal{"3 beat"});
  EXPECT_EQ(StepFrame(), Journal{"4 beat"});
  EXPECT_EQ(StepFrame(), Journal{});
}

TEST_F(GraphOwnerTest, ATaskThatStopsItsOwnGraphEndsTheTickAndIsStoppedAfterItsStep) {
  engine::Object& o = engine::CreateObject("npc");
  o.AddComponent<test::Recorder>().journal = &j;
  auto& owner = o.AddComponent<engine::graph::GraphOwner>();
  owner.Load(nlohmann::json::parse(WithState(R"({"type": "Parallel", "children": [)" + StepNode("A") +
                                             R"(, {"type": "Action", "task": "StopOwnGraph"}, )" +
                                             StepNode("B") + "]}")),
             "test.json");
  // StopOwnGraph sits between the two Steps: A has already begun and must be stopped, while B
  // comes after the stop and must not begin. The stopping task writes no line of its own.
  ASSERT_TRUE(owner.StartGraph());
  EXPECT_EQ(StepFrame(), (Journal{"1 A:execute", "1 A:stop"}));  // B never begins
  EXPECT_FALSE(owner.running());
  EXPECT_EQ(StepFrame(), Journal{});
}

TEST_F(GraphOwnerTest, GraphsRunInTheOrderTheirOwnersWereCreated) {
  auto& first = MakeOwner(WithState(StepNode("first")), "a");
  auto& second = MakeOwner(WithState(StepNode("second")), "b");
  // Started in the reverse of creation order, so the expected lines cannot come from the order of
  // starting.
  ASSERT_TRUE(second.StartGraph());
  ASSERT_TRUE(first.StartGraph());
  EXPECT_EQ(StepFrame(), (Journal{"1 first:execute", "1 second:execute"}));
}

TEST_F(GraphOwnerTest, ParametersFallBackToTheNamedGlobalBlackboard) {
  engine::Object& root = engine::CreateObject("Game");
  auto& board = root.AddComponent<engine::graph::Blackboard>();
  // The variable and the board's name must both be in place before the graph loads, since loading
  // looks up the board and fails on a variable it cannot find.
  board.variables().Add("CurrentGameState", engine::graph::VarType::Int);
  board.SetName("Game");
  ASSERT_EQ(&board, engine::Frame().Service<engine::graph::GlobalBlackboards>().Find("Game"));

  engine::Object& o = engine::CreateObject("flow");
  o.AddComponent<test::Recorder>().journal = &j;
  auto& owner = o.AddComponent<engine::graph::GraphOwner>();
  owner.globalBlackboard = "Game";
  // The graph declares no variables of its own, so CurrentGameState can only be found on the
  // global board.
  owner.Load(nlohmann::json::parse(R"({"root": {"type": "Selector", "children": [
      {"guard": {"type": "Condition", "task": "IsEqual", "params": {"Var": {"var": "CurrentGameState"}, "Need": 1}},
       "type": "Action", "task": "Write", "params": {"Name": "load", "Var": {"var": "CurrentGameState"}, "Value": 2,
                                                     "End": true}},
      {"guard": {"type": "Condition", "task": "IsEqual", "params": {"Var": {"var": "CurrentGameState"}, "Need": 2}},
       "type": "Action", "task": "Step", "params": {"Name": "level"}}]}})"),
             "flow.json");
  ASSERT_TRUE(owner.StartGraph());
  // The variable starts at 0, which neither guard accepts.
  EXPECT_EQ(StepFrame(), Journal{});
  ASSERT_TRUE(board.variables().Set("CurrentGameState", 1));
  // Write sets the variable to 2 and ends successfully, which finishes the Selector for this
  // evaluation. The level branch therefore begins only in frame 3, when the tree starts over and
  // the second guard holds.
  EXPECT_EQ(StepFrame(), (Journal{"2 load:wrote", "2 load:after", "2 load:stop"}));
  EXPECT_EQ(board.variables().Get<int>("CurrentGameState"), 2);
  EXPECT_EQ(StepFrame(), Journal{"3 level:execute"});
}

TEST_F(GraphOwnerTest, SceneFilesHoldOwnersAndBlackboardsAndTheGraphLoadsWhenStarted) {
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture cap;
  // The scene names its graph by a relative path, which is resolved against this root. The
  // component types must also be registered before Populate meets them in the JSON.
  loop.context().assets.SetRoot(HC_FIXTURES_DIR);
  engine::graph::RegisterGraphComponents(loop.context().Service<engine::io::SceneLoader>().registry());
  engine::Scene& scene = loop.scenes().CreateScene("Authored");
  loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(R"({"objects": [
      {"name": "Board", "components": [{"type": "Blackboard", "name": "Game",
                                        "variables": {"Mode": {"type": "int", "value": 1}}}]},
      {"name": "Flow", "components": [{"type": "GraphOwner", "graph": "graph/mode_dispatch.json",
                                       "globalBlackboard": "Game", "startOnEnable": true}]}]})"),
                                                             "authored.json");
  engine::Object& flow = *scene.Find("Flow");
  // The owner was enabled during Populate and has already failed to start. Adding the agent now
  // does not make it try again, so the test starts it by hand further down.
  flow.AddComponent<test::Recorder>().journal = &j;
  auto& owner = *flow.GetComponent<engine::graph::GraphOwner>();
  EXPECT_FALSE(owner.running()) << "its agent was not there yet when it was enabled";
  EXPECT_TRUE(
      cap.Contains(engine::log::Level::Error, std::string(HC_FIXTURES_DIR) +
                                                  "/graph/mode_dispatch.json: /root/children/0: task 'Step' "
                                                  "needs a test::Recorder on object 'Flow'"));
  engine::log::SetConsoleEnabled(true);
  ASSERT_TRUE(owner.StartGraph());
  EXPECT_EQ(StepFrame(), Journal{"1 one:execute"});
  auto* board = engine::Frame().Service<engine::graph::GlobalBlackboards>().Find("Game");
  // The null check comes first, so a board that was not registered fails the assertion instead of
  // being dereferenced.
  ASSERT_TRUE(board && board->variables().Set("Mode", 2));
  EXPECT_EQ(StepFrame(), (Journal{"2 one:stop", "2 two:execute"}));
}

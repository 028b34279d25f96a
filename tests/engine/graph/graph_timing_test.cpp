// When a graph sees a write, when a task begins again after its branch was interrupted, and when its
// OnStop runs.
#include <algorithm>

#include "tests/engine/graph/graph_fixture.h"

using test::Guarded;
using test::Journal;
using test::StateIs;
using test::StepNode;
using test::WithState;

namespace {

// Pins down the frame, and the place within it, at which a graph reacts to a changed variable or
// an ended task. Guards are checked when the graph is evaluated, once per frame, so a write made
// between frames or by a task waits for the next evaluation. Ending a task has two timings: a task
// that ends itself finishes its current step first, while one ended from outside stops during the
// call. Either way the stop must come exactly once per run.
struct GraphTiming : test::GraphFixture {};

}  // namespace

TEST_F(GraphTiming, AWriteByATaskIsSeenAtTheNextEvaluationAfterTheWritersRemainingSteps) {
  auto& owner = MakeOwner(WithState(R"({"type": "Selector", "children": [)" +
                                    Guarded(StateIs(0), R"({"type": "Action", "task": "Write",
                                      "params": {"Name": "A", "Var": {"var": "State"}, "Value": 1}})") +
                                    ", " + Guarded(StateIs(1), StepNode("B")) + "]}"));
  ASSERT_TRUE(owner.StartGraph());
  // A sets State to 1 in frame 1 and still finishes its execute. Its guard is checked again only
  // in frame 2, where A stops and B begins in the same evaluation.
  Play(owner, {{-1, {"1 A:wrote", "1 A:after"}}, {-1, {"2 A:stop", "2 B:execute"}}, {-1, {"3 B:update"}}});
}

TEST_F(GraphTiming,
       AnOutsideWriteIsSeenAtTheNextEvaluationAndAnInterruptedTaskBeginsAfreshWhenItsGuardHoldsAgain) {
  auto& owner = MakeOwner(
      WithState(R"({"type": "Selector", "children": [)" + Guarded(StateIs(1), StepNode("A")) + "]}"));
  ASSERT_TRUE(owner.StartGraph());
  // State stays 0 through frame 5, so nothing runs. Writing 1 before frame 6 brings a new execute
  // and not a continued update.
  Play(owner, {{-1, {}},
               {1, {"2 A:execute"}},
               {-1, {"3 A:update"}},
               {0, {"4 A:stop"}},
               {-1, {}},
               {1, {"6 A:execute"}},
               {-1, {"7 A:update"}}});
}

TEST_F(GraphTiming, AWriteInAComponentsUpdateIsSeenByTheGraphsOfTheSameFrame) {
  struct Writer : engine::Component {
    engine::graph::GraphOwner* owner = nullptr;
    void Update() override {
      // Component updates come before the graphs in a frame, so a write made in frame 2 opens the
      // guard in frame 2, even though the writer was created after the owner.
      if (engine::Frame().time.frameCount == 2) {
        EXPECT_TRUE(owner->variables().Set("State", 1));
      }
    }
  };
  auto& owner = MakeOwner(
      WithState(R"({"type": "Selector", "children": [)" + Guarded(StateIs(1), StepNode("A")) + "]}"));
  engine::CreateObject("writer").AddComponent<Writer>().owner = &owner;
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {}}, {-1, {"2 A:execute"}}});
}

namespace {

struct StopCase {
  int updates;  // the task ends in this update (0: in its execute; -1: never)
  std::vector<test::GraphFixture::FrameCase> frames;
};
// Serves as the test name suffix, where GoogleTest takes only letters, digits and underscores, so
// -1 has to be put in words. The names must also differ from case to case.
std::string Name(const StopCase& c) {
  if (c.updates < 0) return "never_ends";
  if (c.updates == 0) return "ends_in_its_execute";
  return "ends_in_update_" + std::to_string(c.updates);
}
void PrintTo(const StopCase& c, std::ostream* os) { *os << Name(c); }
struct GraphStopTiming : test::GraphFixture, ::testing::WithParamInterface<StopCase> {};

}  // namespace

TEST_P(GraphStopTiming, OnStopRunsOnceEachRunWhetherTheTaskEndsItselfOrIsInterrupted) {
  auto& owner = MakeOwner(WithState(R"({"type": "Selector", "children": [)" +
                                    Guarded(StateIs(1), StepNode("A", GetParam().updates)) + "]}"));
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, GetParam().frames);
}

// With 2 updates, A executes in frame 1, updates in frames 2 and 3 and stops in frame 3. Writing 0
// before frame 4 must then bring no second stop.
INSTANTIATE_TEST_SUITE_P(
    Runs, GraphStopTiming,
    ::testing::Values(
        // Ending in execute: stopped in that evaluation, begun again at the next while the branch holds.
        StopCase{0, {{1, {"1 A:execute", "1 A:stop"}}, {-1, {"2 A:execute", "2 A:stop"}}, {0, {}}}},
        StopCase{2, {{1, {"1 A:execute"}}, {-1, {"2 A:update"}}, {-1, {"3 A:update", "3 A:stop"}}, {0, {}}}},
        StopCase{-1, {{1, {"1 A:execute"}}, {-1, {"2 A:update"}}, {0, {"3 A:stop"}}, {-1, {}}}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return Name(info.param); });

TEST_F(GraphTiming, AnActionEndedFromOutsideStopsAtOnceAndTheGraphMovesOnAtItsNextEvaluation) {
  auto& owner = MakeOwner(WithState(
      R"({"type": "Sequence", "children": [{"type": "Action", "task": "Hold"}, )" + StepNode("B") + "]}"));
  auto& recorder = *owner.object().GetComponent<test::Recorder>();
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 hold:execute"}}});
  // Called between frames, so the stop still carries frame number 1, while the Sequence moves on
  // to B only in frame 2.
  recorder.held->EndAction(true);
  EXPECT_EQ(j.back(), "1 hold:stop");
  recorder.held->EndAction(true);  // not running any more: ignored
  Play(owner, {{-1, {"2 B:execute"}}});
  // Play compares only lines written while a frame is stepped, so a second stop written between
  // frames would escape it. Counting over the whole journal catches that.
  EXPECT_EQ(std::count(j.begin(), j.end(), "1 hold:stop"), 1);
}

TEST_F(GraphTiming, AnEndArrivingAfterTheGraphInterruptedTheTaskChangesNothing) {
  auto& owner = MakeOwner(WithState(R"({"type": "Selector", "children": [)" +
                                    Guarded(StateIs(0), R"({"type": "Action", "task": "Hold"})") + ", " +
                                    Guarded(StateIs(1), StepNode("B")) + "]}"));
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 hold:execute"}}, {1, {"2 hold:stop", "2 B:execute"}}});
  // Hold was stopped in frame 2 and B is running, so this end must neither stop B nor make the
  // Selector choose again: frame 3 is a plain update.
  owner.object().GetComponent<test::Recorder>()->held->EndAction(true);  // a late load callback
  Play(owner, {{-1, {"3 B:update"}}});
}

TEST_F(GraphTiming, ATaskEndingItselfIsStoppedOnlyAfterTheRestOfItsStep) {
  auto& owner = MakeOwner(WithState(R"({"type": "Sequence", "children": [{"type": "Action", "task": "Write",
      "params": {"Name": "A", "Var": {"var": "State"}, "Value": 1, "End": true}}, )" +
                                    StepNode("B") + "]}"));
  ASSERT_TRUE(owner.StartGraph());
  // Write ends itself before its last line, yet the stop waits until that line is written. The
  // Sequence then begins B in the same evaluation, unlike after an end from outside.
  Play(owner, {{-1, {"1 A:wrote", "1 A:after", "1 A:stop", "1 B:execute"}}});
}

// A graph whose last evaluation changed nothing repeats only its checks and running actions; these
// tests hold it to the full evaluation's answers.
#include <gtest/gtest.h>

#include "tests/engine/graph/graph_fixture.h"

namespace {

// Counts its checks; answers from the agent's `open` flag, which no variable holds.
struct DoorOpen : engine::graph::ConditionTask<test::Recorder> {
  static inline int asked = 0;
  static inline bool open = true;
  bool OnCheck() override {
    ++asked;
    return open;
  }
};

// Counts its checks; answers from its parameter alone, and says so.
struct StateCounted : engine::graph::ConditionTask<> {
  static inline int asked = 0;
  engine::graph::BBParameter<int> Var;
  void Fields(engine::graph::TaskFields& f) override { f.Param("Var", Var); }
  bool AnswersFromParameters() const override { return true; }
  bool OnCheck() override {
    ++asked;
    return Var.value() == 0;
  }
};

struct GraphTrace : test::GraphFixture {
  GraphTrace() {
    auto& tasks = loop.context().Service<engine::graph::TaskRegistry>();
    tasks.Register<DoorOpen>("DoorOpen");
    tasks.Register<StateCounted>("StateCounted");
    DoorOpen::asked = StateCounted::asked = 0;
    DoorOpen::open = true;
  }
};

constexpr const char* kDoor = R"({"type": "Condition", "task": "DoorOpen"})";
constexpr const char* kCounted =
    R"({"type": "Condition", "task": "StateCounted", "params": {"Var": {"var": "State"}}})";

}  // namespace

// A guard over something no variable holds is asked every evaluation: when it turns, the running task
// stops in that very evaluation and the next branch begins, however long the path had repeated.
TEST_F(GraphTrace, AGuardOverTheAgentIsAskedEveryEvaluation) {
  auto& owner = MakeOwner(test::WithState(R"({"type": "Selector", "children": [)" +
                                          test::Guarded(kDoor, test::StepNode("A")) + ", " +
                                          test::StepNode("B") + "]}"));
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 A:execute"}}, {-1, {"2 A:update"}}, {-1, {"3 A:update"}}, {-1, {"4 A:update"}}});
  EXPECT_EQ(DoorOpen::asked, 4);
  DoorOpen::open = false;
  Play(owner, {{-1, {"5 A:stop", "5 B:execute"}}, {-1, {"6 B:update"}}});
}

// A check that answers from its parameters alone is not asked again until a variable it reads is
// written, then at once, even when the written value is the same.
TEST_F(GraphTrace, ACheckFromParametersIsAskedAgainOnlyAfterAWrite) {
  auto& owner = MakeOwner(test::WithState(R"({"type": "Selector", "children": [)" +
                                          test::Guarded(kCounted, test::StepNode("A")) + ", " +
                                          test::StepNode("B") + "]}"));
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 A:execute"}}, {-1, {"2 A:update"}}, {-1, {"3 A:update"}}, {-1, {"4 A:update"}}});
  EXPECT_EQ(StateCounted::asked, 2) << "the first two evaluations, then the path repeats";
  Play(owner, {{0, {"5 A:update"}}});
  EXPECT_EQ(StateCounted::asked, 3);
  Play(owner, {{1, {"6 A:stop", "6 B:execute"}}});
}

// An action ended from outside between two repeated evaluations finishes at the next one, exactly as in
// a full evaluation: the sequence moves on to its next step there.
TEST_F(GraphTrace, AnActionEndedFromOutsideAfterTheFirstFramesStillMovesTheTreeOn) {
  auto& owner = MakeOwner(test::WithState(
      R"({"type": "Sequence", "children": [{"type": "Parallel", "policy": "any", "children": [{"type": "Action", "task": "Hold"}, )" +
      test::StepNode("A") + "]}, " + test::StepNode("B") + "]}"));
  auto& recorder = *owner.object().GetComponent<test::Recorder>();
  ASSERT_TRUE(owner.StartGraph());
  Play(owner, {{-1, {"1 hold:execute", "1 A:execute"}}, {-1, {"2 A:update"}}, {-1, {"3 A:update"}}});
  recorder.held->EndAction(true);
  Play(owner, {{-1, {"4 A:stop", "4 B:execute"}}, {-1, {"5 B:update"}}});
}

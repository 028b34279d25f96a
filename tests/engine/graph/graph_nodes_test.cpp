// What each node kind runs, frame by frame.
#include "tests/case_name.h"
#include "tests/engine/graph/graph_fixture.h"

using test::Guarded;
using test::StateIs;
using test::StepNode;
using test::WithState;

namespace {

// Runs one small graph for each rule and compares the journal of every frame with an expected
// list. A case holds the root node's JSON and its frames; the test wraps the root with the int
// variable State, starts the graph and hands the frames to Play, which steps the loop once per
// entry. Journal lines begin with the frame number, so they fix both the moment and the order of
// each call. A Step task ends in the update whose count it is given, in its execute for 0, and
// never by itself for -1.
struct NodeCase {
  const char* what;
  std::string root;
  std::vector<test::GraphFixture::FrameCase> frames;
};
// GoogleTest finds this by argument-dependent lookup and prints the description where it would
// otherwise dump the bytes of the struct.
void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.what; }
// GoogleTest builds a new fixture for each case, loop included, so frame numbers begin at 1 every
// time.
struct GraphNodes : test::GraphFixture, ::testing::WithParamInterface<NodeCase> {};

// The extra text is spliced in before the children key, so it must be empty or hold complete
// fields ending in a comma, such as "policy": "any", with the comma included.
std::string Children(const std::string& type, const std::vector<std::string>& children,
                     const std::string& extra = "") {
  std::string out = R"({"type": ")" + type + R"(", )" + extra + R"("children": [)";
  for (size_t i = 0; i < children.size(); ++i) out += (i ? ", " : "") + children[i];
  return out + "]}";
}
// Does the same for nodes with a single child: Repeat with "times": 2, as extra gives {"type":
// "Repeat", "times": 2, "child": ...}.
std::string Decorate(const std::string& type, const std::string& child, const std::string& extra = "") {
  return R"({"type": ")" + type + R"(", )" + extra + R"("child": )" + child + "}";
}

}  // namespace

TEST_P(GraphNodes, RunFrameByFrame) {
  // Mismatches are reported from inside the fixture's Play, so the trace adds which case they
  // belong to.
  SCOPED_TRACE(GetParam().what);
  auto& owner = MakeOwner(WithState(GetParam().root));
  ASSERT_TRUE(owner.StartGraph());
  // Neither loading nor starting steps a frame, so the first entry of the list is frame 1 and the
  // position in the list gives the number to expect.
  Play(owner, GetParam().frames);
}

// A state of -1 leaves State alone; other values are written before the frame. In the nesting case
// State is 0 at first, so the guarded Sequence is passed over and the Parallel begins: C ends in
// its execute, D follows in the same evaluation, and E begins beside them. Writing 1 breaks the
// Parallel's guard, so D and E stop, and the Selector chooses again at once: A runs and ends, then
// B begins. In the parallel any case, Shoot ends in its second update, frame 3, after Aim's
// update, so Aim is stopped last.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GraphNodes,
    ::testing::Values(
        NodeCase{"sequence: one child after the other, the next in the evaluation the previous ends",
                 Children("Sequence", {StepNode("A", 1), StepNode("B", 0), StepNode("C")}),
                 {{-1, {"1 A:execute"}},
                  {-1, {"2 A:update", "2 A:stop", "2 B:execute", "2 B:stop", "2 C:execute"}},
                  {-1, {"3 C:update"}}}},
        NodeCase{"sequence: fails at the first failure; the finished tree begins again next evaluation",
                 Children("Sequence", {StepNode("A", 0, false), StepNode("B")}),
                 {{-1, {"1 A:execute", "1 A:stop"}}, {-1, {"2 A:execute", "2 A:stop"}}}},
        NodeCase{"sequence: a running child whose guard fails is interrupted and fails it",
                 Children("Sequence", {Guarded(StateIs(0), StepNode("A")), StepNode("B")}),
                 {{-1, {"1 A:execute"}}, {1, {"2 A:stop"}}, {-1, {}}}},
        NodeCase{"selector: tries the next child after a failure",
                 Children("Selector", {StepNode("A", 0, false), StepNode("B")}),
                 {{-1, {"1 A:execute", "1 A:stop", "1 B:execute"}}, {-1, {"2 B:update"}}}},
        NodeCase{
            "selector: chooses again from its first child when the running child's guard fails",
            Children("Selector", {Guarded(StateIs(1), StepNode("A")), Guarded(StateIs(0), StepNode("B"))}),
            {{-1, {"1 B:execute"}}, {1, {"2 B:stop", "2 A:execute"}}, {-1, {"3 A:update"}}}},
        NodeCase{
            "selector: nothing runs while no guard holds",
            Children("Selector", {Guarded(StateIs(1), StepNode("A")), Guarded(StateIs(2), StepNode("B"))}),
            {{-1, {}}, {-1, {}}, {2, {"3 B:execute"}}}},
        NodeCase{"parallel any: finishes with the first child to end and interrupts the others",
                 Children("Parallel", {StepNode("Aim"), StepNode("Shoot", 2)}, R"("policy": "any", )"),
                 {{-1, {"1 Aim:execute", "1 Shoot:execute"}},
                  {-1, {"2 Aim:update", "2 Shoot:update"}},
                  {-1, {"3 Aim:update", "3 Shoot:update", "3 Shoot:stop", "3 Aim:stop"}},
                  {-1, {"4 Aim:execute", "4 Shoot:execute"}}}},
        NodeCase{"parallel all: succeeds once every child has, finished ones wait",
                 Children("Parallel", {StepNode("A", 1), StepNode("B", 2)}),
                 {{-1, {"1 A:execute", "1 B:execute"}},
                  {-1, {"2 A:update", "2 A:stop", "2 B:update"}},
                  {-1, {"3 B:update", "3 B:stop"}},
                  {-1, {"4 A:execute", "4 B:execute"}}}},
        NodeCase{"parallel all: fails at the first failure and interrupts the others",
                 Children("Parallel", {StepNode("A"), StepNode("B", 1, false)}),
                 {{-1, {"1 A:execute", "1 B:execute"}},
                  {-1, {"2 A:update", "2 B:update", "2 B:stop", "2 A:stop"}}}},
        NodeCase{"parallel: a child whose guard fails is interrupted and counts as failed",
                 Children("Parallel", {StepNode("A"), Guarded(StateIs(0), StepNode("B"))}),
                 {{-1, {"1 A:execute", "1 B:execute"}}, {1, {"2 A:update", "2 B:stop", "2 A:stop"}}}},
        NodeCase{
            "repeat: one run of its child per evaluation, then finishes",
            Children("Sequence", {Decorate("Repeat", StepNode("A", 0), R"("times": 2, )"), StepNode("B")}),
            {{-1, {"1 A:execute", "1 A:stop"}}, {-1, {"2 A:execute", "2 A:stop", "2 B:execute"}}}},
        NodeCase{"repeat without a count: forever",
                 Decorate("Repeat", StepNode("A", 1)),
                 {{-1, {"1 A:execute"}}, {-1, {"2 A:update", "2 A:stop"}}, {-1, {"3 A:execute"}}}},
        NodeCase{"invert: a failure lets the sequence go on",
                 Children("Sequence", {Decorate("Invert", StepNode("A", 0, false)), StepNode("B")}),
                 {{-1, {"1 A:execute", "1 A:stop", "1 B:execute"}}}},
        NodeCase{
            "interrupt: its condition stops the running child and keeps it from beginning",
            Decorate("Interrupt", StepNode("A"), R"("condition": )" + StateIs(1) + ", "),
            {{-1, {"1 A:execute"}}, {-1, {"2 A:update"}}, {1, {"3 A:stop"}}, {-1, {}}, {0, {"5 A:execute"}}}},
        NodeCase{"nesting: each composite finds its next child past the whole subtree of the one before",
                 Children("Selector",
                          {Guarded(StateIs(1), Children("Sequence", {StepNode("A", 0), StepNode("B")})),
                           Guarded(StateIs(0), Children("Parallel", {Children("Sequence", {StepNode("C", 0),
                                                                                           StepNode("D")}),
                                                                     Decorate("Invert", StepNode("E"))}))}),
                 {{-1, {"1 C:execute", "1 C:stop", "1 D:execute", "1 E:execute"}},
                  {1, {"2 D:stop", "2 E:stop", "2 A:execute", "2 A:stop", "2 B:execute"}}}},
        NodeCase{"guard: an Invert of a condition",
                 Children("Selector", {Guarded(Decorate("Invert", StateIs(0)), StepNode("A"))}),
                 {{-1, {}}, {3, {"2 A:execute"}}}}),
    [](const ::testing::TestParamInfo<NodeCase>& info) { return test::CaseName(info.param.what); });

// A bad graph fails to load with an error naming the file and the JSON path of the node.
#include "engine/graph/graph_loader.h"
#include "engine/graph/graph_owner.h"
#include "engine/io/load_error.h"
#include "tests/engine/graph/graph_fixture.h"

namespace {

// Feeds faulty graphs to the loader and compares the whole error text, so both the wording and the
// JSON path are fixed here. The table test builds graphs straight from JSON through ErrorOf, while
// the other tests go through an owner, once with a fixture file and once with a blackboard name
// that nothing has registered. The fixture fills the task registry first, so an error about Step
// or IsEqual comes from how the task is used and not from its name.
struct GraphLoadErrors : test::GraphFixture {
  // The error of loading `text` as "flow.json", or "" when it loads.
  std::string ErrorOf(const std::string& text) {
    try {
      // The built graph is dropped, since only the error matters. Text that is not valid JSON
      // raises nlohmann's own exception, which the catch below does not take, so a typo in a case
      // fails the test instead of looking like a load error.
      engine::graph::BuildGraph(nlohmann::json::parse(text), "flow.json",
                                loop.context().Service<engine::graph::TaskRegistry>());
    } catch (const engine::io::LoadError& e) {
      return e.what();
    }
    // No expected message is empty, so a graph that loads by mistake fails its case.
    return "";
  }
};

}  // namespace

TEST_F(GraphLoadErrors, NameTheFileAndTheNode) {
  struct Case {
    const char* json;
    const char* message;
  };
  // A path is made of object keys and child indices counted from 0, and ends at the field at
  // fault. When a field is absent it names the object that lacks it, as with the missing root,
  // reported at /. The Loop case also has an empty child, but the unknown type is what gets
  // reported.
  const Case cases[] = {
      {R"({"root": {"type": "Sequence", "children": [{"type": "Action", "task": "Teleport"}]}})",
       "flow.json: /root/children/0/task: unknown task 'Teleport'"},
      {R"({"root": {"type": "Sequence", "children": [{"type": "Loop", "child": {}}]}})",
       "flow.json: /root/children/0/type: unknown node type 'Loop'"},
      {R"({"root": {"type": "Condition", "task": "IsEqual", "params": {"Var": {"var": "Stat"}}}})",
       "flow.json: /root/params/Var: unknown variable 'Stat'"},
      {R"({"variables": {"Flag": {"type": "bool"}},
           "root": {"type": "Condition", "task": "IsEqual", "params": {"Var": {"var": "Flag"}}}})",
       "flow.json: /root/params/Var: variable 'Flag' holds bool, the parameter needs int"},
      {R"({"root": {"type": "Condition", "task": "IsEqual", "params": {"Need": "one"}}})",
       "flow.json: /root/params/Need: expected a whole number"},
      {R"({"root": {"type": "Condition", "task": "IsEqual", "params": {"Nede": 1}}})",
       "flow.json: /root/params/Nede: task 'IsEqual' has no parameter 'Nede'"},
      {R"({"variables": {"S": {"type": "int"}},
           "root": {"type": "Condition", "task": "IsEqual", "params": {"Need": {"var": "S"}}}})",
       "flow.json: /root/params/Need: takes a value set in the graph, not a variable"},
      {R"({"root": {"type": "Action", "task": "IsEqual"}})",
       "flow.json: /root/task: 'IsEqual' is a condition task"},
      {R"({"root": {"type": "Condition", "task": "Step"}})",
       "flow.json: /root/task: 'Step' is an action task"},
      {R"({"root": {"type": "Invert", "child": {"guard": {"type": "Condition", "task": "IsTrue"},
                                              "type": "Action", "task": "Step"}}})",
       "flow.json: /root/child/guard: a guard works only on a child of a Sequence, Selector or Parallel"},
      {R"({"root": {"type": "Selector", "children": [{"guard": {"type": "Action", "task": "Step"},
                                                       "type": "Action", "task": "Step"}]}})",
       "flow.json: /root/children/0/guard/type: expected a Condition (or an Invert of one), not 'Action'"},
      {R"({"root": {"type": "Parallel", "policy": "most", "children": []}})",
       "flow.json: /root/policy: expected \"all\" or \"any\""},
      {R"({"root": {"type": "Repeat", "times": 0, "child": {"type": "Action", "task": "Step"}}})",
       "flow.json: /root/times: expected a count of 1 or more"},
      {R"({"root": {"type": "Sequence", "children": [{"type": "Action", "task": "Step", "speed": 2}]}})",
       "flow.json: /root/children/0/speed: unknown field"},
      {R"({"variables": {"N": {"type": "number"}}, "root": {"type": "Sequence", "children": []}})",
       "flow.json: /variables/N/type: unknown variable type 'number' (bool, int, float or string)"},
      {R"({"variables": {"N": {"type": "int", "value": true}}, "root": {"type": "Sequence", "children": []}})",
       "flow.json: /variables/N/value: expected a whole number"},
      {R"({"variables": {}})", "flow.json: /: missing field 'root'"},
  };
  // A wrong message does not end the loop, and the JSON printed with it tells which case failed.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.json), c.message) << c.json;
}

TEST_F(GraphLoadErrors, AGraphFileNamesItselfAndAnOwnerThatFailsToLoadKeepsNoGraph) {
  const std::string file = std::string(HC_FIXTURES_DIR) + "/graph/unknown_task.json";
  engine::Object& o = engine::CreateObject("npc");
  auto& owner = o.AddComponent<engine::graph::GraphOwner>();
  try {
    owner.Load(file);
    // Reached only when Load returns normally. FAIL also leaves the test, so the check after the
    // catch runs only once the load error has been caught.
    FAIL() << "loaded";
  } catch (const engine::io::LoadError& e) {
    EXPECT_EQ(std::string(e.what()), file + ": /root/children/1/task: unknown task 'Teleport'");
  }
  EXPECT_EQ(owner.graph(), nullptr);
}

TEST_F(GraphLoadErrors, AnOwnerNamingAGlobalBlackboardThatDoesNotExistFailsToLoad) {
  auto& owner = engine::CreateObject("npc").AddComponent<engine::graph::GraphOwner>();
  // Set before Load, which is where the name is looked up. The graph itself is valid, an empty
  // Sequence being allowed, so the blackboard is the only reason left to throw.
  owner.globalBlackboard = "Nowhere";
  EXPECT_THROW(
      owner.Load(nlohmann::json::parse(R"({"root": {"type": "Sequence", "children": []}})"), "f.json"),
      engine::io::LoadError);
}

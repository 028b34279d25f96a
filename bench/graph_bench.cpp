#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/loop.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/task_fields.h"
#include "engine/graph/task_registry.h"

namespace {

struct Body : engine::Component {
  int work = 0;
};

struct Once : engine::graph::ActionTask<Body> {
  void OnExecute() override {
    ++agent().work;
    EndAction(true);
  }
};
struct Spin : engine::graph::ActionTask<Body> {
  void OnUpdate() override { ++agent().work; }
};
struct IsState : engine::graph::ConditionTask<> {
  engine::graph::BBParameter<int> State;
  int Need = 0;
  void Fields(engine::graph::TaskFields& f) override {
    f.Param("State", State);
    f.Value("Need", Need);
  }
  bool OnCheck() override { return State.value() == Need; }
  bool AnswersFromParameters() const override { return true; }
};

std::string Cond(int need) {
  return R"({"type": "Condition", "task": "IsState", "params": {"State": {"var": "State"}, "Need": )" +
         std::to_string(need) + "}}";
}

// 30 nodes: Interrupt (+ its condition) over a Selector of four guarded branches, each a Sequence of a
// task that ends at once and a Parallel of never-ending tasks (three, two in the last branch).
std::string ThirtyNodeGraph() {
  const std::string spin = R"({"type": "Action", "task": "Spin"})";
  std::string branches;
  for (int i = 0; i < 4; ++i) {
    std::string spins = spin + ", " + spin + (i < 3 ? ", " + spin : "");
    branches += (i ? ", " : "") + std::string(R"({"guard": )") + Cond(i) +
                R"(, "type": "Sequence", "children": [{"type": "Action", "task": "Once"},
                   {"type": "Parallel", "policy": "any", "children": [)" +
                spins + "]}]}";
  }
  return R"({"variables": {"State": {"type": "int", "value": 0}},
             "root": {"type": "Interrupt", "condition": )" +
         Cond(99) + R"(, "child": {"type": "Selector", "children": [)" + branches + "]}}}";
}

struct Rig {
  engine::Loop loop;
  std::vector<engine::graph::GraphOwner*> owners;
  explicit Rig(int graphs) {
    loop.scenes().CreateScene("Bench");
    auto& tasks = loop.context().Service<engine::graph::TaskRegistry>();
    tasks.Register<Once>("Once");
    tasks.Register<Spin>("Spin");
    tasks.Register<IsState>("IsState");
    const auto doc = nlohmann::json::parse(ThirtyNodeGraph());
    for (int i = 0; i < graphs; ++i) {
      engine::Object& o = engine::CreateObject("npc");
      o.AddComponent<Body>();
      auto& owner = o.AddComponent<engine::graph::GraphOwner>();
      owner.Load(doc, "bench.json");
      owner.StartGraph();
      owners.push_back(&owner);
    }
    loop.Step(0.02f);
  }
};

// The same tree written by hand, one per body: the interrupt's check, the selector's guarded branches,
// the sequence's "once" step and the parallel's never-ending steps, as plain code over the same tasks'
// work. It holds its body as game code holds a scene component across frames (a Ref) and reads its
// graph's "State" variable.
struct HandTree {
  engine::Ref<Body> body;
  const engine::graph::Variable* state;
  int running = -1;  // the branch in its parallel, or none

  void Tick() {
    Body* b = body.Get();
    const int s = state->Get<int>();
    if (s == 99) {  // the interrupt holds: everything stops
      running = -1;
      return;
    }
    if (running >= 0 && s != running) running = -1;  // the running branch's guard failed
    if (running < 0) {
      for (int i = 0; i < 4 && running < 0; ++i)
        if (s == i) {
          ++b->work;  // "Once"
          running = i;
        }
      if (running < 0) return;
    }
    const int spins = running < 3 ? 3 : 2;
    for (int i = 0; i < spins; ++i) ++b->work;  // "Spin"
  }
};

// One evaluation of all 20 graphs (the Graphs phase alone) while they hold their state: guard checks and
// the running tasks' updates.
void BM_GraphTick20x30Steady(benchmark::State& state) {
  Rig rig(20);
  for (auto _ : state) rig.loop.hooks().Run(engine::Phase::Graphs);
  // Task steps run per tick, to show the graphs do their work (20 graphs x 3 updating tasks = 60).
  int work = 0;
  for (auto* owner : rig.owners) work += owner->object().GetComponent<Body>()->work;
  state.counters["task_steps_per_tick"] =
      static_cast<double>(work) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_GraphTick20x30Steady);

std::vector<HandTree> HandTrees(Rig& rig) {
  std::vector<HandTree> trees;
  for (auto* owner : rig.owners)
    trees.push_back({owner->object().GetComponent<Body>(), owner->variables().Find("State")});
  for (HandTree& t : trees) t.Tick();
  return trees;
}

void BM_HandWrittenTick20Steady(benchmark::State& state) {
  Rig rig(20);
  std::vector<HandTree> trees = HandTrees(rig);
  for (auto _ : state) {
    for (HandTree& t : trees) t.Tick();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HandWrittenTick20Steady);

// Every tick each graph's state changes: its running branch is interrupted and another begins.
void BM_GraphTick20x30Switching(benchmark::State& state) {
  Rig rig(20);
  int s = 0;
  for (auto _ : state) {
    s = (s + 1) % 4;
    for (auto* owner : rig.owners) owner->variables().Set("State", s);
    rig.loop.hooks().Run(engine::Phase::Graphs);
  }
}
BENCHMARK(BM_GraphTick20x30Switching);

void BM_HandWrittenTick20Switching(benchmark::State& state) {
  Rig rig(20);
  std::vector<HandTree> trees = HandTrees(rig);
  int s = 0;
  for (auto _ : state) {
    s = (s + 1) % 4;
    for (auto* owner : rig.owners) owner->variables().Set("State", s);
    for (HandTree& t : trees) t.Tick();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HandWrittenTick20Switching);

}  // namespace

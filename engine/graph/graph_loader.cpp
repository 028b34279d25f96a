#include "engine/graph/graph_loader.h"

#include "engine/graph/composites.h"
#include "engine/graph/decorators.h"
#include "engine/graph/leaves.h"
#include "engine/graph/task_fields.h"
#include "engine/io/reader.h"

namespace engine::graph {

class GraphBuilder {
 public:
  GraphBuilder(Graph& graph, const TaskRegistry& tasks, std::shared_ptr<Variables> global)
      : graph_(graph), tasks_(tasks), global_(std::move(global)) {}

  void Build(const io::Reader& doc) {
    if (!doc.IsObject()) doc.Fail("expected a graph object");
    doc.Get("variables", *graph_.locals_);
    graph_.bound_.push_back(graph_.locals_);
    if (global_) graph_.bound_.push_back(global_);
    graph_.root_ = Node(doc.Child("root"), false);
    doc.FailOnUnreadKeys();
  }

 private:
  using Reader = io::Reader;

  std::unique_ptr<graph::Node> Node(const Reader& r, bool guardAllowed) {
    if (!r.IsObject()) r.Fail("expected a node object");
    if (!guardAllowed && r.Has("guard"))
      r.Child("guard").Fail("a guard works only on a child of a Sequence, Selector or Parallel");
    std::string type;
    r.Need("type", type);
    std::unique_ptr<graph::Node> node;
    if (type == "Sequence") {
      node = std::make_unique<Sequence>(Children(r));
    } else if (type == "Selector") {
      node = std::make_unique<Selector>(Children(r));
    } else if (type == "Parallel") {
      std::string policy = "all";
      r.Get("policy", policy);
      if (policy != "all" && policy != "any") r.Child("policy").Fail("expected \"all\" or \"any\"");
      node = std::make_unique<Parallel>(Children(r),
                                        policy == "all" ? Parallel::Policy::All : Parallel::Policy::Any);
    } else if (type == "Repeat") {
      int times = 0;
      r.Get("times", times);
      if (times < 0 || (r.Has("times") && times == 0)) r.Child("times").Fail("expected a count of 1 or more");
      node = std::make_unique<Repeat>(Node(r.Child("child"), false), times);
    } else if (type == "Invert") {
      node = std::make_unique<Invert>(Node(r.Child("child"), false));
    } else if (type == "Interrupt") {
      graph::Check check;
      auto condition = CheckNode(r.Child("condition"), check);
      node = std::make_unique<Interrupt>(std::move(condition), check, Node(r.Child("child"), false));
    } else if (type == "Action") {
      node = std::make_unique<ActionNode>(TaskOf<ActionTaskBase>(r, TaskKind::Action));
    } else if (type == "Condition") {
      node = std::make_unique<ConditionNode>(TaskOf<ConditionTaskBase>(r, TaskKind::Condition));
    } else {
      r.Child("type").Fail("unknown node type '" + type + "'");
    }
    r.FailOnUnreadKeys();
    node->SetEvaluation(&graph_.evaluation_);
    return node;
  }

  // Guards and Interrupt conditions answer at once: a Condition, or an Invert of one. `check` asks the
  // condition itself, with the inversions counted.
  std::unique_ptr<graph::Node> CheckNode(const Reader& r, graph::Check& check) {
    if (!r.IsObject()) r.Fail("expected a node object");
    std::string type;
    r.Need("type", type);
    if (type == "Invert") {
      auto node = std::make_unique<Invert>(CheckNode(r.Child("child"), check));
      check.inverted = !check.inverted;
      r.FailOnUnreadKeys();
      node->SetEvaluation(&graph_.evaluation_);
      return node;
    }
    if (type != "Condition")
      r.Child("type").Fail("expected a Condition (or an Invert of one), not '" + type + "'");
    std::unique_ptr<graph::Node> node = Node(r, false);
    check.condition = static_cast<ConditionNode*>(node.get());
    return node;
  }

  std::vector<GuardedChild> Children(const Reader& r) {
    Reader list = r.Child("children");
    if (!list.IsArray()) list.Fail("expected an array of nodes");
    std::vector<GuardedChild> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      Reader c = list.At(i);
      if (!c.IsObject()) c.Fail("expected a node object");
      GuardedChild child;
      if (c.Has("guard")) child.guard = CheckNode(c.Child("guard"), child.check);
      child.node = Node(c, true);
      out.push_back(std::move(child));
    }
    return out;
  }

  template <class Base>
  std::unique_ptr<Base> TaskOf(const Reader& r, TaskKind kind) {
    std::string name;
    r.Need("task", name);
    const TaskRegistry::Entry* entry = tasks_.Find(name);
    if (!entry) r.Child("task").Fail("unknown task '" + name + "'");
    if (entry->kind != kind)
      r.Child("task").Fail("'" + name + "' is " +
                           (entry->kind == TaskKind::Action ? "an action" : "a condition") + " task");
    std::unique_ptr<Task> task = entry->make();
    auto find = [this](std::string_view var) -> Variable* {
      if (Variable* v = graph_.locals_->Find(var)) return v;
      return global_ ? global_->Find(var) : nullptr;
    };
    if (r.Has("params")) {
      Reader params = r.Child("params");
      if (!params.IsObject()) params.Fail("expected an object of parameters");
      TaskFields fields(&params, find, task.get());
      task->Fields(fields);
      fields.FailOnUnknown(name);
    } else {
      TaskFields fields(nullptr, find, task.get());
      task->Fields(fields);
    }
    graph_.tasks_.push_back({task.get(), r.Where(), name});
    return std::unique_ptr<Base>(static_cast<Base*>(task.release()));
  }

  Graph& graph_;
  const TaskRegistry& tasks_;
  std::shared_ptr<Variables> global_;
};

std::unique_ptr<Graph> BuildGraph(const nlohmann::json& doc, const std::string& file,
                                  const TaskRegistry& tasks, std::shared_ptr<Variables> global) {
  auto graph = std::make_unique<Graph>(file);
  io::Reader r(doc, file);
  GraphBuilder(*graph, tasks, std::move(global)).Build(r);
  return graph;
}

}  // namespace engine::graph

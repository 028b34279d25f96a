/*
 * Turns a parsed graph document into a Graph. Build loads the local variables, then Node descends
 * from the root, appending one record per node, with Children handling the lists of composites.
 * Guards and Interrupt conditions get no record: CheckOf folds them into a Check inside a node.
 * TaskOf creates the task behind each action or condition and binds its parameters, which is why
 * the variables must be loaded first. Each level rejects keys that nothing read, so a misspelt
 * field is an error.
 */
#include "engine/graph/graph_loader.h"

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
    // Locals come first and the global set, when given, second.
    graph_.bound_.push_back(graph_.locals_);
    if (global_) graph_.bound_.push_back(global_);
    // The root has no composite above it to check a guard, so it may not carry one.
    Node(doc.Child("root"), false);
    doc.FailOnUnreadKeys();
  }

 private:
  using Reader = io::Reader;

  static void NoGuard(const Reader& r) {
    if (r.Has("guard"))
      r.Child("guard").Fail("a guard works only on a child of a Sequence, Selector or Parallel");
  }

  // Appends the node's record and then its subtree's (pre-order); returns the node's index.
  uint32_t Node(const Reader& r, bool guardAllowed) {
    if (!r.IsObject()) r.Fail("expected a node object");
    if (!guardAllowed) NoGuard(r);
    std::string type;
    r.Need("type", type);
    std::vector<graph::Node>& nodes = graph_.nodes_;
    // An index stays valid when the array reallocates, where a reference to the record would not.
    const auto at = static_cast<uint32_t>(nodes.size());
    nodes.emplace_back();
    graph::Node node;  // stored once its subtree is built: building grows the array
    if (type == "Sequence") {
      node.kind = NodeKind::Sequence;
      Children(r);
    } else if (type == "Selector") {
      node.kind = NodeKind::Selector;
      Children(r);
    } else if (type == "Parallel") {
      std::string policy = "all";
      r.Get("policy", policy);
      if (policy != "all" && policy != "any") r.Child("policy").Fail("expected \"all\" or \"any\"");
      node.kind = NodeKind::Parallel;
      node.any = policy == "any";
      Children(r);
    } else if (type == "Repeat") {
      int times = 0;
      r.Get("times", times);
      // An absent "times" leaves 0, which means forever; a written 0 is refused, so endless
      // repetition cannot be asked for by number.
      if (times < 0 || (r.Has("times") && times == 0)) r.Child("times").Fail("expected a count of 1 or more");
      node.kind = NodeKind::Repeat;
      node.times = times;
      Node(r.Child("child"), false);
    } else if (type == "Invert") {
      node.kind = NodeKind::Invert;
      Node(r.Child("child"), false);
    } else if (type == "Interrupt") {
      node.kind = NodeKind::Interrupt;
      CheckOf(r.Child("condition"), node.condition);
      Node(r.Child("child"), false);
    } else if (type == "Action") {
      node.kind = NodeKind::Action;
      node.action = TaskOf<ActionTaskBase>(r, TaskKind::Action);
    } else if (type == "Condition") {
      node.kind = NodeKind::Condition;
      node.condition.task = TaskOf<ConditionTaskBase>(r, TaskKind::Condition);
    } else {
      r.Child("type").Fail("unknown node type '" + type + "'");
    }
    r.FailOnUnreadKeys();
    // The subtree is complete, so the array's size is one past its last record. A Sequence of two
    // Actions takes records 0, 1 and 2, with ends 3, 2 and 3.
    node.end = static_cast<uint32_t>(nodes.size());
    node.current = node.end;  // a Sequence or Selector has no current child yet
    // Repeat uses this field as its count of runs, not as a child index.
    if (node.kind == NodeKind::Repeat) node.current = 0;
    // Overwrites the whole record, guard included, so a guard can be stored only after Node
    // returns.
    nodes[at] = node;
    return at;
  }

  // Guards and Interrupt conditions answer at once: a Condition, or an Invert of one. `check` asks the
  // condition itself, with the inversions counted.
  void CheckOf(const Reader& r, graph::Check& check) {
    if (!r.IsObject()) r.Fail("expected a node object");
    std::string type;
    r.Need("type", type);
    if (type == "Invert") {
      CheckOf(r.Child("child"), check);
      // Toggled on the way out of the recursion: an Invert of an Invert of a Condition goes false,
      // true, false, and so asks the plain condition.
      check.inverted = !check.inverted;
      r.FailOnUnreadKeys();
      return;
    }
    if (type != "Condition")
      r.Child("type").Fail("expected a Condition (or an Invert of one), not '" + type + "'");
    // A check is not a composite's child, so it cannot have a guard of its own.
    NoGuard(r);
    check.task = TaskOf<ConditionTaskBase>(r, TaskKind::Condition);
    check.fromParameters = check.task->AnswersFromParameters();
    r.FailOnUnreadKeys();
  }

  // Appends the children's records, each child's guard in its own record.
  void Children(const Reader& r) {
    Reader list = r.Child("children");
    if (!list.IsArray()) list.Fail("expected an array of nodes");
    for (size_t i = 0; i < list.size(); ++i) {
      Reader c = list.At(i);
      if (!c.IsObject()) c.Fail("expected a node object");
      graph::Check guard;
      // The guard is read before Node, whose check for unread keys covers this same object.
      if (c.Has("guard")) CheckOf(c.Child("guard"), guard);
      const uint32_t child = Node(c, true);
      // Looked up by index again, because building the child may have moved the array.
      graph_.nodes_[child].guard = guard;
    }
  }

  // The task is the graph's; the node points at it.
  template <class Base>
  Base* TaskOf(const Reader& r, TaskKind kind) {
    std::string name;
    r.Need("task", name);
    const TaskRegistry::Entry* entry = tasks_.Find(name);
    if (!entry) r.Child("task").Fail("unknown task '" + name + "'");
    // This test is what makes the static_cast to Base below valid.
    if (entry->kind != kind)
      r.Child("task").Fail("'" + name + "' is " +
                           (entry->kind == TaskKind::Action ? "an action" : "a condition") + " task");
    std::unique_ptr<Task> task = entry->make();
    // A local variable hides a global one of the same name.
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
      // Fields runs even without "params", with a null reader, so the task still declares its
      // parameters.
      TaskFields fields(nullptr, find, task.get());
      task->Fields(fields);
    }
    // Taken before the move; the task stays at the same address when its unique_ptr moves into
    // tasks_, so the node's pointer holds for as long as the graph keeps the task.
    auto* typed = static_cast<Base*>(task.get());
    graph_.tasks_.push_back({std::move(task), r.Where(), name});
    return typed;
  }

  Graph& graph_;
  const TaskRegistry& tasks_;
  std::shared_ptr<Variables> global_;
};

std::unique_ptr<Graph> BuildGraph(const nlohmann::json& doc, const std::string& file,
                                  const TaskRegistry& tasks, std::shared_ptr<Variables> global) {
  // If the build throws, the half-built graph is destroyed here and the caller gets nothing.
  auto graph = std::make_unique<Graph>(file);
  io::Reader r(doc, file);
  GraphBuilder(*graph, tasks, std::move(global)).Build(r);
  return graph;
}

}  // namespace engine::graph

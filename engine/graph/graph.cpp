#include "engine/graph/graph.h"

#include "engine/io/reader.h"

namespace engine::graph {

Graph::Graph(std::string file) : file_(std::move(file)) {}

// No OnStop here: the owner stops the graph in OnDisable, while the agents still exist.
Graph::~Graph() = default;

std::string Graph::BindAgents(const Object& owner) {
  for (const TaskEntry& e : tasks_) {
    const std::type_info* type = e.task->agentType();
    if (type && !e.task->FindAgent(owner))
      return e.where + ": task '" + e.name + "' needs a " + io::detail::TypeName(*type) + " on object '" +
             owner.name() + "'";
  }
  for (const TaskEntry& e : tasks_) {
    e.task->agent_ = e.task->FindAgent(owner);
#ifndef NDEBUG
    e.task->agentRef_ = e.task->agent_;
#endif
  }
  return {};
}

void Graph::Start() {
  if (ticking_ && evaluation_.halt) {
    restartAfterHalt_ = true;
    return;
  }
  if (running_) return;
  InterruptRoot();
  evaluation_.Changed();
  running_ = true;
}

void Graph::Stop() {
  if (!running_) return;
  if (ticking_) {
    evaluation_.halt = true;
    restartAfterHalt_ = false;
    return;
  }
  running_ = false;
  InterruptRoot();
  evaluation_.Changed();
}

// Their writes when they answered.
uint32_t Graph::LeadWrites(const Evaluation& e) {
  uint32_t sum = 0;
  for (size_t k = 0; k < e.lead; ++k) sum += e.steps[k].writes;
  return sum;
}

void Graph::IndexLead() {
  Evaluation& e = evaluation_;
  e.lead = 0;
  e.leadReads.clear();
  for (const Evaluation::Step& step : e.steps) {
    if (step.action || !step.fromParameters) break;
    const std::vector<const Variable*>& reads = step.check->bound_;
    e.leadReads.insert(e.leadReads.end(), reads.begin(), reads.end());
    ++e.lead;
  }
  e.leadWrites = LeadWrites(e);
}

void Graph::Halted() {
  Evaluation& e = evaluation_;
  e.halt = false;
  running_ = restartAfterHalt_;
  restartAfterHalt_ = false;
  InterruptRoot();
  e.Changed();
}

}  // namespace engine::graph

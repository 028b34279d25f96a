#include "engine/graph/graph.h"

#include "engine/graph/leaves.h"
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
    e.task->agentRef_ = e.task->agent_;
  }
  return {};
}

void Graph::Start() {
  if (ticking_ && evaluation_.halt) {
    restartAfterHalt_ = true;
    return;
  }
  if (running_) return;
  root_->Interrupt();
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
  root_->Interrupt();
  evaluation_.Changed();
}

inline bool Graph::RetraceSteadyPath() {
  Evaluation& e = evaluation_;
  // No step changes the trace: it is read in place.
  Evaluation::Step* const steps = e.steps.data();
  const size_t n = e.steps.size();
  size_t k = 0;
  const bool leadSame = WritesTo(e.leadReads) == e.leadWrites;
  if (leadSame) k = e.lead;
  for (; k < n; ++k) {
    Evaluation::Step& step = steps[k];
    bool same;
    if (step.action) {
      ActionTaskBase& task = *step.action;
      task.Update();
      same = task.state_ == ActionTaskBase::State::Running;
    } else {
      if (step.fromParameters) {
        // Nothing it reads was written: the same answer, without asking.
        const uint32_t writes = WritesTo(step.check->bound_);
        if (writes == step.writes) continue;
        step.writes = writes;
      }
      const bool answer = step.check->OnCheck();
      same = answer == step.answer;
      step.answer = answer;
    }
    if (!same || e.halt) {
      e.replay = k + 1;
      return false;
    }
  }
  if (!leadSame) e.leadWrites = LeadWrites(e);
  return true;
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

inline void Graph::Evaluate() {
  Evaluation& e = evaluation_;
  e.at = 0;
  e.steady = true;
  root_->Tick();
  e.steps.resize(e.at);
  e.replay = 0;
  if (e.steady) IndexLead();
}

void Graph::Tick() {
  if (!running_) return;
  ticking_ = true;
  if (!evaluation_.steady || !RetraceSteadyPath()) Evaluate();
  ticking_ = false;
  if (evaluation_.halt) Halted();
}

void Graph::Halted() {
  Evaluation& e = evaluation_;
  e.halt = false;
  running_ = restartAfterHalt_;
  restartAfterHalt_ = false;
  root_->Interrupt();
  e.Changed();
}

}  // namespace engine::graph

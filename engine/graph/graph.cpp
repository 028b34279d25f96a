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

bool Graph::RetraceSteadyPath() {
  Evaluation& e = evaluation_;
  for (size_t k = 0; k < e.steps.size(); ++k) {
    Evaluation::Step& step = e.steps[k];
    bool same;
    if (step.check) {
      ConditionTaskBase& check = *step.check;
      if (step.fromParameters) {
        // Nothing it reads was written: the same answer, without asking.
        const uint32_t writes = check.ParameterWrites();
        if (writes == step.writes) continue;
        step.writes = writes;
      }
      const bool answer = check.OnCheck();
      same = answer == step.answer;
      step.answer = answer;
    } else {
      ActionTaskBase& task = *step.action;
      task.Update();
      same = task.state_ == ActionTaskBase::State::Running;
    }
    if (!same || e.halt) {
      e.replay = k + 1;
      return false;
    }
  }
  return true;
}

void Graph::Tick() {
  if (!running_) return;
  ticking_ = true;
  Evaluation& e = evaluation_;
  if (!e.steady || !RetraceSteadyPath()) {
    e.at = 0;
    e.steady = true;
    root_->Tick();
    e.steps.resize(e.at);
    e.replay = 0;
  }
  ticking_ = false;
  if (e.halt) {
    e.halt = false;
    running_ = restartAfterHalt_;
    restartAfterHalt_ = false;
    root_->Interrupt();
    e.Changed();
  }
}

}  // namespace engine::graph

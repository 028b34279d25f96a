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
  for (const TaskEntry& e : tasks_) e.task->agent_ = e.task->FindAgent(owner);
  return {};
}

void Graph::Start() {
  if (ticking_ && halt_) {
    restartAfterHalt_ = true;
    return;
  }
  if (running_) return;
  root_->Interrupt();
  running_ = true;
}

void Graph::Stop() {
  if (!running_) return;
  if (ticking_) {
    halt_ = true;
    restartAfterHalt_ = false;
    return;
  }
  running_ = false;
  root_->Interrupt();
}

void Graph::Tick() {
  if (!running_) return;
  ticking_ = true;
  root_->Tick();
  ticking_ = false;
  if (halt_) {
    halt_ = false;
    running_ = restartAfterHalt_;
    restartAfterHalt_ = false;
    root_->Interrupt();
  }
}

}  // namespace engine::graph

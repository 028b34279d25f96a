/*
 * Ties a graph's life to its component: loads it, binds its task agents, starts and stops it, and
 * keeps the frame's GraphRunner pointing at it. StartGraph loads graphFile on demand, and enabling
 * or disabling the component drives the same start and stop calls.
 */
#include "engine/graph/graph_owner.h"

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/graph/blackboard.h"
#include "engine/graph/global_blackboards.h"
#include "engine/graph/graph_files.h"
#include "engine/graph/graph_loader.h"
#include "engine/graph/graph_runner.h"
#include "engine/graph/task_registry.h"
#include "engine/io/load_error.h"

namespace engine::graph {

GraphOwner::~GraphOwner() {
  if (runner_) runner_->Remove(*this);
}

void GraphOwner::Load(const std::string& file) { Load(Frame().Service<GraphFiles>().Get(file), file); }

void GraphOwner::Load(const nlohmann::json& doc, const std::string& file) {
  std::shared_ptr<Variables> global;
  if (!globalBlackboard.empty()) {
    Blackboard* board = Frame().Service<GlobalBlackboards>().Find(globalBlackboard);
    if (!board) throw io::LoadError(file + ": no global blackboard named '" + globalBlackboard + "'");
    global = board->shared();
  }
  // Built before the old graph is stopped, so a document that throws leaves the current graph in
  // place and running.
  std::unique_ptr<Graph> built = BuildGraph(doc, file, Frame().Service<TaskRegistry>(), std::move(global));
  StopGraph();
  graph_ = std::move(built);
  graph_->SetOwnerEnabled(enabledNow_);
  // The runner keeps a raw pointer to the graph, which the assignment above has just made stale.
  if (runner_) runner_->SetGraph(*this);
}

bool GraphOwner::StartGraph() {
  if (!graph_) {
    if (graphFile.empty()) {
      log::Error("GraphOwner on '{}': no graph to start", object().name());
      return false;
    }
    try {
      Load(graphFile);
    } catch (const io::LoadError& e) {
      log::Error("{}", e.what());
      return false;
    }
  }
  // Starting a running graph changes nothing and counts as success.
  if (graph_->running()) return true;
  std::string error = graph_->BindAgents(object());
  if (!error.empty()) {
    log::Error("{}", error);
    return false;
  }
  // StartGraph may come before Awake, so registration is ensured here too; Register does nothing
  // the second time.
  Register();
  graph_->Start();
  return true;
}

void GraphOwner::StopGraph() {
  if (graph_) graph_->Stop();
}

bool GraphOwner::RestartGraph() {
  StopGraph();
  return StartGraph();
}

void GraphOwner::Register() {
  if (runner_) return;
  runner_ = &Frame().Service<GraphRunner>();
  runner_->Add(*this);
}

void GraphOwner::Awake() { Register(); }

void GraphOwner::OnEnable() {
  enabledNow_ = true;
  if (graph_) graph_->SetOwnerEnabled(true);
  if (startOnEnable) StartGraph();
}

void GraphOwner::OnDisable() {
  // Cleared even with no graph loaded, so that a later Load passes on the right state.
  enabledNow_ = false;
  if (graph_) graph_->SetOwnerEnabled(false);
  StopGraph();
}

}  // namespace engine::graph

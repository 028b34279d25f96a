#include "engine/graph/blackboard.h"

#include "engine/core/frame_context.h"
#include "engine/graph/global_blackboards.h"

namespace engine::graph {

void Blackboard::SetName(std::string name) {
  name_ = std::move(name);
  if (!isActiveAndEnabled()) return;
  OnDisable();
  OnEnable();
}

void Blackboard::OnEnable() {
  if (!name_.empty()) Frame().Service<GlobalBlackboards>().Add(*this);
}

void Blackboard::OnDisable() { Frame().Service<GlobalBlackboards>().Remove(*this); }

}  // namespace engine::graph

#pragma once
#include <glm/glm.hpp>

namespace game {

// What the arrival test reads of a navigation agent.
struct NavAgentState {
  bool pathPending = false;
  bool isStopped = false;
  float remainingDistance = 0;
  float stoppingDistance = 0;
  bool hasPath = false;
  glm::vec3 velocity{0.0f};
};

}  // namespace game

#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

// A turn of `degrees` about one of an object's own axes, to multiply on the right of its rotation.
inline glm::quat LocalTurn(float degrees, const glm::vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace game

#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Transform tweens; each dies with the transform's object.
Tween Move(Transform& t, glm::vec3 worldPosition, float duration);
Tween MoveLocal(Transform& t, glm::vec3 localPosition, float duration);
// The shorter way round.
Tween Rotate(Transform& t, glm::quat worldRotation, float duration);
Tween RotateLocal(Transform& t, glm::quat localRotation, float duration);
Tween Scale(Transform& t, glm::vec3 localScale, float duration);
Tween Scale(Transform& t, float uniformScale, float duration);

}  // namespace engine::tween

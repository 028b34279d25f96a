/*
 * Blends position and field of view linearly and rotation spherically, renormalizing the
 * quaternion so rounding cannot denormalize it.
 */
#include "engine/camera/camera_pose.h"

namespace engine {

CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t) {
  CameraPose out;
  out.position = glm::mix(a.position, b.position, t);
  out.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, t));
  out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
  return out;
}

}  // namespace engine

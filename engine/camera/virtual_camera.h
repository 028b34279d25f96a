#pragma once
#include <cstdint>

#include "engine/camera/camera_pose.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

class CameraRig;
class CameraNoise;
class FramingBody;
class ThirdPersonBody;

// A camera the brain can show. Its pose is its own transform: a body component on the same object
// (FramingBody, else ThirdPersonBody) moves it after the follow target, and a look-at target turns it,
// with `aimDamping`; without them game code may place and turn it freely. A CameraNoise on the object
// shakes what the brain shows on top.
//
// Switched by activation: of the enabled virtual cameras, the one enabled most recently is live.
// Disabling the live one hands over to the one enabled before it. A camera that starts running lands on
// its spot at once and damps from its second frame; one switched off and on between two camera passes
// never stopped, so it keeps damping.
class VirtualCamera : public Component {
 public:
  Ref<Transform> follow;  // null: the body leaves the position alone
  Ref<Transform> lookAt;  // null: the rotation is left alone
  float aimDamping = 0;   // seconds to turn (99%) toward the look-at target; 0 turns at once
  float fieldOfView = 60;

  ~VirtualCamera() override;

  // The parts on this camera's object, or null.
  FramingBody* framing() const;
  ThirdPersonBody* thirdPerson() const;
  CameraNoise* noise() const;

  bool live() const;
  // What the brain shows: the transform's pose with this frame's noise on top.
  CameraPose State() const;

  // "VirtualCamera": {"follow": "Player/CameraTarget", "lookAt": "Player/CameraTarget",
  //                   "aimDamping": 0, "fieldOfView": 60}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraRig;
  void Advance(float dt);       // one frame of body, aim and noise
  CameraRig* rig_ = nullptr;    // set while listed with it
  Ref<Transform> tracked_;      // the follow target of the last frame, to see it change
  int64_t advancedFrame_ = -1;  // frame of the last camera pass that moved it
  bool snap_ = true;

  // The parts, found again only when the object's components change (they are only ever added).
  struct Parts {
    FramingBody* framing = nullptr;
    ThirdPersonBody* thirdPerson = nullptr;
    CameraNoise* noise = nullptr;
    size_t from = static_cast<size_t>(-1);  // component count they were found for
  };
  const Parts& parts() const;
  mutable Parts parts_;
};

// The rotation whose forward (+Z) points along `direction`, with its up as close to `up` as it can be.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = {0, 1, 0});

}  // namespace engine

#pragma once
#include "engine/camera/camera_pose.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

class CameraRig;
class VirtualCamera;

// Sits on a Camera's object and shows the live virtual camera: every frame after LateUpdate it moves its
// transform (and the Camera's field of view) to the live one's pose. When the live camera changes it
// blends there from where it was over `blendTime`, eased; a Cut, or a blend time of 0, jumps instead.
// With no live virtual camera the camera stays where it is.
class CameraBrain : public Component {
 public:
  float blendTime = 0.5f;  // seconds
  tween::Ease blendEase = tween::Ease::InOutCubic;

  ~CameraBrain() override;

  // The next camera pass jumps to the live camera, ending a blend under way or skipping the one that a
  // change in this frame would start.
  void Cut() { cutPending_ = true; }

  bool blending() const { return blending_; }
  // The virtual camera shown (or blended to); null before the first one.
  VirtualCamera* liveCamera() const { return current_.Get(); }

  // "CameraBrain": {"blendTime": 0.5, "blendEase": "InOutCubic"}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraRig;
  void Apply(VirtualCamera* live, float dt);  // one frame toward `live`
  CameraPose ShownPose() const;
  void Show(const CameraPose& pose);

  CameraRig* rig_ = nullptr;  // set while listed with it
  Ref<VirtualCamera> current_;
  bool started_ = false;  // has shown a virtual camera
  CameraPose from_;
  float blendElapsed_ = 0;
  bool blending_ = false;
  bool cutPending_ = false;
};

}  // namespace engine

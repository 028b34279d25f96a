#pragma once
#include "engine/camera/camera_noise.h"
#include "engine/camera/framing_body.h"
#include "engine/camera/third_person_body.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/di/injectable.h"
#include "engine/render/camera.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// The loaded level's camera and main virtual camera, as the level factory knows them. The factory that
// keeps the current level answers it; false while no level is loaded.
class ILevelCamerasProvider {
 public:
  virtual ~ILevelCamerasProvider() = default;
  virtual bool GetLevelCameras(engine::Ref<engine::Camera>& camera,
                               engine::Ref<engine::VirtualCamera>& virtualCamera) = 0;
};

// The one camera service: the scene camera in use, the active virtual camera, and the few camera moves
// the game makes. A scene component of the root scene. Cameras belong to scenes that come and go, so
// every operation first checks that what it touches still exists and otherwise does nothing.
class CameraFeature : public engine::Component, public engine::di::Injectable {
 public:
  // Long enough to read as a kick, shorter than the fastest fire interval so shots do not blur together.
  static constexpr float kShotShakeDuration = 0.15f;

  engine::Ref<engine::Camera> Camera;  // the root scene's camera until a level starts, then the level's
  engine::Ref<engine::VirtualCamera> VirtualCamera;
  // Taken from the level's main virtual camera at level start; kept even after switching away from it.
  engine::Ref<engine::FramingBody> FramingComponent;
  engine::Ref<engine::ThirdPersonBody> ThirdPersonComponent;

  void Inject(engine::di::Resolver& resolver) override;

  void HideRootCamera();
  void Init();
  void SwitchCamera(engine::Ref<engine::VirtualCamera> virtualCamera);
  // Jumps onto the target this frame, then follows it with damping 1.
  void SetFollowTarget(engine::Ref<engine::Transform> target);
  // Glides onto the target with damping 1.
  void SetFollowTargetSmooth(engine::Ref<engine::Transform> target);
  void SetDamping(float value);
  void TrunOffLookAhead();
  void Shake(float amplitudeGain, float frequencyGain, float duration);

  // "CameraFeature": {"Camera": "Main Camera", "VirtualCamera": "CM vcam"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Routine SetFollowTargetIE(engine::Ref<engine::Transform> target);
  engine::Routine SetFollowTargetSmoothIE(engine::Ref<engine::Transform> target);
  engine::Routine StopShake(engine::Ref<engine::CameraNoise> noise, float duration);

  ILevelCamerasProvider* _levelsFactory = nullptr;
};

}  // namespace game

#include "game/services/camera_feature.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"

namespace game {

void CameraFeature::Inject(engine::di::Resolver& resolver) {
  // Optional: without a level factory there is never a level to take the cameras from.
  _levelsFactory = resolver.TryResolve<ILevelCamerasProvider>();
}

void CameraFeature::HideRootCamera() {
  // Only the first load finds a live camera here (the root one); later ones find the last level's,
  // destroyed with its scene.
  if (Camera) Camera->object().SetActive(false);
}

void CameraFeature::Init() {
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  if (!_levelsFactory || !_levelsFactory->GetLevelCameras(camera, virtualCamera)) return;
  Camera = camera;
  VirtualCamera = virtualCamera;
  FramingComponent = VirtualCamera ? VirtualCamera->framing() : nullptr;
  ThirdPersonComponent = VirtualCamera ? VirtualCamera->thirdPerson() : nullptr;
}

void CameraFeature::SwitchCamera(engine::Ref<engine::VirtualCamera> virtualCamera) {
  // Switching to nothing would leave no live camera at all; keep the current one.
  if (!virtualCamera) return;
  if (VirtualCamera) VirtualCamera->object().SetActive(false);
  virtualCamera->object().SetActive(true);
  VirtualCamera = virtualCamera;
}

void CameraFeature::SetFollowTarget(engine::Ref<engine::Transform> target) {
  StartRoutine(SetFollowTargetIE(std::move(target)));
}

void CameraFeature::SetFollowTargetSmooth(engine::Ref<engine::Transform> target) {
  StartRoutine(SetFollowTargetSmoothIE(std::move(target)));
}

engine::Routine CameraFeature::SetFollowTargetIE(engine::Ref<engine::Transform> target) {
  SetDamping(0);
  if (VirtualCamera) VirtualCamera->follow = target;
  co_await engine::NextFrame{};
  SetDamping(1);
}

engine::Routine CameraFeature::SetFollowTargetSmoothIE(engine::Ref<engine::Transform> target) {
  SetDamping(1);
  if (VirtualCamera) VirtualCamera->follow = target;
  co_await engine::NextFrame{};
}

void CameraFeature::SetDamping(float value) {
  if (FramingComponent)
    FramingComponent->damping = glm::vec3(value);
  else if (ThirdPersonComponent)
    ThirdPersonComponent->damping = glm::vec3(value);
}

void CameraFeature::TrunOffLookAhead() {
  // The current camera's own framing, not the one cached at level start.
  if (!VirtualCamera) return;
  if (engine::FramingBody* framing = VirtualCamera->framing()) framing->lookAheadTime = 0;
}

void CameraFeature::Shake(float amplitudeGain, float frequencyGain, float duration) {
  engine::CameraNoise* noise = VirtualCamera ? VirtualCamera->noise() : nullptr;
  TrunOffLookAhead();
  if (!noise) return;
  noise->amplitudeGain = amplitudeGain;
  noise->frequencyGain = frequencyGain;
  // Nothing cancels an earlier stop: the first one due ends every shake started before it.
  StartRoutine(StopShake(noise, duration));
}

engine::Routine CameraFeature::StopShake(engine::Ref<engine::CameraNoise> noise, float duration) {
  co_await engine::WaitForSeconds{duration};
  if (!noise) co_return;
  noise->amplitudeGain = 0;
  noise->frequencyGain = 0;
}

void CameraFeature::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CameraFeature>("CameraFeature", [](CameraFeature& f, const engine::io::Reader& r) {
    r.Get("Camera", f.Camera);
    r.Get("VirtualCamera", f.VirtualCamera);
  });
}

}  // namespace game

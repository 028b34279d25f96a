#include "game/tools/rotate_to_camera.h"

#include "engine/camera/virtual_camera.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/services/camera_feature.h"

namespace game {

void RotateToCamera::Inject(engine::di::Resolver& resolver) {
  // Optional: a scope without the camera service (a level loaded on its own) leaves the object as placed.
  _cameraFeature = resolver.TryResolve<CameraFeature>();
}

void RotateToCamera::Update() {
  const CameraFeature* feature = _cameraFeature.Get();
  const engine::VirtualCamera* camera = feature ? feature->VirtualCamera.Get() : nullptr;
  if (!camera) return;
  const glm::vec3 forward = camera->transform().forward();
  transform().SetRotation(engine::LookRotation(_reverse ? -forward : forward));
}

void RotateToCamera::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<RotateToCamera>("RotateToCamera", [](RotateToCamera& c, const engine::io::Reader& r) {
    r.Get("_reverse", c._reverse);
  });
}

}  // namespace game

#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class CameraFeature;

// Keeps its object looking the way the current virtual camera looks (or the opposite way), so a flat
// thing stays square to the view. Its object must be on a scope's inject list.
class RotateToCamera : public engine::Component, public engine::di::Injectable {
 public:
  bool _reverse = false;

  void Inject(engine::di::Resolver& resolver) override;

  // "RotateToCamera": {"_reverse": false}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Update() override;

 private:
  // The root scene's camera service; a frame without it, or without a live virtual camera, is skipped.
  engine::Ref<CameraFeature> _cameraFeature;
};

}  // namespace game

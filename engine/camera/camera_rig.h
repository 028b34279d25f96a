#pragma once
#include <vector>

#include "engine/core/hooks.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// The virtual cameras and brains of one frame context (engine::Frame().Service<CameraRig>()). In the
// Camera phase of every frame, after LateUpdate: each enabled virtual camera advances (body, aim, noise)
// in the order they were enabled, then each brain moves its camera to the live one.
class CameraRig {
 public:
  CameraRig();
  CameraRig(const CameraRig&) = delete;
  CameraRig& operator=(const CameraRig&) = delete;
  ~CameraRig();

  // The virtual camera enabled most recently among the enabled ones; null when none is.
  VirtualCamera* live() const { return cameras_.empty() ? nullptr : cameras_.back(); }
  // Enabled virtual cameras, the earliest enabled first.
  const std::vector<VirtualCamera*>& cameras() const { return cameras_; }

  // One frame; the Camera phase calls it.
  void Run();

 private:
  friend class VirtualCamera;
  friend class CameraBrain;
  void Activate(VirtualCamera& camera);
  void Deactivate(VirtualCamera& camera);
  void Add(CameraBrain& brain);
  void Remove(CameraBrain& brain);

  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  Hooks* hooks_;
  Hooks::Id hook_ = 0;
};

}  // namespace engine

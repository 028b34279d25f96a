#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

// What the player's template knows beyond every character's.
class PlayerCharacterModel {
 public:
  PlayerCharacterModel(engine::Ref<engine::Transform> cameraFollowTarget, bool isMobileInput)
      : _cameraFollowTarget(std::move(cameraFollowTarget)), _isMobileInput(isMobileInput) {}

  // What the player's main virtual camera follows and looks at.
  const engine::Ref<engine::Transform>& CameraFollowTarget() const { return _cameraFollowTarget; }
  bool IsMobileInput() const { return _isMobileInput; }

 private:
  engine::Ref<engine::Transform> _cameraFollowTarget;
  bool _isMobileInput;
};

}  // namespace game

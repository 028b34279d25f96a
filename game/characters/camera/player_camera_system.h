#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/virtual_camera.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/data/types/cover_direction.h"
#include "game/ui/initable.h"

namespace engine::di {
class Resolver;
}

namespace game {

class CharacterModel;
class PlayerCharacterModel;
class IPlayerInput;
class LevelsFactory;
class CameraFeature;
struct CameraConfig;
class SdkFeature;

// Which of the player's five virtual cameras is live, and how the cover cameras turn: toward the current
// cover point, and with the player's look within clamps around that point's pitch and yaw. Angles are
// degrees; positive pitch looks down, positive yaw turns right. One per player character, in its scope.
class PlayerCameraSystem : public IInitable {
 public:
  void Inject(engine::di::Resolver& resolver);

  // Takes the five cameras from the level's player spawner and points them at this character; activates
  // none.
  void Init() override;
  void SetToMainCamera();
  void SetIdleDirectionCamera(CoverDirection coverDirection);
  void SetAimDirectionCamera(CoverDirection coverDirection);
  // Resets the look and turns the idle and aim cameras to the current cover point's yaw (pitch 0).
  void SetCamerasYRotationAsCurrentPlayerPoint();
  // One frame of looking around.
  void LookAround();
  // The rig's active virtual camera's transform; null when there is none.
  engine::Transform* GetCameraTransform() const;
  // A development aid of the editor's views; this engine has no such view, so it draws nothing.
  void DrawCurrentCameraCenterRay() const {}

  engine::Ref<engine::VirtualCamera> MainCamera;
  engine::Ref<engine::VirtualCamera> LeftIdleCamera;
  engine::Ref<engine::VirtualCamera> RightIdleCamera;
  engine::Ref<engine::VirtualCamera> LeftAimCamera;
  engine::Ref<engine::VirtualCamera> RightAimCamera;

  float xCameraRot = 0;  // 0 also means: take it from the live camera at the next look
  float yCameraRot = 0;
  float xPlayerRot = 0;  // the cover point's, in [0, 360): the centres of the clamps
  float yPlayerRot = 0;

 private:
  glm::quat _rotateTo{1, 0, 0, 0};
  CharacterModel* _characterModel = nullptr;
  PlayerCharacterModel* _playerModel = nullptr;
  IPlayerInput* _playerInput = nullptr;
  LevelsFactory* _levelsFactory = nullptr;
  engine::Ref<CameraFeature> _cameraFeature;
  const CameraConfig* _cameraConfig = nullptr;
  SdkFeature* _sdkFeature = nullptr;
};

// Pitch, yaw and roll in degrees of a rotation, each in [0, 360): pitch about X, then yaw about Y, then
// roll about Z, applied roll first (the order a camera's Euler angles use).
glm::vec3 EulerDegrees(const glm::quat& rotation);
glm::quat FromEulerDegrees(const glm::vec3& pitchYawRoll);
// `value` folded into (-180, 180].
float SignedAngle(float value);
// The signed shortest turn from `from` to `to`, in (-180, 180].
float DeltaAngle(float from, float to);

}  // namespace game

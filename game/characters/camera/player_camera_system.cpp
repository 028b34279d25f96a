/*
 * Switches between the player's virtual cameras and turns the cover cameras with the look input.
 * Init has to run first, because the other methods work on the references it takes from the
 * level's spawner. At a new cover point the cameras are recentred and the stored look is cleared;
 * LookAround then seeds the look from the live camera, adds the frame's input and clamps it around
 * the point's angles. The free functions convert between quaternions and wrapped degrees for these
 * steps.
 */
#include "game/characters/camera/player_camera_system.h"

#include <cmath>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/input/i_player_input.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/player_character_model.h"
#include "game/data/configs/camera_config.h"
#include "game/flow/cover_point.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/flow/player_spawner.h"
#include "game/services/camera_feature.h"
#include "game/services/sdk_feature.h"

namespace game {

namespace {

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative value can round to exactly 360, so that case returns 0 to keep
  // the result below 360.
  return d >= 360.0f ? 0.0f : d;
}

// The lower bound is tested first, as the look's clamps do.
float Clamp(float value, float lo, float hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

void SetEuler(engine::VirtualCamera* camera, const glm::vec3& pitchYawRoll) {
  if (camera) camera->transform().SetRotation(FromEulerDegrees(pitchYawRoll));
}

glm::vec3 EulerOf(const engine::VirtualCamera* camera) {
  return camera ? EulerDegrees(camera->transform().rotation()) : glm::vec3(0.0f);
}

}  // namespace

// Roll about Z leaves the forward axis unmoved, so forward alone gives pitch and yaw. The heights
// of right and up both carry a cos(pitch) factor, which atan2 cancels to leave the roll.
glm::vec3 EulerDegrees(const glm::quat& q) {
  const glm::vec3 f = q * glm::vec3(0, 0, 1), r = q * glm::vec3(1, 0, 0), u = q * glm::vec3(0, 1, 0);
  // Rounding can push f.y just past 1, where asin would return NaN. Looking up 10 degrees gives
  // -10 here and 350 after wrapping.
  const float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
  const float yaw = std::atan2(f.x, f.z);
  const float roll = std::atan2(r.y, u.y);
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

glm::quat FromEulerDegrees(const glm::vec3& e) {
  // Roll about Z first, then pitch about X, then yaw about Y.
  return glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
}

// 270 becomes -90, 180 stays 180, and -180 also becomes 180.
float SignedAngle(float value) {
  const float d = Wrap360(value);
  return d > 180.0f ? d - 360.0f : d;
}

// From 350 to 10 the plain difference is -340, which folds to a turn of 20.
float DeltaAngle(float from, float to) { return SignedAngle(to - from); }

void PlayerCameraSystem::Inject(engine::di::Resolver& resolver) {
  _characterModel = &resolver.Resolve<CharacterModel>();
  _playerModel = &resolver.Resolve<PlayerCharacterModel>();
  _playerInput = &resolver.Resolve<IPlayerInput>();
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
  _cameraFeature = &resolver.Resolve<CameraFeature>();
  _cameraConfig = &resolver.Resolve<CameraConfig>();
  _sdkFeature = &resolver.Resolve<SdkFeature>();
}

void PlayerCameraSystem::Init() {
  const Level* level = _levelsFactory->Level();
  const PlayerSpawner* spawner = level ? level->PlayerSpawner.Get() : nullptr;
  if (!spawner) return;  // a loaded level with its spawner is a precondition
  MainCamera = spawner->MainCamera;
  LeftIdleCamera = spawner->LeftIdleCamera;
  RightIdleCamera = spawner->RightIdleCamera;
  LeftAimCamera = spawner->LeftAimCamera;
  RightAimCamera = spawner->RightAimCamera;
  if (MainCamera) {
    MainCamera->follow = _playerModel->CameraFollowTarget();
    MainCamera->lookAt = _playerModel->CameraFollowTarget();
  }
  // The cover cameras get a follow target but no lookAt here; their facing comes from the
  // rotations set further down.
  for (engine::VirtualCamera* c :
       {LeftIdleCamera.Get(), RightIdleCamera.Get(), LeftAimCamera.Get(), RightAimCamera.Get()})
    if (c) c->follow = _characterModel->Transform();
}

void PlayerCameraSystem::SetToMainCamera() { _cameraFeature->SwitchCamera(MainCamera); }

void PlayerCameraSystem::SetIdleDirectionCamera(CoverDirection coverDirection) {
  _cameraFeature->SwitchCamera(coverDirection == CoverDirection::Right ? RightIdleCamera : LeftIdleCamera);
}

void PlayerCameraSystem::SetAimDirectionCamera(CoverDirection coverDirection) {
  _cameraFeature->SwitchCamera(coverDirection == CoverDirection::Right ? RightAimCamera : LeftAimCamera);
}

void PlayerCameraSystem::SetCamerasYRotationAsCurrentPlayerPoint() {
  // Zero makes the next LookAround read the live camera again, so the old look does not carry over
  // to the new point.
  xCameraRot = 0;
  yCameraRot = 0;
  const Level* level = _levelsFactory->Level();
  const PlayerCharacterFacade* player = level ? level->SpanwedPlayerFacade.Get() : nullptr;
  const CoverPoint* point =
      player && player->CoverSystem ? player->CoverSystem->CurrentCoverPoint().Get() : nullptr;
  if (!point) return;  // the player standing at a cover point is a precondition
  const glm::vec3 pointEuler = EulerDegrees(point->transform().rotation());
  xPlayerRot = pointEuler.x;
  yPlayerRot = pointEuler.y;
  // The point's pitch does not tilt the cameras; it only centres the pitch clamp.
  SetEuler(RightIdleCamera.Get(), {0, yPlayerRot, EulerOf(RightIdleCamera.Get()).z});
  SetEuler(LeftIdleCamera.Get(), {0, yPlayerRot, EulerOf(LeftIdleCamera.Get()).z});
  // Read back after the left idle camera has turned, so both aim cameras take its new pitch along
  // with its roll.
  const glm::vec3 leftIdle = EulerOf(LeftIdleCamera.Get());
  SetEuler(LeftAimCamera.Get(), {leftIdle.x, yPlayerRot, leftIdle.z});
  SetEuler(RightAimCamera.Get(), {leftIdle.x, yPlayerRot, leftIdle.z});
}

void PlayerCameraSystem::LookAround() {
  const glm::vec2 look = _playerInput->LookInputValue();
  // Signed centres let a clamp range run through zero: a pitch of 350 becomes -10, so a limit of
  // 30 spans -40 to 20.
  const float px = SignedAngle(xPlayerRot), py = SignedAngle(yPlayerRot);
  // Taken from the live camera as the nearest angle to the centre, so a point facing near the 180° seam
  // does not put the live value on the far side of its clamp.
  if (xCameraRot == 0 || yCameraRot == 0) {
    const engine::VirtualCamera* live = _cameraFeature ? _cameraFeature->VirtualCamera.Get() : nullptr;
    const glm::vec3 e = EulerOf(live);
    if (xCameraRot == 0) xCameraRot = px + DeltaAngle(px, e.x);
    // With the point's yaw at 179 and the live camera at 181, the look starts at 179 + 2 = 181.
    // Folding 181 by itself would give -179, which the clamp would pull to the wrong edge.
    if (yCameraRot == 0) yCameraRot = py + DeltaAngle(py, e.y);
  }
  const float speed = _sdkFeature->IsMobile() ? _cameraConfig->LookAroundIdleCameraRotationSpeedMobile
                                              : _cameraConfig->LookAroundIdleCameraRotationSpeedPC;
  const float dt = engine::Frame().time.deltaTime;
  // The input is subtracted because positive pitch looks down. With speed 100, look.y 0.5 and dt
  // 0.02, pitch drops by 1 degree.
  xCameraRot = Clamp(xCameraRot - speed * look.y * dt, px - _cameraConfig->LookAroundIdleXClampAngle,
                     px + _cameraConfig->LookAroundIdleXClampAngle);
  yCameraRot = Clamp(yCameraRot + look.x * speed * dt, py - _cameraConfig->LookAroundIdleYClampAngle,
                     py + _cameraConfig->LookAroundIdleYClampAngle);
  _rotateTo = FromEulerDegrees({xCameraRot, yCameraRot, 0});
  if (glm::dot(_rotateTo, glm::quat(1, 0, 0, 0)) > 0.999999f) return;
  // The cover cameras share one rotation, so a switch between idle and aim keeps the view
  // direction.
  for (engine::VirtualCamera* c :
       {LeftIdleCamera.Get(), RightIdleCamera.Get(), LeftAimCamera.Get(), RightAimCamera.Get()})
    if (c) c->transform().SetRotation(_rotateTo);
}

engine::Transform* PlayerCameraSystem::GetCameraTransform() const {
  engine::VirtualCamera* live = _cameraFeature ? _cameraFeature->VirtualCamera.Get() : nullptr;
  return live ? &live->transform() : nullptr;
}

}  // namespace game

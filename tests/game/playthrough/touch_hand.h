#pragma once
// A player's hand on a phone, one frame at a time: a press on the HUD's go-to-aim area steps out of cover,
// a drag turns the aim camera onto a target (the touch weapon fires by itself while the camera's centre
// rests on something it can hurt), and the finger lifts once the player is on its way back to cover.
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/data/configs/camera_config.h"
#include "game/flow/level.h"

namespace test {

class TouchHand {
 public:
  static constexpr const char* kAimArea = "Canvas/HudWindow/GoToAimArea";

  TouchHand(engine::input::ScriptedPointer& script, const game::CameraConfig& cameras, float dt)
      : script_(script), degreesPerPixel_(cameras.LookAroundIdleCameraRotationSpeedMobile * dt) {}

  // One frame's touches for the level's player; with `aim`, the drag follows the first living enemy.
  void Play(const game::Level& level, bool aim) {
    const game::PlayerCharacterFacade* player = level.SpanwedPlayerFacade.Get();
    if (!player) return Idle();
    const game::CharacterStateType state = player->StateSystem->CurrentStateType();
    if (!holding_) {
      engine::Object* area = RootObject(kAimArea);
      if (state != game::CharacterStateType::InCover || !area || !area->activeInHierarchy()) return Idle();
      pointer_ = engine::ui::RectOf(*area).ComputeScreenRect().center();
      script_.Press(pointer_);
      holding_ = true;
      return;
    }
    if (state != game::CharacterStateType::Aim) {
      script_.Release();
      holding_ = false;
      return;
    }
    const game::EnemyFacade* target = aim ? FirstLiving(level) : nullptr;
    const engine::Transform* camera = player->CameraSystem->GetCameraTransform();
    if (!target || !camera || !target->Model->ShootToPoint()) return Idle();
    // The look turns the camera by the drag: yaw with x, pitch (down positive) with the screen's y.
    const glm::vec3 to = glm::normalize(target->Model->ShootToPoint()->position() - camera->position());
    const glm::vec3 have = game::EulerDegrees(camera->rotation());
    const glm::vec2 turn{game::DeltaAngle(have.y, glm::degrees(std::atan2(to.x, to.z))),
                         game::DeltaAngle(have.x, glm::degrees(std::asin(-to.y)))};
    // Most of the way each frame: the camera swings about the player as it turns.
    pointer_ += glm::clamp(turn / degreesPerPixel_ * 0.6f, glm::vec2(-40.0f), glm::vec2(40.0f));
    script_.MoveTo(pointer_);
  }

  bool holding() const { return holding_; }

 private:
  void Idle() { script_.Idle(); }
  static engine::Object* RootObject(const char* path) {
    engine::Scene* root = engine::Frame().scenes.GetSceneByName("_Root");
    return root ? root->Find(path) : nullptr;
  }
  static const game::EnemyFacade* FirstLiving(const game::Level& level) {
    for (const auto& enemy : level.SpawnedEnemies)
      if (const game::EnemyFacade* e = enemy.Get(); e && !e->StatsSystem->IsKilled()) return e;
    return nullptr;
  }

  engine::input::ScriptedPointer& script_;
  float degreesPerPixel_;
  glm::vec2 pointer_{0.0f};
  bool holding_ = false;
};

}  // namespace test

#pragma once
// A player's hand on a phone, one frame at a time: a press on the HUD's go-to-aim area steps out of cover,
// a drag turns the aim camera onto a target (the touch weapon fires by itself while the camera's centre
// rests on something it can hurt), and the finger lifts once the player is on its way back to cover. The eye
// picks the first living enemy in plain view from the camera, as a player picks what they can see.
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/scene.h"
#include "engine/di/resolver.h"
#include "engine/input/scripted_pointer.h"
#include "engine/physics/world.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/data/configs/camera_config.h"
#include "game/data/configs/layers_config.h"
#include "game/flow/level.h"

namespace test {

class TouchHand {
 public:
  static constexpr const char* kAimArea = "Canvas/HudWindow/GoToAimArea";
  static constexpr int kPatienceFrames = 45;

  // The hand of the root scope's player: its cameras' look speed, the physics its eye sights with.
  TouchHand(engine::input::ScriptedPointer& script, engine::di::Resolver& root, float dt)
      : script_(script),
        physics_(root.Resolve<engine::physics::World>()),
        sightLayers_(root.Resolve<game::LayersConfig>().PlayerAutoAttackLayer),
        degreesPerPixel_(root.Resolve<game::CameraConfig>().LookAroundIdleCameraRotationSpeedMobile * dt) {}

  // One frame's touches for the level's player; with `aim`, the drag follows the enemy the eye picks.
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
    const engine::Transform* camera = player->CameraSystem->GetCameraTransform();
    const game::EnemyFacade* target = aim && camera ? Target(level, camera->position()) : nullptr;
    if (!target) return Idle();
    // Nobody in view for a while: back into cover rather than stand out under fire.
    unseen_ = InView(*target, camera->position()) ? 0 : unseen_ + 1;
    if (unseen_ > kPatienceFrames) {
      unseen_ = 0;
      script_.Release();
      holding_ = false;
      return;
    }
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
  // The first living enemy in view, else the first living one (the eye waits for it to show).
  const game::EnemyFacade* Target(const game::Level& level, glm::vec3 eye) const {
    const game::EnemyFacade* first = nullptr;
    for (const auto& enemy : level.SpawnedEnemies) {
      const game::EnemyFacade* e = enemy.Get();
      if (!e || e->StatsSystem->IsKilled() || !e->Model->ShootToPoint()) continue;
      if (InView(*e, eye)) return e;
      if (!first) first = e;
    }
    return first;
  }
  bool InView(const game::EnemyFacade& enemy, glm::vec3 eye) const {
    const glm::vec3 to = enemy.Model->ShootToPoint()->position() - eye;
    const auto hit = physics_.Raycast(eye, glm::normalize(to), glm::length(to) + 0.5f, sightLayers_);
    for (const engine::Transform* t = hit && hit->object ? &hit->object->transform() : nullptr; t;
         t = t->parent())
      if (&t->object() == &enemy.object()) return true;
    return false;
  }

  engine::input::ScriptedPointer& script_;
  engine::physics::World& physics_;
  uint32_t sightLayers_;
  float degreesPerPixel_;
  glm::vec2 pointer_{0.0f};
  bool holding_ = false;
  int unseen_ = 0;
};

}  // namespace test

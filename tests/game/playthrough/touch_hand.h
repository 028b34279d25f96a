#pragma once
// A player's hand on a phone, one frame at a time: a press on the HUD's go-to-aim area steps out of cover,
// a drag turns the aim camera onto a target (the touch weapon fires by itself while the camera's centre
// rests on something it can hurt), and the finger lifts once the player is on its way back to cover. The eye
// keeps to the enemy it shot at while it stays in plain view from the camera, else picks the first living
// one in view, as a player picks what they can see.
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
      // In cover, the press on the aim area steps out; already out in aim without a finger down (a revive
      // keeps the aim), a finger put down on the open screen where the hidden area was grips the look again.
      engine::Object* area = RootObject(kAimArea);
      const bool stepOut = state == game::CharacterStateType::InCover && area && area->activeInHierarchy();
      const bool regrip = lifted_ && state == game::CharacterStateType::Aim;
      if (!area || (!stepOut && !regrip)) return Idle();
      pointer_ = engine::ui::RectOf(*area).ComputeScreenRect().center();
      script_.Press(pointer_);
      holding_ = true;
      lifted_ = false;
      return;
    }
    if (state != game::CharacterStateType::Aim) {
      script_.Release();
      holding_ = false;
      return;
    }
    const engine::Transform* camera = player->CameraSystem->GetCameraTransform();
    if (aim && camera) aimedAt_ = Target(level, camera->position());
    const game::EnemyFacade* target = aim && camera ? aimedAt_.Get() : nullptr;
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
  // The finger off the screen (a window to tap opens); whether it was down.
  bool Lift() {
    if (!holding_) return false;
    script_.Release();
    holding_ = false;
    lifted_ = true;
    return true;
  }

 private:
  void Idle() { script_.Idle(); }
  static engine::Object* RootObject(const char* path) {
    engine::Scene* root = engine::Frame().scenes.GetSceneByName("_Root");
    return root ? root->Find(path) : nullptr;
  }
  // The enemy shot at last while it stays in view (a player finishes what they hurt), else the first living
  // one in view, else the first living one (the eye waits for it to show).
  engine::Ref<game::EnemyFacade> Target(const game::Level& level, glm::vec3 eye) const {
    const auto alive = [](const game::EnemyFacade* e) {
      return e && !e->StatsSystem->IsKilled() && e->Model->ShootToPoint();
    };
    if (alive(aimedAt_.Get()) && InView(*aimedAt_.Get(), eye)) return aimedAt_;
    engine::Ref<game::EnemyFacade> first;
    for (const auto& enemy : level.SpawnedEnemies) {
      if (!alive(enemy.Get())) continue;
      if (InView(*enemy.Get(), eye)) return enemy;
      if (!first.Get()) first = enemy;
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
  bool lifted_ = false;  // lifted by Lift, not by the hand's own way back into cover
  engine::Ref<game::EnemyFacade> aimedAt_;
  int unseen_ = 0;
};

}  // namespace test

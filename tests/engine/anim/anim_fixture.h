#pragma once
// A loop stepped at 50 fps with a small body ("Body" > "Hips" > "Arm", "Leg") animated by the fixture
// controller (tests/fixtures/anim/controller.json), and a receiver that journals its events.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/io/scene_loader.h"

namespace anim_test {

inline constexpr float kDt = 0.02f;

// Handles "Step" and "ReloadWeapon", journalling the frame of each.
struct EventJournal : engine::Component, engine::anim::AnimationEventReceiver {
  std::vector<std::string> entries;
  int count = 0;
  bool keep = true;  // false: only counts (allocates nothing)
  bool OnAnimationEvent(std::string_view function) override {
    if (function != "Step" && function != "ReloadWeapon") return false;
    ++count;
    if (keep)
      entries.push_back(std::to_string(engine::Frame().time.frameCount) + " " + std::string(function));
    return true;
  }
};

class AnimTest : public ::testing::Test {
 protected:
  AnimTest() {
    loop.context().assets.SetRoot(HC_FIXTURES_DIR);
    loop.scenes().CreateScene("Anim");
    engine::Object& body = engine::CreateObject("Body");
    engine::Object& hips = engine::CreateObject("Hips", &body.transform());
    hips.transform().SetLocalPosition({0, 1, 0});
    arm = &engine::CreateObject("Arm", &hips.transform()).transform();
    arm->SetLocalPosition({0.3f, 0.4f, 0});
    leg = &engine::CreateObject("Leg", &hips.transform()).transform();
    this->hips = &hips.transform();
    animator = &body.AddComponent<engine::anim::Animator>();
    animator->controller = Animation().LoadController("anim/controller.json");
    journal = &body.AddComponent<EventJournal>();
  }

  static engine::anim::Animation& Animation() { return engine::Frame().Service<engine::anim::Animation>(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }

  // The arm's pitch in degrees (the fixture clips turn it about x only).
  float ArmPitch() const {
    const glm::quat q = arm->localRotation();
    return glm::degrees(2 * std::atan2(q.x, q.w));
  }

  engine::Loop loop;
  engine::anim::Animator* animator = nullptr;
  EventJournal* journal = nullptr;
  engine::Transform* hips = nullptr;
  engine::Transform* arm = nullptr;
  engine::Transform* leg = nullptr;
};

}  // namespace anim_test

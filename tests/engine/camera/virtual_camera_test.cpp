/*
 * Checks which virtual camera is live and how its pose follows a target from frame to frame. Most
 * tests place a target and a camera through the fixture, step once so that the camera lands on its
 * goal, move the target and step again. The gap still open is then compared with Left, which uses
 * the engine's own DampFraction. The noise test runs loops of its own instead, because it compares
 * whole runs that must start from the same clock.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/camera/rig_fixture.h"

namespace {

using camera_test::kDt;
using camera_test::Near;
using camera_test::SameRotation;
using VirtualCameraTest = camera_test::RigTest;

// What one frame of damping d leaves of a gap.
float Left(float damping, int frames = 1) { return std::pow(1 - engine::DampFraction(damping, kDt), frames); }

TEST_F(VirtualCameraTest, TheMostRecentlyEnabledOneIsLive) {
  engine::VirtualCamera& a = Virtual("A");
  engine::VirtualCamera& b = Virtual("B");
  engine::VirtualCamera& c = Virtual("C");
  EXPECT_EQ(rig().live(), &c);
  EXPECT_TRUE(c.live());
  EXPECT_FALSE(a.live());

  c.object().SetActive(false);
  EXPECT_EQ(rig().live(), &b) << "disabling the live one hands over to the one enabled before it";
  a.object().SetActive(false);
  a.object().SetActive(true);
  EXPECT_EQ(rig().live(), &a) << "enabling again makes it the most recent";
  a.SetEnabled(false);
  EXPECT_EQ(rig().live(), &b) << "the component's own flag counts too";

  // Destroy takes effect at the end of a frame, hence the step. By then c is inactive, a is
  // disabled and b is gone, so nothing is left to be live.
  engine::Destroy(b.object());
  Step();
  EXPECT_EQ(rig().live(), nullptr);
}

TEST_F(VirtualCameraTest, FramingClosesEachWorldAxisGapWithItsOwnDamping) {
  struct Case {
    const char* name;
    glm::vec3 damping;
    glm::vec3 leftAfterOneFrame;  // of a gap of 1 on each axis
  };
  const Case cases[] = {
      {"no damping", glm::vec3(0), glm::vec3(0)},
      {"damping 1", glm::vec3(1), glm::vec3(Left(1))},
      {"x at once, y and z damped", {0, 1, 0.5f}, {0, Left(1), Left(0.5f)}},
  };
  for (const Case& c : cases) {
    engine::Transform& target = Target("Player", {0, 0, 0});
    engine::VirtualCamera& cam = Virtual("Vcam");
    cam.follow = &target;
    auto& framing = cam.object().AddComponent<engine::FramingBody>();
    framing.cameraDistance = 4;
    framing.damping = c.damping;
    Step();
    EXPECT_TRUE(Near(cam.transform().position(), {0, 0, -4})) << c.name << ": a new camera lands at once";

    target.SetLocalPosition({1, 1, 1});
    Step();
    // The goal moves from (0, 0, -4) to (1, 1, -3), a gap of 1 on each axis, so what is left can
    // be subtracted from the goal directly. With damping {0, 1, 0.5}, x is already 1 while y is 1
    // - Left(1) and z is -3 - Left(0.5).
    EXPECT_TRUE(Near(cam.transform().position(), glm::vec3(1, 1, -3) - c.leftAfterOneFrame)) << c.name;
    // 50 steps of 0.02 s make one second, on top of the damped step already taken. The longest
    // damping in the table is 1, so each axis must be within 0.01 of its goal by now.
    Step(50);
    EXPECT_TRUE(Near(cam.transform().position(), {1, 1, -3}, 0.01f)) << c.name << ": 99% in d seconds";
    engine::Destroy(cam.object());
    engine::Destroy(target.object());
    Step();
  }
}

TEST_F(VirtualCameraTest, ACameraThatStartsRunningLandsAtOnceThenDamps) {
  engine::Transform& target = Target("Player", {0, 0, 0});
  engine::VirtualCamera& cam = Virtual("Vcam");
  cam.follow = &target;
  cam.object().AddComponent<engine::FramingBody>().cameraDistance = 2;
  Step();
  cam.object().SetActive(false);
  target.SetLocalPosition({5, 0, 0});
  Step(3);
  EXPECT_TRUE(Near(cam.transform().position(), {0, 0, -2})) << "not running while inactive";

  cam.object().SetActive(true);
  Step();
  EXPECT_TRUE(Near(cam.transform().position(), {5, 0, -2}));
  target.SetLocalPosition({6, 0, 0});
  Step();
  // This test does not set damping, so the expected Left(1) counts on the body's default being 1
  // along x.
  EXPECT_TRUE(Near(cam.transform().position(), {6 - Left(1), 0, -2}));

  // Off and on again between two passes, as switching to the live camera does: it never stopped.
  const glm::vec3 before = cam.transform().position();
  cam.object().SetActive(false);
  cam.object().SetActive(true);
  Step();
  // The gap was Left(1) before this step and is Left(1) squared after it, so the camera advances
  // by the difference. Landing at once would put it at x = 6 instead.
  EXPECT_TRUE(Near(cam.transform().position(), before + glm::vec3(Left(1) * (1 - Left(1)), 0, 0)));
}

TEST_F(VirtualCameraTest, LookAheadLeadsAMovingTargetAndIgnoresATargetSwap) {
  constexpr float kSpeed = 5;  // metres per second along x
  struct Case {
    float lookAheadTime;
    float leadOnceMoving;
  };
  for (const Case c : {Case{0, 0}, Case{0.5f, 2.5f}}) {
    engine::Transform& runner = Target("Runner", {0, 0, 0});
    engine::VirtualCamera& cam = Virtual("Vcam");
    cam.follow = &runner;
    auto& framing = cam.object().AddComponent<engine::FramingBody>();
    framing.cameraDistance = 0;
    framing.damping = glm::vec3(0);
    framing.lookAheadTime = c.lookAheadTime;
    for (int i = 0; i < 10; ++i) {
      runner.SetLocalPosition(runner.localPosition() + glm::vec3(kSpeed * kDt, 0, 0));
      Step();
    }
    // Each step moves the runner 5 * 0.02 = 0.1 m, so after ten it is at x = 1. With 0.5 s of
    // look-ahead the lead is 5 * 0.5 = 2.5 m and the camera stands at 3.5.
    EXPECT_NEAR(cam.transform().position().x, runner.position().x + c.leadOnceMoving, 1e-3f)
        << "look-ahead " << c.lookAheadTime;

    engine::Transform& other = Target("Other", {100, 0, 0});
    cam.follow = &other;
    // The followed position jumps from x = 1 to 100 in one frame. Taken as speed, that would push
    // the camera some 2475 m past the new target at 0.5 s of look-ahead.
    Step();
    EXPECT_TRUE(Near(cam.transform().position(), {100, 0, 0}))
        << "a swap of targets is not a 5000 m/s run; look-ahead " << c.lookAheadTime;
    engine::Destroy(cam.object());
    engine::Destroy(runner.object());
    engine::Destroy(other.object());
    Step();
  }
}

TEST_F(VirtualCameraTest, ThirdPersonSitsBehindTheShoulderInTheCamerasOwnAxes) {
  engine::Transform& target = Target("Player", {1, 0, 1});
  engine::VirtualCamera& cam = Virtual("Vcam");
  cam.transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 90, 0))));  // facing +X
  cam.follow = &target;
  auto& body = cam.object().AddComponent<engine::ThirdPersonBody>();
  body.shoulderOffset = {0.5f, 0.2f, 0};
  body.cameraDistance = 3;
  body.damping = {0, 0, 1};  // right and up at once, forward damped
  Step();
  // Right is -Z and forward +X when facing +X.
  EXPECT_TRUE(
      Near(cam.transform().position(), glm::vec3(1, 0, 1) + glm::vec3(0, 0.2f, -0.5f) - glm::vec3(3, 0, 0)));

  target.SetLocalPosition(target.localPosition() + glm::vec3(1, 0, 1));  // one metre forward, one to the left
  Step();
  // The goal is now (-1, 0.2, 1.5). The sideways metre, along world z, is closed at once, while
  // the forward metre, along world x, still lacks Left(1). Damping along world axes would swap the
  // two.
  EXPECT_TRUE(Near(cam.transform().position(), glm::vec3(-1 - Left(1), 0.2f, 1.5f)));

  cam.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));  // turn to face +Z: the camera swings round
  body.damping = glm::vec3(0);
  Step();
  // (2, 0, 2) plus the shoulder (0.5, 0.2, 0), less 3 m along +Z. With damping 0 the swing takes
  // one frame.
  EXPECT_TRUE(Near(cam.transform().position(), glm::vec3(2.5f, 0.2f, -1)));
}

TEST_F(VirtualCameraTest, AimTurnsTowardTheLookAtTargetWithItsOwnDamping) {
  engine::Transform& target = Target("Enemy", {0, 0, 10});
  engine::VirtualCamera& cam = Virtual("Vcam");
  cam.lookAt = &target;
  cam.aimDamping = 1;
  Step();
  EXPECT_TRUE(Near(cam.transform().forward(), {0, 0, 1}));

  target.SetLocalPosition({10, 0, 0});
  Step();
  const glm::vec3 forward = cam.transform().forward();
  // Together the two bounds hold the first frame's turn between about 0.6 and 26 of the 90
  // degrees.
  EXPECT_GT(forward.x, 0.01f);
  EXPECT_GT(forward.z, 0.9f) << "damped: only a little of the way";
  Step(50);
  EXPECT_TRUE(Near(cam.transform().forward(), {1, 0, 0}, 0.03f));

  cam.aimDamping = 0;
  target.SetLocalPosition({0, 10, 0});
  Step();
  EXPECT_TRUE(Near(cam.transform().forward(), {0, 1, 0})) << "straight up has no sideways; still a rotation";
  EXPECT_TRUE(SameRotation(engine::LookRotation({0, 0, 1}), glm::quat(1, 0, 0, 0)));
}

TEST(CameraNoise, ShakesOnlyTheShownPoseAndRepeatsRunToRun) {
  // Each run in a loop of its own, from a fresh clock.
  auto run = [](float amplitudeGain, std::vector<glm::vec3>& shown) {
    engine::Loop loop;
    loop.scenes().CreateScene("Level");
    engine::VirtualCamera& cam = engine::CreateObject("Vcam").AddComponent<engine::VirtualCamera>();
    auto& noise = cam.object().AddComponent<engine::CameraNoise>();
    noise.rotationAmplitude = {2, 2, 1};
    noise.positionAmplitude = {0.1f, 0.1f, 0};
    noise.frequency = 10;
    noise.amplitudeGain = amplitudeGain;
    for (int i = 0; i < 30; ++i) {
      loop.Step(kDt);
      EXPECT_TRUE(SameRotation(cam.transform().rotation(), glm::quat(1, 0, 0, 0)))
          << "the transform stays put";
      EXPECT_TRUE(Near(cam.transform().position(), glm::vec3(0)));
      shown.push_back(glm::degrees(glm::eulerAngles(cam.State().rotation)) + cam.State().position);
    }
  };
  std::vector<glm::vec3> still, first, second;
  run(0, still);
  for (const glm::vec3& e : still) EXPECT_TRUE(Near(e, glm::vec3(0), 1e-5f)) << "gain 0 is no noise at all";
  run(1, first);
  run(1, second);
  // Compared exactly, with no tolerance: nothing random or left over from the previous loop may
  // enter the noise.
  EXPECT_EQ(first, second);
  float largest = 0;
  for (const glm::vec3& e : first) largest = std::max(largest, glm::length(e));
  EXPECT_GT(largest, 0.1f);
  // If each axis stays within its amplitudes, degrees and metres added, the sum is at most (2.1,
  // 2.1, 1), a length of about 3.13, so 5 leaves some room.
  EXPECT_LT(largest, 5.f);
}

}  // namespace

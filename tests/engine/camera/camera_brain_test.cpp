/*
 * Steps a CameraBrain together with virtual cameras and compares the pose it shows with the one
 * expected. The tests change the live camera by creating a newer one, which takes over from those
 * before it, or by deactivating the current one. The brain reacts during the next step, either
 * jumping or starting a blend, which by default lasts 0.5 s, or 25 frames. Expected positions in
 * mid-blend therefore depend on the fixture's step length.
 */
#include "engine/camera/camera_brain.h"

#include <gtest/gtest.h>

#include "tests/engine/camera/rig_fixture.h"

namespace {

using camera_test::Near;
using camera_test::SameRotation;
using CameraBrainTest = camera_test::RigTest;

// A quarter turn about y; glm takes the Euler angles in radians.
const glm::quat kFacingX = glm::quat(glm::radians(glm::vec3(0, 90, 0)));

TEST_F(CameraBrainTest, ShowsTheLiveVirtualCameraEveryFrame) {
  engine::CameraBrain& brain = Brain();
  engine::VirtualCamera& cam = Virtual("Vcam", {1, 2, 3});
  cam.fieldOfView = 40;
  Step();
  EXPECT_TRUE(Near(brain.transform().position(), {1, 2, 3}));
  EXPECT_EQ(brain.object().GetComponent<engine::Camera>()->fieldOfView, 40);
  EXPECT_FALSE(brain.blending()) << "the first camera is shown at once";

  // Moved in Update or LateUpdate, shown the same frame.
  cam.transform().SetLocalPosition({4, 5, 6});
  cam.transform().SetLocalRotation(kFacingX);
  Step();
  EXPECT_TRUE(Near(brain.transform().position(), {4, 5, 6}));
  EXPECT_TRUE(SameRotation(brain.transform().rotation(), kFacingX));
}

TEST_F(CameraBrainTest, ABlendEasesInAndOutAndEndsAtTheNewCamerasPose) {
  engine::CameraBrain& brain = Brain();
  engine::VirtualCamera& a = Virtual("A", {0, 0, 0});
  Step();
  engine::VirtualCamera& b = Virtual("B", {10, 0, 0});
  b.transform().SetLocalRotation(kFacingX);
  b.fieldOfView = 30;
  // The old camera is switched off before the blend begins, so the blend cannot need it to stay
  // active.
  a.object().SetActive(false);

  // 0.5 s at 50 fps: 25 frames.
  std::vector<float> xs;
  // One frame short of the whole blend; the step after the loop completes it.
  for (int i = 0; i < 24; ++i) {
    Step();
    EXPECT_TRUE(brain.blending()) << "frame " << i;
    xs.push_back(brain.transform().position().x);
    if (i == 12) {
      EXPECT_FALSE(SameRotation(brain.transform().rotation(), kFacingX)) << "turning too";
    }
  }
  // A linear blend would be at 10 * 6 / 25 = 2.4 after the sixth frame and at 7.6 after the
  // nineteenth. Easing keeps the camera behind the first value and ahead of the second.
  EXPECT_LT(xs[5], 10 * 6 / 25.f) << "slow out of the old camera";
  EXPECT_GT(xs[18], 10 * 19 / 25.f) << "slow into the new one";
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);

  Step();
  EXPECT_FALSE(brain.blending());
  EXPECT_TRUE(Near(brain.transform().position(), {10, 0, 0}));
  EXPECT_TRUE(SameRotation(brain.transform().rotation(), kFacingX));
  EXPECT_EQ(brain.object().GetComponent<engine::Camera>()->fieldOfView, 30);
  b.transform().SetLocalPosition({11, 0, 0});
  Step();
  EXPECT_TRUE(Near(brain.transform().position(), {11, 0, 0})) << "then it follows the new camera";
}

TEST_F(CameraBrainTest, ACutOrABlendTimeOfZeroJumps) {
  for (const bool cut : {true, false}) {
    engine::CameraBrain& brain = Brain();
    if (!cut) brain.blendTime = 0;
    engine::VirtualCamera& a = Virtual("A", {0, 0, 0});
    Step();
    engine::VirtualCamera& b = Virtual("B", {10, 0, 0});
    // Asked for before the step in which the brain first sees the new camera.
    if (cut) brain.Cut();
    Step();
    EXPECT_FALSE(brain.blending()) << (cut ? "cut" : "blend time 0");
    EXPECT_TRUE(Near(brain.transform().position(), {10, 0, 0})) << (cut ? "cut" : "blend time 0");
    engine::Destroy(a.object());
    engine::Destroy(b.object());
    engine::Destroy(brain.object());
    // Lets the destroyed objects go before the second round builds its own rig.
    Step();
  }
}

TEST_F(CameraBrainTest, ACutEndsABlendUnderWay) {
  engine::CameraBrain& brain = Brain();
  Virtual("A", {0, 0, 0});
  Step();
  Virtual("B", {10, 0, 0});
  // Only 5 of the 25 frames, so the blend is surely still running when the cut comes.
  Step(5);
  ASSERT_TRUE(brain.blending());
  brain.Cut();
  Step();
  EXPECT_FALSE(brain.blending());
  EXPECT_TRUE(Near(brain.transform().position(), {10, 0, 0}));
}

TEST_F(CameraBrainTest, AChangeMidBlendSetsOffFromWhereTheCameraIs) {
  engine::CameraBrain& brain = Brain();
  Virtual("A", {0, 0, 0});
  Step();
  Virtual("B", {10, 0, 0});
  Step(12);
  const glm::vec3 midway = brain.transform().position();
  ASSERT_GT(midway.x, 1);
  ASSERT_LT(midway.x, 9);
  Virtual("C", {0, 10, 0});
  Step();
  // The new camera is at least 10 units away, so even a linear blend would move 10 / 25 = 0.4 in
  // its first frame. The bound of 0.1 thus also demands a slow start.
  EXPECT_LT(glm::distance(brain.transform().position(), midway), 0.1f) << "no jump back to A or on to B";
  Step(25);
  EXPECT_TRUE(Near(brain.transform().position(), {0, 10, 0}));
}

TEST_F(CameraBrainTest, WithNoLiveCameraTheCameraStays) {
  engine::CameraBrain& brain = Brain();
  brain.transform().SetLocalPosition({3, 3, 3});
  Step();
  EXPECT_TRUE(Near(brain.transform().position(), {3, 3, 3}));

  engine::VirtualCamera& cam = Virtual("Vcam", {1, 0, 0});
  Step();
  cam.object().SetActive(false);
  // With its only virtual camera switched off, the brain holds the last pose it showed and does
  // not return to where it stood before.
  Step();
  EXPECT_TRUE(Near(brain.transform().position(), {1, 0, 0}));
}

TEST_F(CameraBrainTest, ShowsTheNoiseOnTopOfTheVirtualCamera) {
  engine::CameraBrain& brain = Brain();
  engine::VirtualCamera& cam = Virtual("Vcam");
  auto& noise = cam.object().AddComponent<engine::CameraNoise>();
  noise.positionAmplitude = {1, 1, 1};
  noise.frequency = 7;
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    Step();
    // State() includes the noise, so this compares against the shaken pose and not the camera's
    // resting place.
    EXPECT_TRUE(Near(brain.transform().position(), cam.State().position));
    moved = moved || glm::length(brain.transform().position()) > 0.05f;
  }
  // Without this, noise that never moved anything would pass the loop's comparison.
  EXPECT_TRUE(moved);
  // A gain of zero silences the noise although its amplitude is still set, leaving the camera's
  // own pose at the origin.
  noise.amplitudeGain = 0;
  Step();
  EXPECT_TRUE(Near(brain.transform().position(), glm::vec3(0)));
  EXPECT_TRUE(SameRotation(brain.transform().rotation(), glm::quat(1, 0, 0, 0)));
}

}  // namespace

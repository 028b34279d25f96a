// Facing the current virtual camera: its forward (or the opposite) every frame, read through the camera
// service; a frame without a live virtual camera is skipped.
#include "game/tools/rotate_to_camera.h"

#include <memory>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/virtual_camera.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/builder.h"
#include "engine/di/scope.h"
#include "game/services/camera_feature.h"
#include "tests/engine/core/near.h"

namespace {

constexpr float kDt = 0.02f;

// Holds one camera service, one virtual camera and a scope that hands the service to the
// components under test. The camera is only turned, never moved.
class RotateToCameraTest : public ::testing::Test {
 protected:
  RotateToCameraTest() {
    loop.scenes().CreateScene("_Root");
    feature = &engine::CreateObject("CameraFeature").AddComponent<game::CameraFeature>();
    virtualCamera = &engine::CreateObject("CM Level").AddComponent<engine::VirtualCamera>();
    feature->VirtualCamera = virtualCamera;
    Look(20, 35);
    // The service is registered by reference, so the injected components read the same object
    // whose VirtualCamera the tests later destroy.
    engine::di::Builder builder;
    builder.RegisterInstance(*feature);
    scope = std::make_unique<engine::di::Scope>(std::move(builder), nullptr, "Root");
  }

  // The object stands away from the camera at (0, 20, 80), so a component that aimed at the
  // camera's position instead of copying its direction would fail the checks.
  game::RotateToCamera& Cloud(bool reverse) {
    engine::Object& o = engine::CreateObject(reverse ? "Back" : "Cloud");
    o.transform().SetLocalPosition({0, 20, 80});
    auto& c = o.AddComponent<game::RotateToCamera>();
    c._reverse = reverse;
    c.Inject(*scope);
    return c;
  }
  // The right-hand factor of a quaternion product acts first: pitch about the right axis, then yaw
  // about the world's up axis. In this order the right axis stays horizontal, so the camera itself
  // has no roll.
  void Look(float pitch, float yaw) {
    virtualCamera->transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                                                glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)));
  }
  glm::vec3 CameraForward() const { return virtualCamera->transform().forward(); }

  // Declared first so that it is ready when the constructor creates the scene, and destroyed last,
  // after the scope.
  engine::Loop loop;
  game::CameraFeature* feature = nullptr;
  engine::VirtualCamera* virtualCamera = nullptr;
  std::unique_ptr<engine::di::Scope> scope;
};

TEST_F(RotateToCameraTest, FacesAlongTheCameraAndFollowsItAsItTurns) {
  game::RotateToCamera& cloud = Cloud(false);
  game::RotateToCamera& back = Cloud(true);
  loop.Step(kDt);
  EXPECT_TRUE(test::Near(cloud.transform().forward(), CameraForward()));
  EXPECT_TRUE(test::Near(back.transform().forward(), -CameraForward())) << "_reverse faces the other way";
  EXPECT_NEAR(cloud.transform().right().y, 0, 1e-5f) << "kept upright: no roll";

  Look(-10, -120);
  loop.Step(kDt);
  EXPECT_TRUE(test::Near(cloud.transform().forward(), CameraForward()));
  EXPECT_TRUE(test::Near(back.transform().forward(), -CameraForward()));
}

TEST_F(RotateToCameraTest, WithoutALiveVirtualCameraItStaysAsItWas) {
  game::RotateToCamera& cloud = Cloud(false);
  loop.Step(kDt);
  // Taken after one step, so it is the rotation the camera gave, and falling back to the starting
  // rotation would be noticed.
  const glm::quat before = cloud.transform().rotation();

  engine::Destroy(virtualCamera->object());
  loop.Step(kDt);  // the camera goes at the end of this frame
  loop.Step(kDt);
  // The service is still alive here and its reference to the destroyed camera reads as null. The
  // second half of the test covers the other case, where the service itself is gone.
  EXPECT_EQ(feature->VirtualCamera.Get(), nullptr);
  EXPECT_EQ(cloud.transform().rotation(), before);

  engine::Destroy(feature->object());  // the whole camera service gone (the root scene unloading)
  loop.Step(kDt);
  loop.Step(kDt);
  EXPECT_EQ(cloud.transform().rotation(), before);
}

}  // namespace

/*
 * Gives camera tests a running engine in which to place targets and virtual cameras and to advance
 * time by exact frames. Tests derive from RigTest, create objects through its makers, set fields
 * on the returned references, then call Step and compare poses.
 */
#pragma once
// A loop with one scene and small makers for virtual cameras and targets, stepped at a fixed 50 fps.
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/damping.h"
#include "engine/camera/framing_body.h"
#include "engine/camera/third_person_body.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "tests/engine/core/near.h"

namespace camera_test {

inline constexpr float kDt = 0.02f;

using test::Near;

// Same rotation (either sign of the quaternion).
inline bool SameRotation(const glm::quat& a, const glm::quat& b, float eps = 1e-4f) {
  // q and -q are the same rotation, hence the abs. For unit quaternions the dot is the cosine of
  // half the angle between them, so the default eps of 1e-4 accepts about 1.6 degrees.
  return std::abs(glm::dot(a, b)) > 1 - eps;
}

class RigTest : public ::testing::Test {
 protected:
  // CreateObject is not told which scene to use, so one exists before any maker runs.
  RigTest() { loop.scenes().CreateScene("Level"); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }

  engine::Transform& Target(const std::string& name, glm::vec3 at) {
    engine::Object& o = engine::CreateObject(name);
    o.transform().SetLocalPosition(at);
    return o.transform();
  }

  engine::VirtualCamera& Virtual(const std::string& name, glm::vec3 at = {}) {
    engine::Object& o = engine::CreateObject(name);
    o.transform().SetLocalPosition(at);
    return o.AddComponent<engine::VirtualCamera>();
  }

  engine::CameraBrain& Brain() {
    engine::Object& o = engine::CreateObject("Main Camera");
    o.AddComponent<engine::Camera>();
    return o.AddComponent<engine::CameraBrain>();
  }

  engine::CameraRig& rig() { return loop.context().Service<engine::CameraRig>(); }

  engine::Loop loop;
};

}  // namespace camera_test

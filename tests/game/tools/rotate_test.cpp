// The spinners on a stepped clock: three local turns a frame in right-up-forward order.
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "game/tools/rotate.h"
#include "game/tools/rotate_sky.h"
#include "tests/case_name.h"

namespace {

constexpr float kDt = 0.125f;  // eight frames make a second, exactly
constexpr int kFrames = 8;

glm::quat Turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

struct SpinCase {
  std::string name;
  glm::vec3 factors;         // Rotate's x, y, z
  float skySpeed;            // RotateSky's speed when factors are all 0
  glm::quat start;           // the object's starting rotation
  glm::quat expectedPerSec;  // what one second multiplies on the right
};
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

struct Spin : ::testing::TestWithParam<SpinCase> {};

TEST_P(Spin, TurnsAboutTheObjectsOwnAxes) {
  const SpinCase& c = GetParam();
  engine::Loop loop;
  loop.scenes().CreateScene("Level_1");
  engine::Object& o = engine::CreateObject("Sign");
  o.transform().SetLocalRotation(c.start);
  if (c.factors != glm::vec3(0)) {
    auto& r = o.AddComponent<game::Rotate>();
    r.x = c.factors.x;
    r.y = c.factors.y;
    r.z = c.factors.z;
  } else {
    o.AddComponent<game::RotateSky>().RotateSpeed = c.skySpeed;
  }
  for (int i = 0; i < kFrames; ++i) loop.Step(kDt);
  const glm::quat expected = c.start * c.expectedPerSec;
  EXPECT_GT(std::abs(glm::dot(o.transform().localRotation(), expected)), 1 - 1e-5f)
      << "got " << glm::degrees(glm::angle(o.transform().localRotation())) << " degrees";
}

// Each frame of the mixed case is right, then up, then forward; eight such frames make the second.
glm::quat MixedSecond() {
  const float step = -55 * kDt;
  const glm::quat frame = Turn(step, {1, 0, 0}) * Turn(2 * step, {0, 1, 0}) * Turn(-step, {0, 0, 1});
  glm::quat q(1, 0, 0, 0);
  for (int i = 0; i < kFrames; ++i) q = q * frame;
  return q;
}

const glm::quat kTilted = Turn(30, {0, 0, 1});

INSTANTIATE_TEST_SUITE_P(
    Rotations, Spin,
    ::testing::Values(
        SpinCase{"x 1 turns by minus 55 degrees a second about the right axis",
                 {1, 0, 0},
                 0,
                 {1, 0, 0, 0},
                 Turn(-55, {1, 0, 0})},
        SpinCase{"y 1 turns about the up axis", {0, 1, 0}, 0, {1, 0, 0, 0}, Turn(-55, {0, 1, 0})},
        SpinCase{"z minus 2 turns by 110 degrees about the forward axis",
                 {0, 0, -2},
                 0,
                 {1, 0, 0, 0},
                 Turn(110, {0, 0, 1})},
        SpinCase{
            "the axes are the object's own when it is tilted", {1, 0, 0}, 0, kTilted, Turn(-55, {1, 0, 0})},
        SpinCase{"mixed factors turn right then up then forward each frame",
                 {1, 2, -1},
                 0,
                 {1, 0, 0, 0},
                 MixedSecond()},
        SpinCase{
            "the sky turns by its speed about its own up axis", {0, 0, 0}, 12, kTilted, Turn(12, {0, 1, 0})},
        SpinCase{"the sky at speed 0 stays as it is", {0, 0, 0}, 0, kTilted, {1, 0, 0, 0}}),
    [](const auto& info) { return test::CaseName(info.param.name); });

}  // namespace

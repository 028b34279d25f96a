// Extra gravity on the fixed steps: a share of the world's gravity whatever the mass, dynamic bodies only.
#include "game/tools/gravity_multiplier.h"

#include "engine/core/log.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::physics::RigidBody;

// Expected speeds come from v = g * t, with kT the time covered by kSteps fixed steps.
struct GravityMultiplierTest : physics_test::PhysicsTest {
  static constexpr float kG = 9.81f;
  static constexpr int kSteps = 10;
  static constexpr float kT = kSteps * physics_test::kDt;

  game::GravityMultiplier& Extra(RigidBody& body) {
    return body.object().AddComponent<game::GravityMultiplier>();
  }
};

TEST_F(GravityMultiplierTest, TheDefaultMakesThreeTimesGravityWhateverTheMassAndOffAddsNothing) {
  RigidBody& light = Ball("Light", {-6, 0, 0});
  RigidBody& heavy = Ball("Heavy", {6, 0, 0});
  // A plain force would speed up 80 units of mass far less than the light ball, so equal speeds
  // show that the extra pull is scaled by mass.
  heavy.SetMass(80);
  RigidBody& off = Ball("Off", {0, 0, 0});
  // The control without the component: it shows what the body's own gravity does alone.
  RigidBody& plain = Ball("Plain", {0, 0, 6});
  game::GravityMultiplier& lightExtra = Extra(light);
  Extra(heavy);
  Extra(off).IsOn = false;
  EXPECT_EQ(lightExtra._rigidbody.Get(), &light) << "taken when the component is created";
  EXPECT_FLOAT_EQ(lightExtra._gravityMultiplier, 2);

  Step(kSteps);
  EXPECT_NEAR(plain.velocity().y, -kG * kT, 1e-3f);
  EXPECT_NEAR(off.velocity().y, -kG * kT, 1e-3f) << "off: only the body's own gravity";
  // The multiplier of 2 comes on top of the body's own gravity, which makes 3: after ten steps
  // -294.3 times the step length, against -98.1 for the plain ball.
  EXPECT_NEAR(light.velocity().y, -3 * kG * kT, 1e-3f);
  EXPECT_NEAR(heavy.velocity().y, -3 * kG * kT, 1e-3f);
}

TEST_F(GravityMultiplierTest, AKinematicBodyOrAnObjectWithoutOneGetsNothing) {
  RigidBody& kinematic = Ball("Kinematic", {0, 2, 0}, 0.25f, physics_test::kDefault, /*kinematic=*/true);
  Extra(kinematic);
  engine::log::Capture log;
  // The error is expected, so the console is silenced while the component is created; the capture
  // still records it.
  engine::log::SetConsoleEnabled(false);
  engine::physics::SphereCollider& bare = Sphere("Static", {3, 2, 0}, 0.25f);
  auto& none = bare.object().AddComponent<game::GravityMultiplier>();
  engine::log::SetConsoleEnabled(true);
  EXPECT_TRUE(
      log.Contains(engine::log::Level::Error, "GravityMultiplier on 'Static': the object has no RigidBody"));
  EXPECT_EQ(none._rigidbody.Get(), nullptr);
  // Stepping with a null body reference must do nothing, and the kinematic ball must stay exactly
  // where it was placed.
  Step(kSteps);
  EXPECT_TRUE(physics_test::Near(kinematic.transform().position(), {0, 2, 0}));
  EXPECT_TRUE(physics_test::Near(bare.transform().position(), {3, 2, 0}));
}

}  // namespace

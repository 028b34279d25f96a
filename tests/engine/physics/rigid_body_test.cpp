// Moving bodies: gravity, impulses, accelerations, velocities and switching between kinematic and dynamic.
#include "tests/engine/physics/physics_fixture.h"

using engine::physics::RigidBody;
using physics_test::kDt;
using physics_test::Near;
using Bodies = physics_test::PhysicsTest;

namespace {

// What a gravity multiplier does: an extra share of the world's gravity every fixed step.
class ExtraGravity : public engine::Component {
 public:
  // Multiple of the world's gravity added to what the body already gets: 2 makes it fall at 3 g.
  float factor = 2;

 protected:
  // The acceleration is added anew each fixed step and does not last beyond it, so disabling the
  // component is enough to end the effect. It needs a RigidBody on the same object.
  void FixedUpdate() override {
    auto& world = engine::Frame().Service<engine::physics::World>();
    object().GetComponent<RigidBody>()->AddAcceleration(world.gravity() * factor);
  }
};

}  // namespace

TEST_F(Bodies, ABallFallsOntoTheLevelMeshAndSettlesThere) {
  Arena();
  RigidBody& ball = Ball("Ball", {0, 3, 0}, 0.25f);
  // 25 steps are 0.5 s: free fall gives about 4.9 m/s and 1.2 m, so the ball is near y = 1.8 and
  // has not yet reached the floor.
  Step(25);
  EXPECT_LT(ball.transform().position().y, 2.0f) << "half a second of falling";
  EXPECT_LT(ball.velocity().y, -4.0f);
  Step(200);
  // At rest the centre sits one radius, 0.25 m, above the floor's top at y = 0.
  EXPECT_TRUE(Near(ball.transform().position(), {0, 0.25f, 0}, 0.02f));
  EXPECT_TRUE(Near(ball.velocity(), {0, 0, 0}, 0.01f));
  EXPECT_TRUE(ball.sleeping()) << "a body at rest stops costing steps";
}

TEST_F(Bodies, ImpulsesChangeTheVelocityByImpulseOverMassAndSpinWhenOffCentre) {
  RigidBody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  ball.SetUseGravity(false);
  ball.SetMass(2);
  ball.AddImpulse({0, 0, 4});
  // 4 / 2 kg = 2 m/s, readable at once without a step.
  EXPECT_TRUE(Near(ball.velocity(), {0, 0, 2}));
  Step();
  EXPECT_TRUE(Near(ball.transform().position(), {0, 0, 2 * kDt}, 1e-4f)) << "the transform follows the body";
  EXPECT_TRUE(Near(ball.angularVelocity(), {0, 0, 0}));

  // The push adds another 2 m/s along z. Applied 0.5 m above the centre it also gives a turning
  // moment of (0, 0.5, 0) x (0, 0, 4) = (2, 0, 0), hence the positive spin about x.
  ball.AddImpulseAtPosition({0, 0, 4}, ball.transform().position() + glm::vec3(0, 0.5f, 0));
  EXPECT_TRUE(Near(ball.velocity(), {0, 0, 4}));
  EXPECT_GT(ball.angularVelocity().x, 1.0f) << "pushed forward at the top, it rolls forward";

  // Setting a velocity replaces the old one: the 4 m/s along z must be gone, leaving 0.02 m along
  // x in the next step.
  ball.SetVelocity({1, 0, 0});
  ball.SetAngularVelocity({0, 0, 0});
  const glm::vec3 before = ball.transform().position();
  Step();
  EXPECT_TRUE(Near(ball.transform().position() - before, {kDt, 0, 0}, 1e-4f));
}

TEST_F(Bodies, AccelerationsActWhateverTheMassOnTopOfGravity) {
  RigidBody& light = Ball("Light", {-5, 0, 0});
  RigidBody& heavy = Ball("Heavy", {5, 0, 0});
  heavy.SetMass(50);
  light.object().AddComponent<ExtraGravity>();
  heavy.object().AddComponent<ExtraGravity>();
  RigidBody& plain = Ball("Plain", {0, 0, 0});
  Step(10);
  // Ten steps are 0.2 s, so the plain ball reaches about -1.96 m/s and the other two about -5.89
  // m/s. There is no arena, and the balls stand 5 m apart, so no contact disturbs the figures.
  const float t = 10 * kDt;
  EXPECT_NEAR(plain.velocity().y, -9.81f * t, 1e-3f);
  EXPECT_NEAR(light.velocity().y, -3 * 9.81f * t, 1e-3f) << "three times the world's gravity";
  EXPECT_NEAR(heavy.velocity().y, light.velocity().y, 1e-4f);
  light.object().GetComponent<ExtraGravity>()->SetEnabled(false);
  Step();
  // t still covers the first ten steps. In the eleventh both balls gain the same speed, so the gap
  // stays at 2 * 9.81 * 0.2 = 3.92 m/s.
  EXPECT_NEAR(light.velocity().y - plain.velocity().y, -2 * 9.81f * t, 1e-3f) << "only gravity once off";
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformAndTurnsDynamicAndBackAtOnce) {
  Arena();
  RigidBody& body = Ball("Body", {0, 2, 0}, 0.25f, physics_test::kEnemy, /*kinematic=*/true);
  body.AddImpulse({0, 0, 100});
  Step(10);
  EXPECT_TRUE(Near(body.transform().position(), {0, 2, 0})) << "no gravity, no impulse";
  body.transform().SetLocalPosition({1, 2, 0});
  Step();
  auto hit = world().Raycast({1, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Body");

  body.SetKinematic(false);
  // The impulse follows the switch with no step between, so it counts only if the body is already
  // dynamic. It gives the 1 kg ball 1 m/s along z; the fall of 1.75 m takes about 0.6 s of the 1 s
  // stepped.
  body.AddImpulse({0, 0, 1});
  Step(50);
  EXPECT_NEAR(body.transform().position().y, 0.25f, 0.03f) << "fallen to the floor";
  EXPECT_GT(body.transform().position().z, 0.5f);

  body.transform().SetLocalPosition({-2, 1, 0});
  body.SetKinematic(true);
  hit = world().Raycast({-2, 5, 0}, {0, -1, 0});  // no step in between
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Body");
  // The top of the ball is at 1 + 0.25. Had the switch not carried the new pose over, the ray
  // would have gone on to the floor at y = 0.
  EXPECT_NEAR(hit->point.y, 1.25f, 0.01f);
  Step(10);
  EXPECT_TRUE(Near(body.transform().position(), {-2, 1, 0})) << "kinematic again: it stays put";
}

TEST_F(Bodies, SettingTheTransformOfADynamicBodyMovesItAndKeepsItsVelocity) {
  RigidBody& ball = Ball("Ball", {0, 0, 0});
  ball.SetUseGravity(false);
  ball.SetVelocity({0, 0, 1});
  Step();
  ball.transform().SetLocalPosition({10, 0, 0});
  Step();
  // The new position also resets z to 0, and the kept 1 m/s then adds one step of 0.02 m.
  EXPECT_TRUE(Near(ball.transform().position(), {10, 0, kDt}, 1e-4f));
  EXPECT_TRUE(Near(ball.velocity(), {0, 0, 1}));
}

TEST_F(Bodies, AChildBodyWritesItsPoseAfterItsParent) {
  // Both fall freely side by side; the child's world pose must come out right although its parent moves
  // in the same write.
  RigidBody& parent = Ball("Parent", {0, 10, 0});
  // The position is local to the parent, so the child starts at (2, 10, 0) in the world.
  engine::Object& child = Place("Child", {2, 0, 0}, physics_test::kDefault, &parent.transform());
  child.AddComponent<engine::physics::SphereCollider>().SetRadius(0.25f);
  RigidBody& body = child.AddComponent<RigidBody>();
  Step(10);
  const float fall = parent.transform().position().y - 10;
  EXPECT_LT(fall, -0.1f);
  // Were the child written first, the parent's move would carry it along and leave it too low by
  // the parent's last step.
  EXPECT_TRUE(Near(body.transform().position(), {2, 10 + fall, 0}, 1e-3f));
}

TEST_F(Bodies, ACollidersSizeChangeReachesItsBodyAtOnce) {
  engine::physics::BoxCollider& box = Box("Box", {0, 0, 5}, {1, 1, 1});
  // The box spans x from -0.5 to 0.5, so a ray at 1.5 passes it. At width 4 it reaches 2 and is
  // hit; with its centre raised by 3 it spans y from 2.5 to 3.5, and the ray at y = 0 passes
  // below. No step runs in between.
  EXPECT_FALSE(world().Raycast({1.5f, 0, 0}, {0, 0, 1}));
  box.SetSize({4, 1, 1});
  EXPECT_TRUE(world().Raycast({1.5f, 0, 0}, {0, 0, 1}));
  box.SetCenter({0, 3, 0});
  EXPECT_FALSE(world().Raycast({1.5f, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(world().Raycast({1.5f, 3, 0}, {0, 0, 1}));
}

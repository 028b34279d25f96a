// Touches: reported once when they begin, to both objects, never between layers that exclude each other.
#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "tests/engine/physics/physics_fixture.h"

using engine::physics::Collision;
using engine::physics::RigidBody;
using physics_test::Bit;
using physics_test::kDefault;
using physics_test::kEffects;
using physics_test::kEnemy;
using Contacts = physics_test::PhysicsTest;

namespace {

// Hears every touch of its object's colliders; a bullet stops where it strikes.
class Touches : public engine::Component, public engine::physics::CollisionHandler {
 public:
  std::vector<std::string> others;
  bool stopOnTouch = false;
  Collision last;

  void OnCollisionEnter(const Collision& c) override {
    others.push_back(c.other->object().name());
    last = c;
    if (stopOnTouch) object().GetComponent<RigidBody>()->SetKinematic(true);
  }
};

}  // namespace

TEST_F(Contacts, ABulletThatStopsOnContactIsReportedOnceToBothSides) {
  auto& level = Arena().object().AddComponent<Touches>();
  RigidBody& bullet = Ball("Bullet", {0, 1, 0}, 0.03f, kEffects);
  bullet.SetUseGravity(false);
  bullet.SetContinuousCollision(true);
  auto& touches = bullet.object().AddComponent<Touches>();
  touches.stopOnTouch = true;
  bullet.AddImpulse({0, 0, 90 * bullet.mass()});  // 90 m/s: 1.8 m a step, toward a wall 1 m thick
  Step(50);
  EXPECT_EQ(touches.others, std::vector<std::string>{"Environment"});
  EXPECT_EQ(level.others, std::vector<std::string>{"Bullet"});
  EXPECT_TRUE(bullet.isKinematic());
  EXPECT_NEAR(bullet.transform().position().z, 4.5f, 0.1f) << "stopped at the wall's face";
  EXPECT_NEAR(touches.last.point.z, 4.5f, 0.1f);
  EXPECT_NEAR(touches.last.normal.z, -1.0f, 0.05f) << "the wall faces the bullet";
  EXPECT_FALSE(touches.last.otherBody);
  EXPECT_EQ(level.last.otherBody.Get(), &bullet);
}

TEST_F(Contacts, ABodyRestingOnTheFloorIsReportedOnceAndAgainAfterABounce) {
  Arena();
  RigidBody& ball = Ball("Ball", {0, 0.3f, 0}, 0.25f);
  auto& touches = ball.object().AddComponent<Touches>();
  Step(100);
  EXPECT_EQ(touches.others.size(), 1u) << "resting on the floor is one touch";
  ball.SetVelocity({0, 6, 0});
  Step(100);
  EXPECT_EQ(touches.others.size(), 2u) << "coming down again is a new one";
}

TEST_F(Contacts, BodiesWhoseMasksExcludeEachOthersLayersNeverTouch) {
  Arena();
  // A shooter's body part stands between the muzzle and the wall; the bullet flies through it.
  Box("Arm", {0, 1, 2}, {1, 1, 1}, kEnemy).object().AddComponent<Touches>();
  RigidBody& bullet = Ball("Bullet", {0, 1, 0}, 0.03f, kEffects);
  bullet.collider()->SetCollisionMask(Bit(kDefault));
  bullet.SetUseGravity(false);
  bullet.SetContinuousCollision(true);
  auto& touches = bullet.object().AddComponent<Touches>();
  touches.stopOnTouch = true;
  bullet.SetVelocity({0, 0, 30});
  Step(50);
  EXPECT_EQ(touches.others, std::vector<std::string>{"Environment"});
  EXPECT_TRUE(bullet.object().scene().Find("Arm")->GetComponent<Touches>()->others.empty());

  // The other way round: a body that lets nothing of the bullet's layer touch it.
  RigidBody& crate = Ball("Crate", {3, 0.5f, 0}, 0.25f);
  crate.collider()->SetCollisionMask(~Bit(kEffects));
  auto& crateTouches = crate.object().AddComponent<Touches>();
  RigidBody& second = Ball("Second", {3, 3, 0}, 0.03f, kEffects);
  second.collider()->SetCollisionMask(Bit(kDefault));
  second.SetContinuousCollision(true);
  Step(100);
  EXPECT_EQ(crateTouches.others, std::vector<std::string>{"Environment"});
  EXPECT_NEAR(second.transform().position().y, 0.03f, 0.02f) << "fell through the crate onto the floor";
}

// A ragdoll alive (kinematic, following its bones), dead (falling, pushed, settling within its joints) and
// alive again with its pose back.
#include <cmath>

#include "engine/physics/joint.h"
#include "tests/engine/rig/body_fixture.h"

using engine::physics::RigidBody;
using engine::rig::RagdollState;
using Ragdolls = rig_test::BodyTest;

namespace {

// An empty bone list also gives true, so a caller that wants this to mean something has to know
// there are bones; the first test asserts 15 of them beforehand.
bool AllKinematic(const engine::rig::Ragdoll& r, bool kinematic) {
  for (const auto& b : r.bones)
    if (b->isKinematic() != kinematic) return false;
  return true;
}

// Entry i of both lists belongs to ragdoll.bones[i]. The tests compare by that index, so the bone
// order must not change between taking the poses and checking them.
struct Poses {
  std::vector<glm::vec3> positions;
  std::vector<glm::quat> rotations;
};
// The bones' local poses.
Poses PosesOf(const engine::rig::Ragdoll& r) {
  Poses p;
  for (const auto& b : r.bones) {
    p.positions.push_back(b->transform().localPosition());
    p.rotations.push_back(b->transform().localRotation());
  }
  return p;
}

// The dot of two unit quaternions is the cosine of half the angle between them, hence the factor
// 2: a dot of 0.5 gives 2 * 60 = 120 degrees. q and -q are the same rotation, hence the abs, and
// the min keeps a dot rounded to just above 1 from turning acos into NaN.
float AngleDegrees(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

}  // namespace

TEST_F(Ragdolls, ModesSwitchAtOnceAndOnlyADeadBodyTakesImpulses) {
  Arena();
  engine::Object& body = Spawn({0, 0, 0});
  engine::rig::Ragdoll& ragdoll = RagdollOf(body);
  ASSERT_EQ(ragdoll.bones.size(), 15u);
  Step();
  EXPECT_EQ(ragdoll.state(), RagdollState::Alive);
  EXPECT_TRUE(AllKinematic(ragdoll, true));

  engine::Transform& head = Bone(body, "Spine1/Spine2/Head");
  RigidBody& headBody = *head.object().GetComponent<RigidBody>();
  const glm::vec3 standing = head.position();
  // The same push is repeated after the switch to Dead, where it has to show as velocity at once,
  // with no step in between.
  headBody.AddImpulse({0, 0, 20});
  Step(10);
  EXPECT_TRUE(physics_test::Near(head.position(), standing, 1e-5f))
      << "alive, the body follows its bones only";

  // The bones move with the character; rays meet the head where it is drawn.
  body.transform().SetLocalPosition({2, 0, 0});
  Step();
  // The ray starts above the new x = 2 and points straight down, so the first part of the body it
  // can meet is the head.
  auto hit = world().Raycast({2, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.Get(), &head.object());
  EXPECT_NEAR(hit->point.y, standing.y + 0.21f, 0.01f) << "the top of the head";

  ragdoll.SetState(RagdollState::Dead);
  EXPECT_TRUE(AllKinematic(ragdoll, false)) << "dead at once";
  headBody.AddImpulse({0, 0, 20});
  EXPECT_GT(headBody.velocity().z, 1.0f);
  const glm::vec3 before = head.position();
  Step(5);
  EXPECT_GT(head.position().z, before.z + 0.1f) << "pushed away";
}

TEST_F(Ragdolls, ADeadBodyFallsAndSettlesOnTheLevelMeshWithinItsJoints) {
  Arena();
  engine::Object& body = Spawn({0, 0, 0});
  engine::rig::Ragdoll& ragdoll = RagdollOf(body);
  Step();
  // Taken while the body is still alive, because the joint checks below need the unbent pose and
  // the physics moves the bones afterwards.
  const Poses rest = PosesOf(ragdoll);
  ragdoll.SetState(RagdollState::Dead);
  ragdoll.bones[1]->AddImpulse({0, 0, -30});  // shot in the chest from the front
  Step(300);

  int asleep = 0;
  for (size_t i = 0; i < ragdoll.bones.size(); ++i) {
    const RigidBody& b = *ragdoll.bones[i];
    const engine::Transform& t = b.transform();
    SCOPED_TRACE(t.object().name());
    EXPECT_GT(t.position().y, -0.02f) << "above the floor";
    EXPECT_LT(t.position().y, 0.5f) << "lying on it";
    EXPECT_LT(glm::length(b.velocity()), 0.1f) << "at rest";
    asleep += b.sleeping();
    // Bone 0 is the root of the joint tree and has no joint of its own to check.
    if (i == 0) continue;
    // Joined: each bone keeps its place on its parent, and bends no further than its joint lets it.
    EXPECT_LT(glm::length(t.localPosition() - rest.positions[i]), 0.03f);
    const auto* joint = t.object().GetComponent<engine::physics::Joint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(joint->connected());
    // A bone can swing and twist at once, so the bound is the sum of both limits plus 10 degrees
    // of slack: limits of 30 and 20 would allow 60.
    EXPECT_LT(AngleDegrees(t.localRotation(), rest.rotations[i]), joint->swingLimit + joint->twistLimit + 10);
  }
  EXPECT_GT(asleep, 10) << "a settled body stops costing steps";
  EXPECT_LT(ragdoll.bones[0]->transform().position().z, -0.2f) << "it fell the way it was pushed";
}

TEST_F(Ragdolls, BackToAliveTheBonesTakeTheirPoseAgainKinematic) {
  Arena();
  engine::Object& body = Spawn({0, 0, 0});
  engine::rig::Ragdoll& ragdoll = RagdollOf(body);
  Step();
  const Poses alive = PosesOf(ragdoll);
  const glm::vec3 standingHead = Bone(body, "Spine1/Spine2/Head").position();
  ragdoll.SetState(RagdollState::Dead);
  ragdoll.bones[1]->AddImpulse({0, 0, 30});
  Step(50);
  // Without a real fall the restored pose would prove nothing, so the test stops here if the head
  // is still up.
  ASSERT_LT(Bone(body, "Spine1/Spine2/Head").position().y, 1.0f) << "fallen";

  ragdoll.SetState(RagdollState::Alive);
  EXPECT_TRUE(AllKinematic(ragdoll, true));
  for (size_t i = 0; i < ragdoll.bones.size(); ++i) {
    // Compared exactly and before any step, so SetState itself has to put the pose back.
    EXPECT_EQ(ragdoll.bones[i]->transform().localPosition(), alive.positions[i]);
    EXPECT_EQ(ragdoll.bones[i]->transform().localRotation(), alive.rotations[i]);
  }
  // The ray starts 3 m behind the standing head and runs along +z. A hit shows that the physics
  // world has the restored pose too, not only the transforms.
  auto hit = world().Raycast(standingHead + glm::vec3(0, 0, -3), {0, 0, 1});  // no step in between
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Head");
  // Twenty more steps show that no motion left over from the fall carries on.
  Step(20);
  EXPECT_TRUE(physics_test::Near(Bone(body, "Spine1/Spine2/Head").position(), standingHead, 1e-5f))
      << "standing again";
}

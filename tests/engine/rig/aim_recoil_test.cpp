// The aim solver bends the chest and arm toward the aim point by its weight; the recoil kicks the arm and
// lets it settle. Neither piles its bend up over frames, both leave an animated pose to the animator, and
// both rest while the body is a dead ragdoll.
#include <cmath>

#include "tests/engine/rig/body_fixture.h"

using engine::rig::AimSolver;
using engine::rig::RagdollState;
using engine::rig::Recoil;
using physics_test::kDt;

namespace {

float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

struct Rig : rig_test::BodyTest {
  Rig()
      : body(Spawn({0, 0, 0})), aim(*body.GetComponent<AimSolver>()), recoil(*body.GetComponent<Recoil>()) {}
  // How far the muzzle points away from the aim point.
  float AimError() const {
    const engine::Transform& muzzle = *aim.aimTransform;
    return AngleDegrees(muzzle.forward(), aim.target->position() - muzzle.position());
  }
  engine::Transform& Arm() { return Bone(body, "Spine1/Spine2/UpperarmR"); }
  engine::Transform& Chest() { return Bone(body, "Spine1/Spine2"); }

  engine::Object& body;
  AimSolver& aim;
  Recoil& recoil;
};

}  // namespace

TEST_F(Rig, TheAimSolverTurnsTheMuzzleTowardTheTargetByItsWeight) {
  Step();
  const glm::quat armRest = Arm().localRotation();
  const float hanging = AimError();
  ASSERT_GT(hanging, 30) << "the arm hangs down, the aim point is ahead at chest height";

  aim.weight = 1;
  Step();
  EXPECT_LT(AimError(), 1.0f);
  EXPECT_NE(Chest().localRotation(), glm::quat(1, 0, 0, 0)) << "the chest takes its share";
  const glm::quat aimed = Arm().localRotation();
  Step(10);
  EXPECT_LT(std::abs(glm::dot(Arm().localRotation(), aimed)), 1.0f + 1e-6f);
  EXPECT_GT(std::abs(glm::dot(Arm().localRotation(), aimed)), 1.0f - 1e-6f) << "no bend piled up over frames";

  aim.weight = 0.5f;
  Step();
  EXPECT_GT(AimError(), 1.0f);
  EXPECT_LT(AimError(), hanging - 5);

  aim.target->SetLocalPosition({3, 1.4f, 5});
  aim.weight = 1;
  Step();
  EXPECT_LT(AimError(), 1.0f) << "follows a moved target";

  aim.weight = 0;
  Step();
  EXPECT_EQ(Arm().localRotation(), armRest) << "weight 0 leaves the drawn pose alone";
}

TEST_F(Rig, AnAnimatedPoseIsTheBaseEveryFrame) {
  // An animator writes the chest's pose every frame before the rig runs.
  const glm::quat lean = glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0));
  loop.hooks().Add(engine::Phase::Animation, [&] { Chest().SetLocalRotation(lean); });
  aim.weight = 1;
  Step(3);
  EXPECT_NE(Chest().localRotation(), lean);
  aim.weight = 0;
  Step();
  EXPECT_EQ(Chest().localRotation(), lean);
}

TEST_F(Rig, ARecoilKicksTheArmAndSettlesBackWithinItsDuration) {
  Step();
  const glm::quat rest = Arm().localRotation();
  recoil.Fire(2);
  Step();
  const float expected = 2 * std::pow(1 - kDt / recoil.duration, 2.0f);
  EXPECT_NEAR(recoil.amount(), expected, 1e-5f);
  const glm::quat kicked = rest * glm::angleAxis(glm::radians(recoil.angle * expected), glm::vec3(1, 0, 0));
  EXPECT_GT(std::abs(glm::dot(Arm().localRotation(), kicked)), 1 - 1e-6f);

  Step(4);
  const float left = recoil.amount();
  EXPECT_LT(left, expected);
  recoil.Fire(1);
  EXPECT_NEAR(recoil.amount(), left + 1, 1e-5f) << "a shot during a kick adds to what is left";

  Step(static_cast<int>(std::ceil(recoil.duration / kDt)));
  EXPECT_EQ(recoil.amount(), 0);
  EXPECT_EQ(Arm().localRotation(), rest) << "settled back exactly";

  recoil.Fire(0);
  recoil.Fire(std::nanf(""));
  EXPECT_EQ(recoil.amount(), 0) << "no recoil, no kick";
}

TEST_F(Rig, ADeadRagdollIsLeftToItsPhysics) {
  Arena();
  aim.weight = 1;
  Step();
  body.GetComponent<engine::rig::Ragdoll>()->SetState(RagdollState::Dead);
  recoil.Fire(5);
  // What the physics step wrote is what is drawn: the rig adds nothing after it.
  glm::quat afterPhysics;
  loop.hooks().Add(engine::Phase::Tick, [&] { afterPhysics = Arm().localRotation(); });
  for (int i = 0; i < 20; ++i) {
    Step();
    EXPECT_EQ(Arm().localRotation(), afterPhysics) << "frame " << i;
  }
  EXPECT_EQ(recoil.amount(), 0);
}

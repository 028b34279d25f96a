// A body aiming and firing beside a dead one: the rig and the ragdoll's steps allocate nothing once
// running.
#include "tests/engine/rig/body_fixture.h"
#include "tests/engine/rx/alloc_probe.h"

using RigSteadyState = rig_test::BodyTest;

TEST_F(RigSteadyState, AimRecoilAndRagdollStepsAllocateNothing) {
  Arena();
  engine::Object& shooter = Spawn({-1, 0, 0});
  engine::Object& victim = Spawn({1, 0, 0});
  shooter.GetComponent<engine::rig::AimSolver>()->weight = 1;
  engine::Transform& aimPoint = *shooter.transform().Find("AimPoint");
  int frame = 0;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      aimPoint.SetLocalPosition({std::sin(frame * 0.1f) * 3, 1.4f, 10});
      if (frame % 7 == 0) shooter.GetComponent<engine::rig::Recoil>()->Fire(1.5f);
      if (frame % 150 == 20) victim.GetComponent<engine::rig::Ragdoll>()->SetState(engine::rig::RagdollState::Dead);
      Step();
    }
  };
  run(200);
  test::AllocationScope scope;
  run(100);
  EXPECT_EQ(scope.count(), 0u);
}

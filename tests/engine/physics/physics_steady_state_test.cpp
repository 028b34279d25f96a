// Steps, rays and contacts of a level in play allocate nothing once it has settled into its routine.
#include "engine/physics/collision.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/engine/rx/alloc_probe.h"

namespace {

class Counter : public engine::Component, public engine::physics::CollisionHandler {
 public:
  int touches = 0;
  void OnCollisionEnter(const engine::physics::Collision&) override { ++touches; }
};

struct PhysicsSteadyState : physics_test::PhysicsTest {};

}  // namespace

TEST_F(PhysicsSteadyState, StepsRaysAndContactsAllocateNothing) {
  Arena();
  for (int i = 0; i < 6; ++i) Ball("Ball", {-3.0f + i, 0.25f, 2}, 0.25f).object().AddComponent<Counter>();
  // A kinematic body sweeps to and fro through the balls, so touches begin and end every few frames.
  engine::physics::RigidBody& sweeper = Ball("Sweeper", {-5, 0.3f, 2}, 0.4f, physics_test::kEnemy, true);
  int frame = 0;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      const float x = 5.0f * std::sin(frame * 0.05f);
      sweeper.transform().SetLocalPosition({x, 0.3f, 2});
      Step();
      for (int r = 0; r < 10; ++r) world().Raycast({x, 1, -5}, {0.01f * r, -0.1f, 1});
    }
  };
  run(300);
  test::AllocationScope scope;
  run(200);
  EXPECT_EQ(scope.count(), 0u);
}

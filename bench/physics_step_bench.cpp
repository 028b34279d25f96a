// One fixed physics step of a level in play: its static mesh, six dead ragdolls falling and settling and
// six live characters whose kinematic body parts follow them as they move. Through
// engine::physics::World::Step (placing the kinematic parts from their transforms, stepping, writing the
// dead parts back to their bones, reporting new touches), and the same bodies and joints stepped by raw
// Bullet with the live parts placed by hand. The figure to hold: ours within 1.2 × raw.
#include <benchmark/benchmark.h>

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "bench/physics_bench_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kDead = 6;
constexpr int kCycle = 100;  // steps from a death to the next: 2 s of falling and settling

// Kills the first six again: back to alive (their pose restored), dead, and shot in the chest.
void Kill(bench::PhysicsLevel& level) {
  for (int i = 0; i < kDead; ++i) {
    engine::rig::Ragdoll& ragdoll = level.ragdoll(i);
    ragdoll.SetState(engine::rig::RagdollState::Alive);
    ragdoll.SetState(engine::rig::RagdollState::Dead);
    ragdoll.bones[1]->AddImpulse({0.5f * (i - 3), 0, 25});
  }
}

void KillUntimed(benchmark::State& state, bench::PhysicsLevel& level) {
  state.PauseTiming();
  Kill(level);
  state.ResumeTiming();
}

// Where the live characters stand at a step: a side step to and fro.
glm::vec3 Sway(int step) { return {0.4f * std::sin(step * 0.1f), 0, 0}; }

void BM_PhysicsStepOurs(benchmark::State& state) {
  bench::PhysicsLevel level;
  engine::physics::World& world = level.world();
  std::vector<glm::vec3> stands;
  for (int i = kDead; i < bench::PhysicsLevel::kCharacters; ++i)
    stands.push_back(level.bodies[i]->transform().localPosition());
  int step = 0;
  for (auto _ : state) {
    if (step % kCycle == 0) KillUntimed(state, level);
    for (int i = kDead; i < bench::PhysicsLevel::kCharacters; ++i)
      level.bodies[i]->transform().SetLocalPosition(stands[i - kDead] + Sway(step));
    world.Step(kDt);
    ++step;
  }
}
BENCHMARK(BM_PhysicsStepOurs)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepRawBullet(benchmark::State& state) {
  bench::PhysicsLevel level;
  btDiscreteDynamicsWorld& world = level.world().bullet();
  // The live characters' parts as they stand; a raw program moves them itself.
  struct Part {
    btRigidBody* body;
    btTransform stand;
  };
  std::vector<Part> live;
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(objects[i]);
    if (!body) continue;
    const auto* collider = static_cast<const engine::physics::Collider*>(body->getUserPointer());
    for (int c = kDead; c < bench::PhysicsLevel::kCharacters; ++c)
      if (collider->transform().IsChildOf(level.bodies[c]->transform()))
        live.push_back({body, body->getWorldTransform()});
  }
  int step = 0;
  for (auto _ : state) {
    if (step % kCycle == 0) KillUntimed(state, level);
    const glm::vec3 sway = Sway(step);
    for (const Part& p : live) {
      btTransform t = p.stand;
      t.getOrigin() += btVector3(sway.x, sway.y, sway.z);
      p.body->setWorldTransform(t);
    }
    world.stepSimulation(kDt, 0);
    ++step;
  }
}
BENCHMARK(BM_PhysicsStepRawBullet)->Unit(benchmark::kMicrosecond);

}  // namespace

// One shot's ray through a level in play (its static mesh and twelve characters of fifteen body parts),
// on the shoot layers: through engine::physics::World::Raycast, and the same ray through raw Bullet's
// btCollisionWorld::rayTest with the same filter on the same world. The figure to hold: ours within
// 1.2 × raw.
#include <benchmark/benchmark.h>

#include <random>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "bench/physics_bench_scene.h"

namespace {

constexpr uint32_t kShootLayer = 1u << 0 | 1u << 6 | 1u << 7;  // Default, Player, Enemy

struct Shot {
  glm::vec3 origin, direction;
};

// Sixty shots from the player's place at the characters' chests and heads, spread as a weapon spreads
// them: most strike a body part, some pass it and strike the level behind.
std::vector<Shot> Shots(bench::PhysicsLevel& level) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-0.35f, 0.35f);
  std::vector<Shot> shots;
  const glm::vec3 eye(0.8f, 1.5f, -1.5f);
  for (int i = 0; i < 60; ++i) {
    const engine::Object& body = *level.bodies[i % bench::PhysicsLevel::kCharacters];
    const glm::vec3 chest =
        body.transform().position() + glm::vec3(spread(random), 1.35f + spread(random), 0);
    shots.push_back({eye, glm::normalize(chest - eye)});
  }
  return shots;
}

void BM_RaycastOurs(benchmark::State& state) {
  bench::PhysicsLevel level;
  const std::vector<Shot> shots = Shots(level);
  engine::physics::World& world = level.world();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Shot& s = shots[i++ % shots.size()];
    auto hit = world.Raycast(s.origin, s.direction, engine::physics::World::kUnlimited, kShootLayer);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastOurs);

void BM_RaycastRawBullet(benchmark::State& state) {
  bench::PhysicsLevel level;
  const std::vector<Shot> shots = Shots(level);
  level.world().Raycast({0, 0, 0}, {0, 0, 1});  // ours places the bodies at a frame's first ray; so do we
  btDiscreteDynamicsWorld& world = level.world().bullet();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Shot& s = shots[i++ % shots.size()];
    const btVector3 from(s.origin.x, s.origin.y, s.origin.z);
    const btVector3 to =
        from + btVector3(s.direction.x, s.direction.y, s.direction.z) * engine::physics::World::kUnlimited;
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    closest.m_collisionFilterMask = static_cast<int>(kShootLayer);  // the broadphase groups are the layers
    closest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    world.rayTest(from, to, closest);
    hits += closest.hasHit();
    benchmark::DoNotOptimize(closest.m_hitPointWorld);
    benchmark::DoNotOptimize(closest.m_collisionObject);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastRawBullet);

}  // namespace

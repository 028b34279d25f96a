// Navigation on the largest authored level: a frame of the crowd pass with 12 running agents through
// NavMeshAgent against the same crowd driven through raw dtCrowd::update on the same mesh (the ratio to
// hold is 1.2 at most), and the build of the level's mesh (30 ms at most).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <DetourCrowd.h>

#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/graph/task_registry.h"
#include "engine/io/scene_loader.h"
#include "engine/nav/crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation.h"
#include "engine/render/solid_triangles.h"
#include "game/register_components.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kAgents = 12;

// "Level_10" loaded over a stand-in root scene (so it does not boot the game), with its mesh built.
struct LevelTen {
  LevelTen() {
    engine::SceneManager& scenes = loop.scenes();
    game::RegisterComponents(loop.context().Service<engine::io::SceneLoader>().registry(),
                             loop.context().Service<engine::graph::TaskRegistry>());
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    scenes.LoadBuildList(std::string(HC_ASSETS_DIR) + "/scenes/build.json");
    scenes.CreateScene("_Root");
    auto load = scenes.LoadSceneAsync("Level_10");
    while (!load->isDone) loop.Step(kDt);
    level = scenes.GetSceneByName("Level_10");
    surface = loop.context().Service<engine::nav::Navigation>().live();
    // Twelve lanes up the arena, every other agent starting at the far end: each runs back and forth the
    // length of it, round the covers and past the agents coming the other way.
    for (int i = 0; i < kAgents; ++i) {
      const float x = -6.6f + 1.2f * static_cast<float>(i);
      near.push_back({x, 0, i % 2 ? 2.0f : 30.0f});
      far.push_back({x, 0, i % 2 ? 30.0f : 2.0f});
    }
  }
  engine::Loop loop;
  engine::Scene* level = nullptr;
  engine::nav::NavMeshSurface* surface = nullptr;
  std::vector<glm::vec3> near, far;
};

void BM_CrowdFrame_NavMeshAgents(benchmark::State& state) {
  LevelTen world;
  std::vector<engine::nav::NavMeshAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    engine::Object& o = world.level->CreateObject("Runner");
    auto& agent = o.AddComponent<engine::nav::NavMeshAgent>();
    agent.speed = 4;
    agent.Warp(world.near[static_cast<size_t>(i)]);
    agent.SetDestination(world.far[static_cast<size_t>(i)]);
    agents.push_back(&agent);
  }
  std::vector<bool> out(kAgents, true);
  int64_t trips = 0;
  engine::nav::Navigation& nav = world.loop.context().Service<engine::nav::Navigation>();
  for (auto _ : state) {
    nav.Run();
    for (size_t i = 0; i < agents.size(); ++i)
      if (!agents[i]->hasPath()) {
        out[i] = !out[i];
        ++trips;
        agents[i]->SetDestination(out[i] ? world.far[i] : world.near[i]);
      }
  }
  benchmark::DoNotOptimize(agents[0]->transform().position());
  state.counters["trips"] =
      benchmark::Counter(static_cast<double>(trips), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CrowdFrame_NavMeshAgents)->Unit(benchmark::kMicrosecond);

// The same agents, parameters and errands on a dtCrowd of its own, with the agents' rule for the last
// stretch and the stop written out against Detour: the crowd's own cost, without the components, the
// transforms and the bookkeeping of NavMeshAgent. The "trips" of the two should match.
void BM_CrowdFrame_RawDetour(benchmark::State& state) {
  LevelTen world;
  engine::nav::NavMesh& mesh = *world.surface->mesh();
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(engine::nav::Crowd::kMaxAgents, mesh.settings().agentRadius * 2, &mesh.detour());
  dtCrowdAgentParams p{};
  p.radius = 0.35f;
  p.height = 1.8f;
  p.maxAcceleration = 40;
  p.maxSpeed = 4;
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                  DT_CROWD_OPTIMIZE_TOPO;
  auto request = [&](int id, const glm::vec3& to) {
    glm::vec3 at;
    dtPolyRef ref = 0;
    mesh.Nearest(to, engine::nav::Crowd::kPlaceExtents, at, &ref);
    crowd->requestMoveTarget(id, ref, &at.x);
  };
  std::vector<bool> out(kAgents, true);
  int64_t trips = 0;
  for (int i = 0; i < kAgents; ++i) {
    crowd->addAgent(&world.near[static_cast<size_t>(i)].x, &p);
    request(i, world.far[static_cast<size_t>(i)]);
  }
  for (auto _ : state) {
    crowd->update(kDt, nullptr);
    for (int i = 0; i < kAgents; ++i) {
      // The agents' own rule, written against Detour: straight in over the last stretch, and at the end a
      // stop dead and the next errand.
      dtCrowdAgent& ag = *crowd->getEditableAgent(i);
      const bool toEnd = ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
      float left = 0;
      if (toEnd) {
        const float* from = ag.npos;
        for (int c = 0; c < ag.ncorners; ++c) {
          const float* to = &ag.cornerVerts[c * 3];
          left += std::hypot(to[0] - from[0], to[2] - from[2]);
          from = to;
        }
      }
      dtCrowdAgentParams params = ag.params;
      params.updateFlags =
          toEnd && left < 2 * p.radius ? p.updateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE : p.updateFlags;
      if (params.updateFlags != ag.params.updateFlags) crowd->updateAgentParameters(i, &params);
      if (ag.targetState == DT_CROWDAGENT_TARGET_VALID && (ag.ncorners == 0 || (toEnd && left <= 0.05f))) {
        crowd->resetMoveTarget(i);
        for (float* v : {ag.dvel, ag.nvel, ag.vel}) v[0] = v[1] = v[2] = 0;
        const size_t k = static_cast<size_t>(i);
        out[k] = !out[k];
        ++trips;
        request(i, out[k] ? world.far[k] : world.near[k]);
      }
    }
  }
  benchmark::DoNotOptimize(crowd->getAgent(0)->npos[0]);
  state.counters["trips"] =
      benchmark::Counter(static_cast<double>(trips), benchmark::Counter::kAvgIterations);
  dtFreeCrowd(crowd);
}
BENCHMARK(BM_CrowdFrame_RawDetour)->Unit(benchmark::kMicrosecond);

// Building the largest level's mesh from its solids, as its load does.
void BM_NavMeshBuild_Level10(benchmark::State& state) {
  LevelTen world;
  std::vector<glm::vec3> triangles;
  engine::render::CollectSolidTriangles(world.surface->transform(), triangles);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::nav::BuildNavMesh(triangles, world.surface->settings));
  state.counters["triangles"] = static_cast<double>(triangles.size() / 3);
}
BENCHMARK(BM_NavMeshBuild_Level10)->Unit(benchmark::kMillisecond);

}  // namespace

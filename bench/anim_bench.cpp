// The animator pass of a level's worth of characters: 12 authored bodies of every side, each in its own
// state (running, aiming, in cover, reloading, blending between two), against a hand-written pass that
// only turns the same bones between two fixed poses. The figure to hold is 20 µs a frame at most.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/register_anim.h"
#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/io/scene_loader.h"
#include "engine/physics/register_physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/register_rig.h"
#include "game/characters/register_character_components.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kCharacters = 12;
const std::vector<std::string> kBones = {"Spline1", "Spline2",    "Head",       "Upperarm_L", "Lowerarm_L",
                                         "Hand_L",  "Upperarm_R", "Lowerarm_R", "Hand_R",     "Thigh_L",
                                         "Calf_L",  "Foot_L",     "Thigh_R",    "Calf_R",     "Foot_R"};

struct Bodies {
  Bodies() {
    engine::io::SceneLoader& loader = loop.context().Service<engine::io::SceneLoader>();
    engine::MeshRenderer::Register(loader.registry());
    engine::anim::RegisterAnimComponents(loader.registry());
    engine::physics::RegisterPhysicsComponents(loader.registry());
    engine::rig::RegisterRigComponents(loader.registry());
    game::RegisterCharacterComponents(loader.registry());
    std::ifstream layers(std::string(HC_ASSETS_DIR) + "/layers.json");
    loop.context().layers.SetNames(nlohmann::json::parse(layers).get<std::vector<std::string>>());
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    engine::Scene& scene = loop.scenes().CreateScene("Level");
    const char* sides[] = {"Player", "Gangster", "Police", "Swat"};
    for (int i = 0; i < kCharacters; ++i) {
      engine::Object& body =
          *loader.Instantiate(std::string("templates/characters/Body_") + sides[i % 4] + ".json", scene).root;
      body.transform().SetLocalPosition({1.5f * static_cast<float>(i), 0, 0});
      animators.push_back(body.GetComponent<engine::anim::Animator>());
    }
    loop.Step(kDt);
  }

  // Switches the states every 90 frames, so blends and events are part of the load.
  void Errands(int frame) {
    if (frame % 90 != 0) return;
    for (int i = 0; i < kCharacters; ++i) {
      engine::anim::Animator& a = *animators[static_cast<size_t>(i)];
      const int phase = (frame / 90 + i) % 4;
      a.SetBool("Run", phase == 0);
      a.SetBool("CoverSit", i % 2 == 0);
      a.SetBool("CoverStay", i % 2 == 1);
      a.SetBool("CoverLeft", i % 3 == 0);
      a.SetInteger("WeaponId", i % 3);
      a.SetBool("Aim", phase == 2);
      if (phase == 3) a.SetTrigger("Reload");
    }
  }

  engine::Loop loop;
  std::vector<engine::anim::Animator*> animators;
};

void BM_Animators12(benchmark::State& state) {
  Bodies bodies;
  engine::anim::Animation& animation = bodies.loop.context().Service<engine::anim::Animation>();
  int frame = 0;
  for (auto _ : state) {
    bodies.Errands(++frame);
    animation.Run();
  }
  benchmark::DoNotOptimize(bodies.animators[0]->transform().position());
}
BENCHMARK(BM_Animators12)->Unit(benchmark::kMicrosecond);

// The floor under any animator: the same bones of the same bodies turned between two poses, no clips.
void BM_Animators12_HandWrittenPose(benchmark::State& state) {
  Bodies bodies;
  std::vector<engine::Transform*> bones;
  for (engine::anim::Animator* a : bodies.animators) {
    a->SetEnabled(false);
    std::vector<engine::Transform*> stack{&a->transform()};
    while (!stack.empty()) {
      engine::Transform* t = stack.back();
      stack.pop_back();
      if (std::find(kBones.begin(), kBones.end(), t->object().name()) != kBones.end()) bones.push_back(t);
      for (engine::Transform* c : t->children()) stack.push_back(c);
    }
  }
  const glm::quat from = glm::angleAxis(0.2f, glm::vec3(1, 0, 0)),
                  to = glm::angleAxis(-0.3f, glm::vec3(1, 0, 0));
  float t = 0;
  for (auto _ : state) {
    t = t > 1 ? 0 : t + kDt;
    const glm::quat q = glm::normalize(from * (1 - t) + to * t);
    for (engine::Transform* b : bones) b->SetLocalRotation(q);
  }
  state.counters["bones"] = static_cast<double>(bones.size());
  benchmark::DoNotOptimize(bones[0]->localRotation());
}
BENCHMARK(BM_Animators12_HandWrittenPose)->Unit(benchmark::kMicrosecond);

}  // namespace

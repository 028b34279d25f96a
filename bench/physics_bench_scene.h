#pragma once
// The physics of a level in play, for the physics benchmarks: the static mesh of "Level_10" (the largest
// level) and twelve characters of fifteen body parts each (the test fixture body), standing in rows where
// the enemies fight.
//
// Each benchmark pairs our path with raw Bullet doing the same work on the same btDiscreteDynamicsWorld:
// a second world built from a copy would time a different broadphase (Bullet's tree and its padded boxes
// depend on how bodies came and moved, by tens of percent), not our layer.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/io/json_file.h"
#include "engine/io/scene_loader.h"
#include "engine/nav/register_nav.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/ragdoll.h"
#include "engine/rig/register_rig.h"

namespace bench {

struct PhysicsLevel {
  static constexpr int kCharacters = 12;

  PhysicsLevel() {
    loop.context().layers.SetNames({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Player",
                                    "Enemy", "Ragdoll", "Effects"});
    engine::io::SceneLoader& loader = loop.context().Service<engine::io::SceneLoader>();
    engine::MeshRenderer::Register(loader.registry());
    engine::physics::RegisterPhysicsComponents(loader.registry());
    engine::nav::RegisterNavComponents(loader.registry());
    engine::rig::RegisterRigComponents(loader.registry());
    scene = &loop.scenes().CreateScene("Level_10");
    const std::string file = std::string(HC_ASSETS_DIR) + "/scenes/Level_10.json";
    nlohmann::json level = engine::io::ReadJsonFile(file);
    for (const nlohmann::json& o : level["objects"])
      if (o["name"] == "Environment") loader.Populate(*scene, {{"objects", {o}}}, file);
    for (int i = 0; i < kCharacters; ++i) {
      engine::Object& body = *loader.Instantiate(HC_FIXTURES_DIR "/templates/ragdoll_body.json", *scene).root;
      body.transform().SetLocalPositionAndRotation({-4.5f + 3.0f * (i % 4), 0, 9.0f + 5.0f * (i / 4)},
                                                   glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
      bodies.push_back(&body);
    }
    // A level some seconds into play: Bullet tidies its broadphase over the first steps.
    for (int i = 0; i < kSettleSteps; ++i) loop.Step(0.02f);
  }
  static constexpr int kSettleSteps = 100;

  engine::physics::World& world() { return loop.context().Service<engine::physics::World>(); }
  engine::rig::Ragdoll& ragdoll(int i) { return *bodies[i]->GetComponent<engine::rig::Ragdoll>(); }

  engine::Loop loop;
  engine::Scene* scene = nullptr;
  std::vector<engine::Object*> bodies;
};

// The same objects, shapes, bodies, flags and joints as a Bullet world holds, copied into a plain one.
// With `layerGroups` every object keeps our broadphase group (its layer's bit) and mask, for rays with
// the same filter; without, Bullet's own default groups apply, as a plain Bullet program would have them.
}  // namespace bench

#pragma once
// A loop with the game's layer table and one scene, small makers for colliders and bodies, stepped at
// the fixed 50 Hz so every frame runs one physics step.
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/world.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/core/near.h"

namespace physics_test {

inline constexpr float kDt = 0.02f;

// The game's layers (assets/layers.json).
enum Layer { kDefault = 0, kPlayer = 6, kEnemy = 7, kRagdoll = 8, kEffects = 9 };
inline uint32_t Bit(int layer) { return 1u << layer; }

inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected,
                                       float eps = 1e-3f) {
  return test::Near(actual, expected, eps);
}

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    loop.context().layers.SetNames({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Player",
                                    "Enemy", "Ragdoll", "Effects"});
    loop.scenes().CreateScene("Level");
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }

  engine::Object& Place(const std::string& name, glm::vec3 at, int layer = kDefault,
                        engine::Transform* parent = nullptr) {
    engine::Object& o = engine::CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.SetLayer(layer);
    return o;
  }
  engine::physics::BoxCollider& Box(const std::string& name, glm::vec3 at, glm::vec3 size,
                                    int layer = kDefault) {
    auto& box = Place(name, at, layer).AddComponent<engine::physics::BoxCollider>();
    box.SetSize(size);
    return box;
  }
  engine::physics::SphereCollider& Sphere(const std::string& name, glm::vec3 at, float radius,
                                          int layer = kDefault) {
    auto& sphere = Place(name, at, layer).AddComponent<engine::physics::SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
  }
  // A dynamic (or kinematic) ball of 1 kg.
  engine::physics::RigidBody& Ball(const std::string& name, glm::vec3 at, float radius = 0.25f,
                                   int layer = kDefault, bool kinematic = false) {
    engine::physics::SphereCollider& sphere = Sphere(name, at, radius, layer);
    auto& body = sphere.object().AddComponent<engine::physics::RigidBody>();
    body.SetKinematic(kinematic);
    return body;
  }
  // A floor of drawn solids under an "Environment" object with its static mesh: 20 × 20 m, top at y = 0,
  // and a wall 1 m thick across x at z = 5.
  engine::physics::MeshCollider& Arena() {
    engine::Object& env = Place("Environment", {});
    auto solid = [&](const char* name, glm::vec3 at, glm::vec3 size) {
      engine::Object& o = Place(name, at, kDefault, &env.transform());
      o.AddComponent<engine::MeshRenderer>().size = size;
    };
    solid("Floor", {0, -0.5f, 0}, {20, 1, 20});
    solid("Wall", {0, 1.5f, 5}, {20, 3, 1});
    return env.AddComponent<engine::physics::MeshCollider>();
  }

  engine::physics::World& world() { return loop.context().Service<engine::physics::World>(); }

  // The message of loading the scene `text` as "level.json" into a new scene, or "" when it loads.
  std::string LoadError(const std::string& text) {
    engine::Scene& scene = loop.scenes().CreateScene("T");
    try {
      loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(text),
                                                                 "level.json");
    } catch (const engine::io::LoadError& e) {
      return e.what();
    }
    return "";
  }

  engine::Loop loop;
};

}  // namespace physics_test

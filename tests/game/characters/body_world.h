#pragma once
// The authored character bodies in a loop of their own, stepped at 50 fps: the game's layers, what the
// body template needs registered (solids, animators, colliders, the ragdoll, the body parts) and a way to
// place one.
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/register_anim.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/io/scene_loader.h"
#include "engine/physics/register_physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/register_rig.h"
#include "game/characters/register_character_components.h"

namespace test {

inline constexpr const char* kSides[] = {"Player", "Gangster", "Police", "Swat"};

class BodyWorld {
 public:
  static constexpr float kDt = 0.02f;

  BodyWorld() {
    std::ifstream layers(std::string(HC_ASSETS_DIR) + "/layers.json");
    loop.context().layers.SetNames(nlohmann::json::parse(layers).get<std::vector<std::string>>());
    engine::io::SceneLoader& loader = loop.context().Service<engine::io::SceneLoader>();
    engine::MeshRenderer::Register(loader.registry());
    engine::Camera::Register(loader.registry());
    engine::anim::RegisterAnimComponents(loader.registry());
    engine::physics::RegisterPhysicsComponents(loader.registry());
    engine::rig::RegisterRigComponents(loader.registry());
    game::RegisterCharacterComponents(loader.registry());
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    scene = &loop.scenes().CreateScene("Bodies");
  }

  // The body of `side` ("Player", "Gangster", "Police", "Swat") standing at `at`, turned by `yaw` degrees.
  engine::Object& Place(const std::string& side, glm::vec3 at = glm::vec3(0.0f), float yaw = 0) {
    engine::Object& body = *loop.context()
                                .Service<engine::io::SceneLoader>()
                                .Instantiate("templates/characters/Body_" + side + ".json", *scene)
                                .root;
    body.transform().SetLocalPositionAndRotation(at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    return body;
  }

  static engine::anim::Animator& AnimatorOf(engine::Object& body) {
    return *body.GetComponent<engine::anim::Animator>();
  }

  // A bone (or socket) of the body by name, anywhere under it.
  static engine::Transform* Find(engine::Object& body, std::string_view name) {
    std::vector<engine::Transform*> stack{&body.transform()};
    while (!stack.empty()) {
      engine::Transform* t = stack.back();
      stack.pop_back();
      if (t->object().name() == name) return t;
      for (engine::Transform* c : t->children()) stack.push_back(c);
    }
    return nullptr;
  }

  // The parameters the cover system sets for a cover point.
  static void Cover(engine::anim::Animator& a, bool sit, bool left) {
    a.SetBool("CoverSit", sit);
    a.SetBool("CoverStay", !sit);
    a.SetBool("CoverLeft", left);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }

  engine::Loop loop;
  engine::Scene* scene = nullptr;
};

}  // namespace test

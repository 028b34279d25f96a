#pragma once
// The physics fixture plus the small articulated body of tests/fixtures/templates/ragdoll_body.json: fifteen
// body parts (boxes, capsules and a ball for the head) joined into a ragdoll, with an aim solver that
// raises the right arm toward "Body/AimPoint" and a recoil on the right upper arm. It stands at its root's
// position, 1.8 m tall, facing +z.
#include <string>

#include "engine/io/scene_loader.h"
#include "engine/physics/register_physics.h"
#include "engine/rig/aim_solver.h"
#include "engine/rig/ragdoll.h"
#include "engine/rig/recoil.h"
#include "engine/rig/register_rig.h"
#include "tests/engine/physics/physics_fixture.h"

namespace rig_test {

inline const std::string kBodyTemplate = HC_FIXTURES_DIR "/templates/ragdoll_body.json";

class BodyTest : public physics_test::PhysicsTest {
 protected:
  BodyTest() {
    engine::io::ComponentRegistry& registry = loop.context().Service<engine::io::SceneLoader>().registry();
    engine::physics::RegisterPhysicsComponents(registry);
    engine::rig::RegisterRigComponents(registry);
  }

  engine::Object& Spawn(glm::vec3 at) {
    engine::Scene& scene = *loop.scenes().activeScene();
    engine::Object& body =
        *loop.context().Service<engine::io::SceneLoader>().Instantiate(kBodyTemplate, scene).root;
    body.transform().SetLocalPosition(at);
    return body;
  }
  static engine::Transform& Bone(engine::Object& body, const std::string& path) {
    engine::Transform* t = body.transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return *t;
  }
  static engine::rig::Ragdoll& RagdollOf(engine::Object& body) {
    return *body.GetComponent<engine::rig::Ragdoll>();
  }
};

}  // namespace rig_test

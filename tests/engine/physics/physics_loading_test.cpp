// Authored physics: the fields load as written, and a bad one fails the file naming it and the field.
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "engine/physics/joint.h"
#include "engine/physics/register_physics.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine::physics;

namespace {

// Each test gets a fresh instance, and with it a loop of its own whose loader knows the physics
// components and the renderer. The base constructor has run by then, so the layer names used in
// collisionMask are already set.
struct PhysicsLoading : physics_test::PhysicsTest {
  PhysicsLoading() {
    // The types go into the registry before any test loads, since the loader looks components up
    // there by their "type". The renderer is registered separately because the MeshCollider test
    // needs a drawn Floor.
    RegisterPhysicsComponents(loop.context().Service<engine::io::SceneLoader>().registry());
    engine::MeshRenderer::Register(loop.context().Service<engine::io::SceneLoader>().registry());
  }
  // Unlike ErrorOf, this lets a LoadError escape, so a scene that should load but does not fails
  // its test with the loader's message.
  engine::Scene& Load(const std::string& text) {
    engine::Scene& scene = loop.scenes().CreateScene("T");
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(text),
                                                               "level.json");
    return scene;
  }
  // The error of loading one object with `components` beside a body "Hips", or "".
  std::string ErrorOf(const std::string& components) {
    // Hips comes first, so the object under test is index 1 and its paths begin with /objects/1.
    // Hips carries a RigidBody so that a Joint case can name it and fail only on the field being
    // tested. The text is spliced in raw and must be a JSON array; malformed JSON would throw a
    // parse error that LoadError does not catch.
    return LoadError(
        R"({"objects": [{"name": "Hips", "components": [{"type": "SphereCollider"}, {"type": "RigidBody"}]},
                        {"name": "a", "components": )" +
        components + "}]}");
  }
};

}  // namespace

TEST_F(PhysicsLoading, FieldsLoadAsWritten) {
  engine::Scene& scene = Load(R"({"objects": [
    {"name": "Hips", "layer": "Enemy", "position": [0, 1, 0], "components": [
      {"type": "BoxCollider", "size": [0.3, 0.2, 0.2], "center": [0, 0.05, 0], "collisionMask": ["Default", "Enemy"]},
      {"type": "RigidBody", "mass": 12, "isKinematic": true, "useGravity": false, "linearDamping": 0.1,
       "angularDamping": 0.3, "continuousCollision": true}],
     "children": [{"name": "Spine", "position": [0, 0.3, 0], "components": [
      {"type": "CapsuleCollider", "radius": 0.12, "height": 0.4, "direction": "Y"},
      {"type": "RigidBody", "mass": 8},
      {"type": "Joint", "connectedBody": "Hips", "anchor": [0, -0.15, 0], "axis": [0, 1, 0], "swingLimit": 25,
       "twistLimit": 10}]}]},
    {"name": "Environment", "components": [{"type": "MeshCollider"}], "children": [
      {"name": "Floor", "components": [{"type": "MeshRenderer", "size": [10, 1, 10]}]}]}]})");
  const auto* box = scene.Find("Hips")->GetComponent<BoxCollider>();
  EXPECT_TRUE(physics_test::Near(box->size(), {0.3f, 0.2f, 0.2f}));
  EXPECT_TRUE(physics_test::Near(box->center(), {0, 0.05f, 0}));
  // Layer names become bits by their place in the fixture's table: Default is 0 and Enemy is 7, so
  // the mask is 1 + 128 = 129.
  EXPECT_EQ(box->collisionMask(),
            physics_test::Bit(physics_test::kDefault) | physics_test::Bit(physics_test::kEnemy));
  const auto* hips = scene.Find("Hips")->GetComponent<RigidBody>();
  EXPECT_EQ(hips->mass(), 12);
  EXPECT_TRUE(hips->isKinematic());
  EXPECT_FALSE(hips->useGravity());
  EXPECT_FLOAT_EQ(hips->linearDamping(), 0.1f);
  EXPECT_FLOAT_EQ(hips->angularDamping(), 0.3f);
  EXPECT_TRUE(hips->continuousCollision());
  const auto* capsule = scene.Find("Hips/Spine")->GetComponent<CapsuleCollider>();
  EXPECT_FLOAT_EQ(capsule->radius(), 0.12f);
  EXPECT_FLOAT_EQ(capsule->height(), 0.4f);
  const auto* joint = scene.Find("Hips/Spine")->GetComponent<Joint>();
  // The authored name "Hips" has to resolve to the very component on that object, hence the
  // pointer comparison.
  EXPECT_EQ(joint->connectedBody.Get(), hips);
  EXPECT_TRUE(joint->connected());
  // Environment draws nothing itself, so the triangles come from its child Floor: a box of 6 faces
  // with 2 triangles each.
  EXPECT_EQ(scene.Find("Environment")->GetComponent<MeshCollider>()->triangleCount(), 12u);
  // Hips and Spine give two bodies and the static MeshCollider the third, so a collider without a
  // RigidBody counts too.
  EXPECT_EQ(world().bodyCount(), 3u);
}

// Messages are compared whole, so a change of wording in the loader must be made here as well.
TEST_F(PhysicsLoading, BadFieldsNameTheFileAndTheJsonPath) {
  struct Case {
    const char* components;
    const char* message;
  };
  // The path goes as deep as the fault: an element of a vector or list adds its index (size/2 is
  // z), while a missing field stops at the component. 1e39 is a valid JSON number but lies beyond
  // the largest float, about 3.4e38, so it tests the finite check. In the last case object 'a'
  // exists but holds only the Joint, so the lookup of its body is what fails.
  const Case cases[] = {
      {R"([{"type": "BoxCollider", "size": [1, 1, -2]}])",
       "level.json: /objects/1/components/0/size/2: must be a finite number above 0 (object 'a', "
       "BoxCollider)"},
      {R"([{"type": "SphereCollider", "radius": 0}])",
       "level.json: /objects/1/components/0/radius: must be a finite number above 0 (object 'a', "
       "SphereCollider)"},
      {R"([{"type": "CapsuleCollider", "height": 1e39}])",
       "level.json: /objects/1/components/0/height: must be a finite number above 0 (object 'a', "
       "CapsuleCollider)"},
      {R"([{"type": "CapsuleCollider", "direction": "W"}])",
       "level.json: /objects/1/components/0/direction: expected \"X\", \"Y\" or \"Z\" (object 'a', "
       "CapsuleCollider)"},
      {R"([{"type": "BoxCollider", "center": [0, -1e39, 0]}])",
       "level.json: /objects/1/components/0/center/1: must be a finite number (object 'a', BoxCollider)"},
      {R"([{"type": "MeshCollider", "collisionMask": ["Default", "Walls"]}])",
       "level.json: /objects/1/components/0/collisionMask/1: unknown layer 'Walls' (object 'a', "
       "MeshCollider)"},
      {R"([{"type": "BoxCollider"}, {"type": "RigidBody", "mass": 0}])",
       "level.json: /objects/1/components/1/mass: must be a finite number above 0 (object 'a', RigidBody)"},
      {R"([{"type": "BoxCollider"}, {"type": "RigidBody", "angularDamping": 2}])",
       "level.json: /objects/1/components/1/angularDamping: must be a number within 0..1 (object 'a', "
       "RigidBody)"},
      {R"([{"type": "Joint", "connectedBody": "Hips", "axis": [0, 0, 0]}])",
       "level.json: /objects/1/components/0/axis: must not be zero (object 'a', Joint)"},
      {R"([{"type": "Joint", "connectedBody": "Hips", "swingLimit": 200}])",
       "level.json: /objects/1/components/0/swingLimit: must be a number within 0..180 (object 'a', Joint)"},
      {R"([{"type": "Joint"}])",
       "level.json: /objects/1/components/0: missing field 'connectedBody' (object 'a', Joint)"},
      {R"([{"type": "Joint", "connectedBody": "a"}])",
       "level.json: /objects/1/components/0/connectedBody: object 'a' has no engine::physics::RigidBody"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.components), c.message) << c.components;
  // Hips is valid in every case, so this also shows that bodies of sound objects go when a later
  // object fails. The cases share one world, and a body left by any of them would still be counted
  // here.
  EXPECT_EQ(world().bodyCount(), 0u) << "a failed load leaves no body behind";
}

// A template holds a single object, so its path begins with /object and has no index.
TEST_F(PhysicsLoading, ABadColliderInATemplateNamesTheTemplateFile) {
  engine::Scene& scene = loop.scenes().CreateScene("T");
  // The macro must expand to a string literal, because it is joined to the path at compile time.
  const std::string file = HC_FIXTURES_DIR "/templates/bad_collider.json";
  try {
    loop.context().Service<engine::io::SceneLoader>().Instantiate(file, scene);
    // FAIL returns from the test, so the object count below is checked only after the expected
    // error.
    FAIL() << "the template loaded";
  } catch (const engine::io::LoadError& e) {
    EXPECT_EQ(
        std::string(e.what()),
        file +
            ": /object/components/0/size/1: must be a finite number above 0 (object 'Crate', BoxCollider)");
  }
  // The half-built Crate must not stay in the scene the caller passed in.
  EXPECT_EQ(scene.objectCount(), 0u);
}

// Rays: what they hit, what they pass, and when they see a moved or relayered collider.
#include <cctype>
#include <cmath>
#include <limits>

#include "tests/engine/physics/physics_fixture.h"

using engine::physics::World;
using physics_test::Bit;
using physics_test::kDefault;
using physics_test::kEnemy;
using physics_test::kPlayer;
using physics_test::kRagdoll;
using physics_test::Near;
using Rays = physics_test::PhysicsTest;

namespace {

enum class Shape { Box, Sphere, Capsule, Mesh };

struct MaskCase {
  const char* what;
  Shape shape;
  int layer;           // of the target, which stands at the origin of the world
  uint32_t mask;       // of the ray
  float startZ;        // the ray runs along +z from (0, 1, startZ)
  const char* struck;  // the name of what is hit, "" for nothing
};
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.what; }
std::string CaseName(const ::testing::TestParamInfo<MaskCase>& info) {
  std::string name;
  bool upper = true;
  for (const char* p = info.param.what; *p; ++p) {
    if (!std::isalnum(static_cast<unsigned char>(*p))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
    upper = false;
  }
  return name;
}

struct RayMasks : physics_test::PhysicsTest, ::testing::WithParamInterface<MaskCase> {};

}  // namespace

// A target 1 m across at (0, 1, 0) and a plain box behind it at z = 10 on Default.
TEST_P(RayMasks, HitPassOrStartInside) {
  const MaskCase& c = GetParam();
  Box("Backstop", {0, 1, 10}, {4, 4, 1});
  switch (c.shape) {
    case Shape::Box:
      Box("Target", {0, 1, 0}, {1, 1, 1}, c.layer);
      break;
    case Shape::Sphere:
      Sphere("Target", {0, 1, 0}, 0.5f, c.layer);
      break;
    case Shape::Capsule: {
      Place("Target", {0, 1, 0}, c.layer)
          .AddComponent<engine::physics::CapsuleCollider>()
          .SetShape(0.5f, 1.8f);
      break;
    }
    case Shape::Mesh: {
      engine::Object& env = Place("Target", {}, c.layer);
      engine::Object& block = Place("Block", {0, 1, 0}, c.layer, &env.transform());
      block.AddComponent<engine::MeshRenderer>();
      env.AddComponent<engine::physics::MeshCollider>();
      break;
    }
  }
  auto hit = world().Raycast({0, 1, c.startZ}, {0, 0, 1}, World::kUnlimited, c.mask);
  if (!*c.struck) {
    EXPECT_FALSE(hit) << "struck " << hit->object->name();
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), c.struck);
  const float face = std::string(c.struck) == "Backstop" ? 9.5f : -0.5f;
  EXPECT_NEAR(hit->point.z, face, 0.02f);
  EXPECT_NEAR(hit->distance, face - c.startZ, 0.02f);
  EXPECT_TRUE(Near(hit->normal, {0, 0, -1}, 0.02f));
}

INSTANTIATE_TEST_SUITE_P(
    Layers, RayMasks,
    ::testing::Values(
        MaskCase{"box on a layer of the mask is hit", Shape::Box, kEnemy, Bit(kDefault) | Bit(kEnemy), -5,
                 "Target"},
        MaskCase{"box outside the mask is passed", Shape::Box, kRagdoll, Bit(kDefault) | Bit(kEnemy), -5,
                 "Backstop"},
        MaskCase{"nothing on the mask is hit by nothing", Shape::Box, kEnemy, Bit(kPlayer), -5, ""},
        MaskCase{"sphere is hit", Shape::Sphere, kPlayer, Bit(kPlayer), -5, "Target"},
        MaskCase{"capsule is hit", Shape::Capsule, kDefault, World::kAllLayers, -5, "Target"},
        MaskCase{"mesh is hit from outside", Shape::Mesh, kDefault, Bit(kDefault), -5, "Target"},
        MaskCase{"ray from inside a box does not hit it", Shape::Box, kEnemy, World::kAllLayers, 0.1f,
                 "Backstop"},
        MaskCase{"ray from inside a sphere does not hit it", Shape::Sphere, kEnemy, World::kAllLayers, 0.2f,
                 "Backstop"},
        MaskCase{"ray from inside a capsule does not hit it", Shape::Capsule, kEnemy, World::kAllLayers, 0,
                 "Backstop"},
        MaskCase{"ray from inside a mesh solid does not hit it", Shape::Mesh, kDefault, World::kAllLayers, 0,
                 "Backstop"}),
    CaseName);

TEST_F(Rays, TheClosestHitNamesItsColliderObjectAndBody) {
  auto& far = Box("Far", {0, 0, 8}, {2, 2, 2});
  engine::physics::RigidBody& near = Ball("Near", {0, 0, 4}, 0.5f, kEnemy, /*kinematic=*/true);
  auto hit = world().Raycast({0, 0, 0}, {0, 0, 2});  // the direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.Get(), &near.object());
  EXPECT_EQ(hit->collider.Get(), near.collider());
  EXPECT_EQ(hit->rigidBody.Get(), &near);
  EXPECT_NEAR(hit->distance, 3.5f, 0.01f);
  EXPECT_TRUE(Near(hit->point, {0, 0, 3.5f}, 0.01f));

  hit = world().Raycast({0, 0, 0}, {0, 0, 1}, World::kUnlimited, Bit(kDefault));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), &far);
  EXPECT_FALSE(hit->rigidBody) << "a static collider has no body";

  EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, 2.9f)) << "the ball begins at 3.5 m";
  EXPECT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity()))
      << "an infinite length is the unlimited one";
}

TEST_F(Rays, DegenerateRaysHitNothing) {
  Box("Everywhere", {0, 0, 0}, {50, 50, 50});
  Box("Ahead", {0, 0, 30}, {4, 4, 4});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    glm::vec3 direction;
    float distance;
  } cases[] = {
      {"zero direction", {0, 0, 0}, World::kUnlimited},
      {"NaN direction", {nan, 0, 1}, World::kUnlimited},
      {"infinite direction", {0, 0, inf}, World::kUnlimited},
      {"NaN distance", {0, 0, 1}, nan},
      {"zero distance", {0, 0, 1}, 0},
      {"negative distance", {0, 0, 1}, -5},
  };
  for (const Case& c : cases) EXPECT_FALSE(world().Raycast({0, 0, 20}, c.direction, c.distance)) << c.what;
  EXPECT_FALSE(world().Raycast({nan, 0, 20}, {0, 0, 1})) << "NaN origin";
  ASSERT_TRUE(world().Raycast({0, 0, 20}, {0, 0, 1})) << "the sound ray from inside the big box";
}

// A ray is taken against the layer the object has when it is cast, with no step in between.
TEST_F(Rays, ALayerChangeIsSeenByTheNextRayInTheSameFrame) {
  engine::physics::BoxCollider& body = Box("Body", {0, 0, 5}, {1, 2, 1}, kEnemy);
  Step();
  const uint32_t shootable = Bit(kDefault) | Bit(kPlayer) | Bit(kEnemy);
  ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, World::kUnlimited, shootable));
  body.object().SetLayer(kRagdoll);
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, World::kUnlimited, shootable));
  EXPECT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, World::kUnlimited, Bit(kRagdoll)));
  body.object().SetLayer(kEnemy);
  EXPECT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, World::kUnlimited, shootable));
}

namespace {

// Stands in for an animator: turns a bone after the frame's updates, as the Animation phase will.
struct Swing {
  engine::Transform* bone;
  float degrees = 0;
};

// Casts one ray straight ahead in its Update and keeps what it struck.
class Looker : public engine::Component {
 public:
  std::string struck;

 protected:
  void Update() override {
    auto hit = engine::Frame().Service<World>().Raycast(transform().position(), {0, 0, 1});
    struck = hit ? hit->object->name() : "";
  }
};

}  // namespace

TEST_F(Rays, KinematicBoneCollidersAreSyncedBeforeTheFirstRayOfAFrame) {
  // An arm hinged at (0, 1, 0) hangs down, below the eye's line; swung by -90° about x it points along +z,
  // across that line.
  engine::Object& shoulder = Place("Shoulder", {0, 1, 0});
  engine::Object& arm = Place("Arm", {0, -0.75f, 0}, kEnemy, &shoulder.transform());
  arm.AddComponent<engine::physics::BoxCollider>().SetSize({0.2f, 1.5f, 0.2f});
  arm.AddComponent<engine::physics::RigidBody>().SetKinematic(true);
  Box("Backstop", {0, 1, 10}, {4, 4, 1});
  auto& eye = Place("Eye", {0, 1.05f, -3}).AddComponent<Looker>();
  Swing swing{&shoulder.transform()};
  loop.hooks().Add(engine::Phase::Animation, [&] {
    swing.bone->SetLocalRotation(glm::angleAxis(glm::radians(swing.degrees), glm::vec3(1, 0, 0)));
  });

  // Half the fixed step per frame: every other frame has no physics step before its updates.
  for (int frame = 0; frame < 6; ++frame) {
    swing.degrees = frame % 2 ? -90.0f : 0.0f;
    loop.Step(0.01f);
    // This frame's ray saw the pose drawn at the end of the frame before.
    const bool armAhead = frame > 0 && (frame - 1) % 2 == 1;
    EXPECT_EQ(eye.struck, armAhead ? "Arm" : "Backstop") << "frame " << frame;
  }
}

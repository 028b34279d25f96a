#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/solid_triangles.h"

// The collision and navigation meshes are built from these: they must sit where the solids are drawn,
// offsets and parents included, and leave out what is switched off.
TEST(SolidTriangles, FollowTheDrawnPoseAndSkipInactiveObjects) {
  engine::Loop loop;
  loop.scenes().CreateScene("Test");
  engine::Object& root = engine::CreateObject("Environment");
  root.transform().SetLocalPosition({10, 0, 0});
  engine::Object& wall = engine::CreateObject("Wall", &root.transform());
  auto& box = wall.AddComponent<engine::MeshRenderer>();
  box.size = {2, 4, 1};
  box.offset = {0, 2, 0};
  engine::Object& hidden = engine::CreateObject("Hidden", &root.transform());
  hidden.AddComponent<engine::MeshRenderer>();
  hidden.SetActive(false);

  std::vector<glm::vec3> tris;
  engine::render::CollectSolidTriangles(root.transform(), tris);
  ASSERT_EQ(tris.size(), 36u);  // one box, twelve triangles
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const glm::vec3& p : tris) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  EXPECT_NEAR(lo.x, 9, 1e-5);
  EXPECT_NEAR(hi.x, 11, 1e-5);
  EXPECT_NEAR(lo.y, 0, 1e-5);
  EXPECT_NEAR(hi.y, 4, 1e-5);
  EXPECT_NEAR(hi.z - lo.z, 1, 1e-5);
}

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/shape_mesh.h"

using engine::render::Shape;

namespace {

struct Expect {
  Shape shape;
  const char* name;
  glm::vec3 min, max;
  float volumeLow, volumeHigh;  // of the closed shapes; the plane has none
};

}  // namespace

// Triangles wound the wrong way would be culled away as back faces, so every face must look outward;
// the sizes are the unit sizes solids are scaled from.
TEST(ShapeMesh, EveryShapeFacesOutwardAtItsUnitSize) {
  const float hexVolume = 6 * 0.25f * 0.5f * 2;  // a 12-sided prism of radius 0.5, height 2
  const Expect cases[] = {
      {Shape::Box, "box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.999f, 1.001f},
      {Shape::Plane, "plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, 0, 0},
      {Shape::Sphere, "sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.40f, 0.5236f},
      {Shape::Capsule, "capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 0.40f + 0.70f, 0.5236f + 0.7854f},
      {Shape::Cylinder,
       "cylinder",
       {-0.5f, -1, -0.5f},
       {0.5f, 1, 0.5f},
       hexVolume - 1e-3f,
       hexVolume + 1e-3f},
  };
  for (const Expect& e : cases) {
    const std::vector<glm::vec3> tris = engine::render::BuildShapeMesh(e.shape);
    ASSERT_FALSE(tris.empty()) << e.name;
    ASSERT_EQ(tris.size() % 3, 0u) << e.name;
    glm::vec3 lo(1e9f), hi(-1e9f);
    float volume = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
      const glm::vec3 a = tris[i], b = tris[i + 1], c = tris[i + 2];
      const glm::vec3 n = glm::cross(b - a, c - a);
      if (e.shape == Shape::Plane)
        EXPECT_GT(n.y, 0) << e.name;
      else
        EXPECT_GT(glm::dot(n, a + b + c), 0) << e.name << " triangle " << i / 3;
      volume += glm::dot(a, glm::cross(b, c)) / 6;
      for (const glm::vec3& p : {a, b, c}) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(lo[k], e.min[k], 1e-5f) << e.name << " axis " << k;
      EXPECT_NEAR(hi[k], e.max[k], 1e-5f) << e.name << " axis " << k;
    }
    if (e.shape != Shape::Plane) {
      EXPECT_GE(volume, e.volumeLow) << e.name;
      EXPECT_LE(volume, e.volumeHigh) << e.name;
    }
  }
}

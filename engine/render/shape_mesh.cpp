#include "engine/render/shape_mesh.h"

#include <cmath>
#include <numbers>

namespace engine::render {

namespace {

struct Ring {
  float y, radius;
};

void AddTriangle(std::vector<glm::vec3>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  if (glm::dot(n, n) < 1e-12f) return;  // the slivers at a pole
  // Every shape is convex around the origin, so the outside is away from it.
  if (glm::dot(n, a + b + c) < 0) std::swap(b, c);
  out.insert(out.end(), {a, b, c});
}

// A surface of revolution around Y through the rings top to bottom; a ring of radius 0 is a pole.
void AddLathe(std::vector<glm::vec3>& out, const std::vector<Ring>& rings) {
  const auto at = [](const Ring& r, int s) {
    const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / kRoundSegments;
    return glm::vec3(r.radius * std::cos(phi), r.y, r.radius * std::sin(phi));
  };
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (int s = 0; s < kRoundSegments; ++s) {
      const glm::vec3 a = at(rings[i], s), b = at(rings[i], s + 1);
      const glm::vec3 c = at(rings[i + 1], s), d = at(rings[i + 1], s + 1);
      AddTriangle(out, a, b, d);
      AddTriangle(out, a, d, c);
    }
}

void AddHemisphere(std::vector<Ring>& rings, float centreY, bool top, int steps) {
  for (int k = 0; k <= steps; ++k) {
    const float t = (top ? static_cast<float>(k) : static_cast<float>(steps + k)) / (2.0f * steps);
    const float theta = std::numbers::pi_v<float> * t;
    rings.push_back({centreY + 0.5f * std::cos(theta), 0.5f * std::sin(theta)});
  }
}

void AddBox(std::vector<glm::vec3>& out) {
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-0.5f, 0.5f}) {
      glm::vec3 corner[4];
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const float du[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, dv[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
      for (int k = 0; k < 4; ++k) {
        corner[k][axis] = side;
        corner[k][u] = du[k];
        corner[k][v] = dv[k];
      }
      AddTriangle(out, corner[0], corner[1], corner[2]);
      AddTriangle(out, corner[0], corner[2], corner[3]);
    }
}

}  // namespace

std::vector<glm::vec3> BuildShapeMesh(Shape shape) {
  std::vector<glm::vec3> out;
  std::vector<Ring> rings;
  switch (shape) {
    case Shape::Box:
      AddBox(out);
      break;
    case Shape::Plane:
      // One-sided, facing up; written out since the origin lies in it.
      out = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f},
             {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f},  {0.5f, 0, -0.5f}};
      break;
    case Shape::Sphere:
      AddHemisphere(rings, 0, true, 3);
      rings.pop_back();  // the equator is shared
      AddHemisphere(rings, 0, false, 3);
      AddLathe(out, rings);
      break;
    case Shape::Capsule:
      AddHemisphere(rings, 0.5f, true, 3);
      AddHemisphere(rings, -0.5f, false, 3);
      AddLathe(out, rings);
      break;
    case Shape::Cylinder:
      AddLathe(out, {{1, 0}, {1, 0.5f}, {-1, 0.5f}, {-1, 0}});
      break;
  }
  return out;
}

}  // namespace engine::render

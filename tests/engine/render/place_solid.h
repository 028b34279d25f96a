#pragma once
// A flat-shaded solid placed in a scene, for the tests and benchmarks that draw a small world.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace test {

inline engine::MeshRenderer& PlaceSolid(engine::Scene& scene, engine::render::Shape shape, glm::vec3 at,
                                        glm::vec3 size, engine::Color color, float yawDegrees = 0) {
  engine::Object& o = scene.CreateObject("Solid");
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
  auto& m = o.AddComponent<engine::MeshRenderer>();
  m.shape = shape;
  m.size = size;
  m.color = color;
  return m;
}

}  // namespace test

#pragma once
// A street corner behind the menu, seen by the root scene's camera: ground, a wall and two crates.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "tests/engine/render/place_solid.h"

namespace test {

inline void BuildMenuBackdrop(engine::Scene& root) {
  root.Find("Root Virtual Camera")
      ->transform()
      .SetLocalRotation(glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0)));
  PlaceSolid(root, engine::render::Shape::Plane, {0, 0, 40}, {120, 1, 120}, {0.36f, 0.40f, 0.36f, 1});
  PlaceSolid(root, engine::render::Shape::Box, {0, 2, 12}, {14, 4, 1}, {0.55f, 0.42f, 0.36f, 1});
  PlaceSolid(root, engine::render::Shape::Box, {-3, 0.6f, 4}, glm::vec3(1.2f), {0.62f, 0.48f, 0.28f, 1});
  PlaceSolid(root, engine::render::Shape::Box, {3.2f, 0.5f, 5}, glm::vec3(1.0f), {0.62f, 0.48f, 0.28f, 1});
}

}  // namespace test

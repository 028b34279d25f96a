#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace engine::render {

// World-space triangles (three positions each, counter-clockwise seen from outside) of every
// MeshRenderer on active objects at or below `root`, as drawn now. The one source of level geometry
// for the static collision mesh and the navigation mesh, so both see what the player sees.
void CollectSolidTriangles(const Transform& root, std::vector<glm::vec3>& out);

}  // namespace engine::render

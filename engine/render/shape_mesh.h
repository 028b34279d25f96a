#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace engine::render {

// The triangles of a unit shape (three positions each, counter-clockwise seen from outside), sized as
// renderer.h describes. Round shapes are kept coarse on purpose: flat-shaded facets are the look.
std::vector<glm::vec3> BuildShapeMesh(Shape shape);

inline constexpr int kRoundSegments = 12;  // around the axis of spheres, capsules and cylinders

}  // namespace engine::render

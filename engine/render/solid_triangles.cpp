/*
 * Gathers the mesh renderers under a root and appends their triangles, moved by each one's model
 * matrix, to the caller's list, which is not cleared first.
 */
#include "engine/render/solid_triangles.h"

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_mesh.h"

namespace engine::render {

void CollectSolidTriangles(const Transform& root, std::vector<glm::vec3>& out) {
  std::vector<MeshRenderer*> meshes;
  root.object().GetComponentsInChildren(meshes);
  // Indexed by the value of Shape, which must stay within 0..4; each unit mesh is built once per
  // call, on first use.
  std::vector<glm::vec3> unit[5];
  for (const MeshRenderer* m : meshes) {
    auto& shape = unit[static_cast<int>(m->shape)];
    if (shape.empty()) shape = BuildShapeMesh(m->shape);
    const glm::mat4 model = m->WorldSolid().model;
    for (const glm::vec3& p : shape) out.push_back(glm::vec3(model * glm::vec4(p, 1.0f)));
  }
}

}  // namespace engine::render

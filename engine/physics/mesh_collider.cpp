/*
 * Builds one static triangle shape from the solids drawn at or below the object. The triangles are
 * collected in world space, moved into the body's frame and handed over together with the shape
 * that points into them.
 */
#include "engine/physics/mesh_collider.h"

#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/physics/bullet_math.h"
#include "engine/render/solid_triangles.h"

namespace engine::physics {

void MeshCollider::BuildShape(const glm::vec3&, ShapeData& out) const {
  std::vector<glm::vec3> world;
  render::CollectSolidTriangles(transform(), world);
  // Three vertices make a triangle: 36 vertices count as 12.
  triangles_ = world.size() / 3;
  if (triangles_ == 0) {
    // With nothing to collect the collider still hands over a shape, one that touches nothing.
    out.shape = std::make_unique<btEmptyShape>();
    return;
  }
  // The body sits at the object's position and rotation; the triangles keep the scale they were drawn at.
  const glm::quat toLocal = glm::inverse(transform().rotation());
  const glm::vec3 origin = transform().position();
  auto mesh = std::make_unique<btTriangleMesh>();
  mesh->preallocateVertices(static_cast<int>(world.size()));
  for (size_t i = 0; i + 2 < world.size(); i += 3)
    mesh->addTriangle(ToBt(toLocal * (world[i] - origin)), ToBt(toLocal * (world[i + 1] - origin)),
                      ToBt(toLocal * (world[i + 2] - origin)), false);
  // The shape builds its tree from the triangles here, so they must all be added first. It keeps
  // only a pointer to the mesh, which therefore has to live as long as the shape.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  out.mesh = std::move(mesh);
}

void MeshCollider::Register(io::ComponentRegistry& registry) {
  registry.Register<MeshCollider>("MeshCollider",
                                  [](MeshCollider& c, const io::Reader& r) { ReadCommon(c, r); });
}

}  // namespace engine::physics

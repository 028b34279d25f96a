// Rays: the closest collider on the asked layers, read live from the objects. Bullet's convex casts report
// nothing for a ray that starts inside a convex shape, and back faces of meshes are skipped, so a ray never
// hits the collider it starts in.
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"

namespace engine::physics {

namespace {

struct ClosestHit final : btCollisionWorld::ClosestRayResultCallback {
  ClosestHit(const btVector3& from, const btVector3& to, uint32_t layers)
      : ClosestRayResultCallback(from, to), layers(layers) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  // The layer as the object has it now, not as the broadphase last took it.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* body = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* collider = static_cast<const Collider*>(body->getUserPointer());
    return (layers & (1u << collider->object().layer())) != 0;
  }
  uint32_t layers;
};

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::optional<RaycastHit> World::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                         float maxDistance, uint32_t layerMask) {
  const float length = glm::length(direction);
  if (!(length > 1e-6f) || !std::isfinite(length) || !Finite(origin) || !(maxDistance > 0))
    return std::nullopt;
  const float reach = std::min(maxDistance, kUnlimited);
  if (raySyncFrame_ != time_->frameCount) {
    SyncTransforms();
    raySyncFrame_ = time_->frameCount;
  }
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction * (reach / length));
  ClosestHit closest(from, to, layerMask);
  world_->rayTest(from, to, closest);
  if (!closest.hasHit()) return std::nullopt;
  auto* collider = static_cast<Collider*>(closest.m_collisionObject->getUserPointer());
  RaycastHit hit;
  hit.point = ToGlm(closest.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(closest.m_hitNormalWorld));
  hit.distance = closest.m_closestHitFraction * reach;
  hit.collider = collider;
  hit.object = &collider->object();
  hit.rigidBody = collider->object().GetComponent<RigidBody>();
  return hit;
}

}  // namespace engine::physics

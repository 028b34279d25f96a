/*
 * Keeps a collider listed with the frame's physics world while it is enabled, and passes its
 * changes on. Enabling adds it; disabling, destroying or deleting it removes it if world_ is still
 * set. Changes made while it is unlisted are only stored, as there is no body to update.
 */
#include "engine/physics/collider.h"

#include "engine/core/frame_context.h"
#include "engine/io/reader.h"
#include "engine/physics/field_checks.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"

namespace engine::physics {

Collider::~Collider() {
  if (world_) world_->Remove(*this);
}

// A RigidBody drives one collider, so a second collider on the same object gets null here.
RigidBody* Collider::attachedRigidBody() const {
  RigidBody* rigid = object().GetComponent<RigidBody>();
  return rigid && rigid->collider() == this ? rigid : nullptr;
}

void Collider::OnEnable() { Frame().Service<World>().Add(*this); }

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->Remove(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  Reshape();
}

void Collider::SetCollisionMask(uint32_t mask) {
  collisionMask_ = mask;
  if (world_) world_->Refilter(*this);
}

void Collider::Reshape() {
  if (world_) world_->Reshape(*this);
}

void Collider::ReadCommon(Collider& c, const io::Reader& r) {
  if (r.Has("collisionMask")) c.SetCollisionMask(ReadLayerMask(r.Child("collisionMask")));
  if (c.staticOnly()) return;
  glm::vec3 center = c.center();
  ReadFinite(r, "center", center);
  c.SetCenter(center);
}

}  // namespace engine::physics

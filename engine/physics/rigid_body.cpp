/*
 * Stores a moving body's settings and passes them, with velocities and impulses, to the Bullet
 * body its world made. The world sets world_, collider_ and body_ when the component is attached
 * to it. Without a body, settings are kept for later, while velocities and impulses are dropped.
 */
#include "engine/physics/rigid_body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/frame_context.h"
#include "engine/io/component_registry.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/field_checks.h"
#include "engine/physics/world.h"

namespace engine::physics {

RigidBody::~RigidBody() {
  if (world_) world_->Detach(*this);
}

void RigidBody::OnEnable() { Frame().Service<World>().Attach(*this); }

void RigidBody::OnDisable() {
  if (world_) world_->Detach(*this);
}

void RigidBody::OnDestroy() {
  if (world_) world_->Detach(*this);
}

Collider* RigidBody::collider() const { return collider_; }

void RigidBody::Changed() {
  // Testing body_ alone is enough only as long as the world sets it together with world_.
  if (body_) world_->Refresh(*this);
}

void RigidBody::SetKinematic(bool kinematic) {
  // Setting the same mode again must not refresh the body, so a moving dynamic body is left
  // undisturbed.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  Changed();
}

void RigidBody::SetMass(float kilograms) {
  mass_ = kilograms;
  Changed();
}

void RigidBody::SetUseGravity(bool use) {
  useGravity_ = use;
  Changed();
}

void RigidBody::SetDamping(float linear, float angular) {
  linearDamping_ = linear;
  angularDamping_ = angular;
  Changed();
}

void RigidBody::SetContinuousCollision(bool sweep) {
  continuousCollision_ = sweep;
  Changed();
}

glm::vec3 RigidBody::velocity() const { return body_ ? ToGlm(body_->getLinearVelocity()) : glm::vec3(0.0f); }

void RigidBody::SetVelocity(const glm::vec3& velocity) {
  // A kinematic body follows its transform, so a velocity set on it is ignored.
  if (!body_ || kinematic_) return;
  body_->setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body, so it has to be woken for the new velocity to show.
  body_->activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
  return body_ ? ToGlm(body_->getAngularVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetAngularVelocity(const glm::vec3& velocity) {
  if (!body_ || kinematic_) return;
  body_->setAngularVelocity(ToBt(velocity));
  body_->activate(true);
}

void RigidBody::AddImpulse(const glm::vec3& impulse) {
  if (!body_ || kinematic_) return;
  body_->applyCentralImpulse(ToBt(impulse));
  body_->activate(true);
}

void RigidBody::AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point) {
  if (!body_ || kinematic_) return;
  // Bullet takes the point as an offset from the centre of mass, in world axes.
  body_->applyImpulse(ToBt(impulse), ToBt(point) - body_->getCenterOfMassPosition());
  body_->activate(true);
}

void RigidBody::AddAcceleration(const glm::vec3& acceleration) {
  if (!body_ || kinematic_) return;
  // Scaled by mass so that Bullet's division by it cancels out: 3 m/s² on 2 kg is a force of 6,
  // which again gives 3.
  body_->applyCentralForce(ToBt(acceleration * mass_));  // cleared after the next step
  body_->activate(true);
}

// A body outside the world or a kinematic one never counts as sleeping.
bool RigidBody::sleeping() const { return body_ && !kinematic_ && !body_->isActive(); }

void RigidBody::Register(io::ComponentRegistry& registry) {
  registry.Register<RigidBody>("RigidBody", [](RigidBody& b, const io::Reader& r) {
    // Read before the object is enabled: the fields need no Changed().
    ReadPositive(r, "mass", b.mass_);
    r.Get("isKinematic", b.kinematic_);
    r.Get("useGravity", b.useGravity_);
    ReadInRange(r, "linearDamping", 0, 1, b.linearDamping_);
    ReadInRange(r, "angularDamping", 0, 1, b.angularDamping_);
    r.Get("continuousCollision", b.continuousCollision_);
  });
}

}  // namespace engine::physics

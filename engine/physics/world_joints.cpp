// The joints of a world: formed once both bodies are in it, dropped when either leaves.
#include <algorithm>

#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"

namespace engine::physics {

namespace {
bool Resting(const btRigidBody& b) { return b.isStaticOrKinematicObject(); }
}  // namespace

// The first attempt is made at once; if a body is still missing, the slot waits with a null
// constraint until Add or Attach tries the joints again.
void World::AddJoint(Joint& joint) {
  joint.world_ = this;
  joints_.push_back({&joint, nullptr});
  TryConnect(joints_.back());
}

void World::RemoveJoint(Joint& joint) {
  auto it =
      std::find_if(joints_.begin(), joints_.end(), [&](const JointSlot& j) { return j.joint == &joint; });
  if (it != joints_.end()) {
    // Bullet holds a raw pointer, so the constraint must leave its world before erase frees it.
    if (it->constraint) world_->removeConstraint(it->constraint.get());
    joints_.erase(it);
  }
  joint.world_ = nullptr;
  joint.connected_ = false;
}

void World::TryConnect(JointSlot& j) {
  if (j.constraint) return;
  const RigidBody* own = j.joint->object().GetComponent<RigidBody>();
  const RigidBody* other = j.joint->connectedBody.Get();
  // A RigidBody that has no collider in the world yet has a null body_, so the joint stays
  // pending.
  if (!own || !other || own == other || !own->body_ || !other->body_) return;
  btRigidBody& a = *own->body_;
  btRigidBody& b = *other->body_;
  // The joint's frame in the world now is its rest frame; Bullet twists about the frame's X axis.
  const Transform& t = j.joint->transform();
  const glm::vec3 axis = glm::normalize(t.rotation() * j.joint->axis);
  const btTransform frame = ToBt(t.TransformPoint(j.joint->anchor), glm::rotation(glm::vec3(1, 0, 0), axis));
  // One world frame expressed in each body's own space: both halves coincide at the moment of
  // joining.
  auto c = std::make_unique<btConeTwistConstraint>(a, b, a.getWorldTransform().inverse() * frame,
                                                   b.getWorldTransform().inverse() * frame);
  const float swing = glm::radians(j.joint->swingLimit);
  c->setLimit(swing, swing, glm::radians(j.joint->twistLimit));
  c->setEnabled(!(Resting(a) && Resting(b)));
  world_->addConstraint(c.get(), true);  // joined bodies do not collide
  j.constraint = std::move(c);
  j.joint->connected_ = true;
}

// Runs while the body still exists, before Remove or Detach frees it. The JointSlot stays listed,
// so a later TryConnect can form the joint anew.
void World::Disconnect(const btCollisionObject* body) {
  for (JointSlot& j : joints_) {
    if (!j.constraint) continue;
    const btTypedConstraint& c = *j.constraint;
    if (&c.getRigidBodyA() != body && &c.getRigidBodyB() != body) continue;
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.joint->connected_ = false;
  }
}

// Refresh calls this because the kinematic flag may have flipped: if one end is kinematic, making
// the other kinematic too disables the constraint, and freeing either enables it again.
void World::RefreshJointsEnabled() {
  for (JointSlot& j : joints_)
    if (j.constraint)
      j.constraint->setEnabled(
          !(Resting(j.constraint->getRigidBodyA()) && Resting(j.constraint->getRigidBodyB())));
}

}  // namespace engine::physics

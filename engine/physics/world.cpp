#include "engine/physics/world.h"

#include <algorithm>
#include <cassert>

#include <btBulletDynamicsCommon.h>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {

namespace {

// Bullet's pair filter on our layers: each side's mask must hold the other's layer (the broadphase
// group is the layer's bit), and two bodies that never move by themselves never pair.
struct LayerFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
    if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject());
  }
};

int DepthOf(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

World::World() : time_(&Frame().time), hooks_(&Frame().hooks) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  filter_ = std::make_unique<LayerFilter>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(ToBt(gravity_));
  world_->setForceUpdateAllAabbs(false);  // Place() updates a resting body's box when it moves
  slots_.reserve(256);
  free_.reserve(256);
  rigids_.reserve(128);
  joints_.reserve(128);
  writeOrder_.reserve(128);
  began_.reserve(64);
  hook_ = hooks_->Add(Phase::Physics, [this] { Step(time_->deltaTime); });
}

World::~World() {
  hooks_->Remove(hook_);
  // Components still listed (objects outside every scene) must not reach back into a dead world, and
  // Bullet must let go of everything before it is freed.
  for (JointSlot& j : joints_) {
    if (j.constraint) world_->removeConstraint(j.constraint.get());
    j.joint->world_ = nullptr;
    j.joint->connected_ = false;
  }
  joints_.clear();
  for (RigidBody* r : rigids_) {
    r->world_ = nullptr;
    r->collider_ = nullptr;
    r->body_ = nullptr;
  }
  for (Slot& s : slots_) {
    if (!s.collider) continue;
    Extract(s);
    s.collider->world_ = nullptr;
    s.collider->id_ = {};
  }
  slots_.clear();
}

void World::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));  // reaches every dynamic body that uses gravity
}

World::Slot* World::SlotOf(BodyId id) {
  if (id.index >= slots_.size()) return nullptr;
  Slot& s = slots_[id.index];
  return s.collider && s.generation == id.generation ? &s : nullptr;
}

void World::Add(Collider& collider) {
  assert(!collider.world_);
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  ++s.generation;
  s.collider = &collider;
  s.center = collider.staticOnly() ? glm::vec3(0.0f) : collider.center();
  s.layer = collider.object().layer();
  s.mask = collider.collisionMask();
  s.depth = DepthOf(collider.transform());
  ShapeData shape;
  collider.BuildShape(glm::abs(collider.transform().lossyScale()), shape);
  s.shape = std::move(shape.shape);
  s.mesh = std::move(shape.mesh);
  collider.world_ = this;
  collider.id_ = {index, s.generation};
  // A RigidBody listed before its collider takes this one.
  RigidBody* rigid = collider.staticOnly() ? nullptr : collider.object().GetComponent<RigidBody>();
  if (rigid && rigid->world_ == this && !rigid->collider_) {
    s.rigid = rigid;
    rigid->collider_ = &collider;
  }
  MakeBody(s);
  Insert(s);
  if (s.rigid)
    for (JointSlot& j : joints_) TryConnect(j);
}

void World::Remove(Collider& collider) {
  Slot* s = SlotOf(collider.id_);
  assert(s && s->collider == &collider);
  const uint32_t index = collider.id_.index;
  if (s->rigid) {
    Disconnect(s->body.get());
    s->rigid->collider_ = nullptr;
    s->rigid->body_ = nullptr;
    s->rigid = nullptr;
  }
  if (s->motion == Motion::Dynamic) writeOrderDirty_ = true;
  Extract(*s);
  s->body.reset();
  s->shape.reset();
  s->mesh.reset();
  s->collider = nullptr;
  free_.push_back(index);
  collider.world_ = nullptr;
  collider.id_ = {};
}

void World::Attach(RigidBody& rigid) {
  assert(!rigid.world_);
  rigid.world_ = this;
  rigids_.push_back(&rigid);
  for (const auto& c : rigid.object().components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    if (!collider || collider->world_ != this || collider->staticOnly()) continue;
    Slot& s = *SlotOf(collider->id_);
    if (s.rigid) continue;
    Extract(s);
    s.rigid = &rigid;
    rigid.collider_ = collider;
    MakeBody(s);
    Insert(s);
    for (JointSlot& j : joints_) TryConnect(j);
    return;
  }
}

void World::Detach(RigidBody& rigid) {
  std::erase(rigids_, &rigid);
  if (rigid.collider_) {
    Slot& s = *SlotOf(rigid.collider_->id_);
    Disconnect(s.body.get());
    if (s.motion == Motion::Dynamic) writeOrderDirty_ = true;
    Extract(s);
    s.rigid = nullptr;
    MakeBody(s);  // the collider stays, as a static one
    Insert(s);
  }
  rigid.world_ = nullptr;
  rigid.collider_ = nullptr;
  rigid.body_ = nullptr;
}

void World::MakeBody(Slot& s) {
  const Transform& t = s.collider->transform();
  s.placedFrom = t.localToWorld();
  const btTransform pose = ToBt(t.TransformPoint(s.center), t.rotation());
  if (!s.rigid) {
    auto body = std::make_unique<btCollisionObject>();  // static by default
    body->setCollisionShape(s.shape.get());
    body->setWorldTransform(pose);
    s.body = std::move(body);
    s.motion = Motion::Static;
  } else {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.shape.get());
    info.m_startWorldTransform = pose;
    auto body = std::make_unique<btRigidBody>(info);
    s.rigid->body_ = body.get();
    s.body = std::move(body);
    Configure(s);
  }
  s.body->setUserPointer(s.collider);
  s.body->setUserIndex(static_cast<int>(s.collider->id_.index));
  s.body->setUserIndex2(static_cast<int>(s.collider->id_.generation));
}

void World::Configure(Slot& s) {
  const RigidBody& r = *s.rigid;
  btRigidBody& b = *r.body_;
  const bool kinematic = r.kinematic_;
  int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  btVector3 inertia(0, 0, 0);
  if (!kinematic) s.shape->calculateLocalInertia(r.mass_, inertia);
  b.setMassProps(kinematic ? 0 : r.mass_, inertia);
  b.updateInertiaTensor();
  b.setDamping(r.linearDamping_, r.angularDamping_);
  if (r.useGravity_) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  if (r.continuousCollision_) {
    btVector3 center;
    btScalar radius;
    s.shape->getBoundingSphere(center, radius);
    b.setCcdMotionThreshold(radius * 0.5f);  // sweep once a step moves it more than half its size
    b.setCcdSweptSphereRadius(radius * 0.5f);
  } else {
    b.setCcdMotionThreshold(0);
  }
  const Motion before = s.motion;
  s.motion = kinematic ? Motion::Kinematic : Motion::Dynamic;
  if (before == Motion::Dynamic || s.motion == Motion::Dynamic) writeOrderDirty_ = true;
  if (kinematic || before == Motion::Kinematic) {
    // Bullet gives a kinematic body the velocity of its last move; a body set free starts at rest.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
  }
  if (kinematic) {
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.forceActivationState(ACTIVE_TAG);
    b.setDeactivationTime(0);
  }
}

void World::Refresh(RigidBody& rigid) {
  Slot& s = *SlotOf(rigid.collider_->id_);
  Extract(s);
  Configure(s);
  Insert(s);
  if (s.motion == Motion::Kinematic) {
    // A kinematic body is where its transform is, from now on and without a sweep from its last place.
    Place(s, s.collider->transform().localToWorld());
    s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
  }
  RefreshJointsEnabled();
}

void World::Insert(Slot& s) {
  const int group = static_cast<int>(1u << s.layer);
  const int mask = static_cast<int>(s.mask);
  if (btRigidBody* b = btRigidBody::upcast(s.body.get())) {
    world_->addRigidBody(b, group, mask);
    // Adding a massless body puts it to sleep; a kinematic one must stay awake to follow its transform.
    if (s.motion == Motion::Kinematic) b->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    world_->addCollisionObject(s.body.get(), group, mask);
  }
}

void World::Extract(Slot& s) {
  if (btRigidBody* b = btRigidBody::upcast(s.body.get()))
    world_->removeRigidBody(b);
  else
    world_->removeCollisionObject(s.body.get());
}

void World::Pose(Slot& s, const glm::mat4& world) {
  const Transform& t = s.collider->transform();
  const btTransform pose = ToBt(glm::vec3(world * glm::vec4(s.center, 1.0f)), t.rotation());
  btCollisionObject& b = *s.body;
  b.setWorldTransform(pose);
  // A kinematic body sweeps from where it was (that is its velocity); anything else jumps.
  if (s.motion != Motion::Kinematic) b.setInterpolationWorldTransform(pose);
  if (s.motion == Motion::Dynamic) b.activate(true);
  s.placedFrom = world;
}

void World::Place(Slot& s, const glm::mat4& world) {
  Pose(s, world);
  world_->updateSingleAabb(s.body.get());
}

void World::Reshape(Collider& collider) {
  Slot& s = *SlotOf(collider.id_);
  Extract(s);
  ShapeData shape;
  collider.BuildShape(glm::abs(collider.transform().lossyScale()), shape);
  s.body->setCollisionShape(shape.shape.get());
  s.shape = std::move(shape.shape);
  s.mesh = std::move(shape.mesh);
  s.center = collider.staticOnly() ? glm::vec3(0.0f) : collider.center();
  if (s.rigid) Configure(s);  // the inertia follows the shape
  Pose(s, collider.transform().localToWorld());
  Insert(s);
}

void World::Refilter(Collider& collider) {
  Slot& s = *SlotOf(collider.id_);
  Extract(s);
  s.mask = collider.collisionMask();
  Insert(s);
}

void World::SyncTransforms() {
  for (Slot& s : slots_) {
    if (!s.collider) continue;
    const Object& o = s.collider->object();
    if (o.layer() != s.layer) {
      // Re-entering the broadphase drops the old pairs and finds the new ones under the new filter.
      Extract(s);
      s.layer = o.layer();
      Insert(s);
    }
    const glm::mat4& world = o.transform().localToWorld();
    if (world != s.placedFrom) Place(s, world);
  }
}

void World::Step(float dt) {
  SyncTransforms();
  world_->stepSimulation(dt, 0);  // one step of exactly dt: the loop already runs fixed steps
  WriteBack();
  ReportContacts();
}

void World::WriteBack() {
  if (writeOrderDirty_) {
    writeOrder_.clear();
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].collider && slots_[i].motion == Motion::Dynamic) writeOrder_.push_back(i);
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [this](uint32_t a, uint32_t b) { return slots_[a].depth < slots_[b].depth; });
    writeOrderDirty_ = false;
  }
  // Parents first: a child's world pose is only right once its parent's is.
  for (uint32_t i : writeOrder_) {
    Slot& s = slots_[i];
    const btCollisionObject& b = *s.body;
    if (!b.isActive()) continue;
    Transform& t = s.collider->transform();
    const glm::quat rotation = ToGlm(b.getWorldTransform().getRotation());
    const glm::vec3 origin = ToGlm(b.getWorldTransform().getOrigin());
    t.SetPosition(origin - rotation * (s.center * t.lossyScale()));
    t.SetRotation(rotation);
    s.placedFrom = t.localToWorld();
  }
}

void World::ReportContacts() {
  began_.clear();
  contacts_.Update(*dispatcher_, began_);
  for (const ContactTracker::Began& e : began_) {
    // A handler may disable or destroy colliders: find both again for every touch.
    Slot* a = SlotOf(e.a);
    Slot* b = SlotOf(e.b);
    if (!a || !b) continue;
    Ref<Collider> first(a->collider), second(b->collider);
    Notify(*first, *second, e.point, e.normal);
    if (first && second) Notify(*second, *first, e.point, -e.normal);
  }
}

void World::Notify(Collider& self, Collider& other, const glm::vec3& point, const glm::vec3& normal) {
  const Collision c{&self, &other, other.object().GetComponent<RigidBody>(), point, normal};
  Object& o = self.object();
  // Index walk: a handler may add components; and it may destroy the object, so look at the collider first.
  for (size_t i = 0; c.collider && i < o.components().size(); ++i) {
    Component* component = o.components()[i].get();
    if (!component->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<CollisionHandler*>(component)) handler->OnCollisionEnter(c);
  }
}

}  // namespace engine::physics

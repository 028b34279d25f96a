#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/hooks.h"
#include "engine/physics/body_id.h"
#include "engine/physics/contacts.h"
#include "engine/physics/raycast_hit.h"

class btCollisionObject;
class btCollisionShape;
class btStridingMeshInterface;
class btTypedConstraint;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace engine {
struct Time;
}

namespace engine::physics {

class Collider;
class RigidBody;
class Joint;

// The physics of one frame context (engine::Frame().Service<physics::World>()): a Bullet world holding a
// body for every enabled collider, stepped in the Physics phase after each fixed step's FixedUpdate.
//
// A step: bodies that do not move themselves (static colliders, kinematic bodies) and bodies whose
// transform was set from outside are placed from their transforms; Bullet steps; dynamic bodies write
// their poses back to their transforms, parents before children; then the touches that began in this
// step are reported to the CollisionHandlers of both objects.
//
// Layers: a collider's layer is its object's layer. Rays test it when they run, so a layer change counts
// for the very next ray. Contacts take layers and masks (Collider::collisionMask) at the next step.
class World {
 public:
  // The length of an "unlimited" ray: far past any level, still precise in single floats.
  static constexpr float kUnlimited = 100000;
  static constexpr uint32_t kAllLayers = ~0u;

  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  const glm::vec3& gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);

  // The closest collider on a layer of `layerMask` along the ray, within `maxDistance` (an infinite or
  // larger one is kUnlimited). Nothing is hit for a zero or non-finite direction, a non-positive or NaN
  // distance, or by the collider that contains the origin. The first ray of each frame first places the
  // bodies from their transforms, so rays cast in Update see the pose drawn last.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = kUnlimited, uint32_t layerMask = kAllLayers);

  // Places every body whose transform moved since it was last placed or written (teleporting dynamic
  // ones) and takes up layer and mask changes. Steps and the first ray of a frame do it themselves.
  void SyncTransforms();

  // One step of `dt` seconds; the Physics phase calls it.
  void Step(float dt);

  size_t bodyCount() const { return slots_.size() - free_.size(); }
  // For tests and benchmarks that compare with plain Bullet.
  btDiscreteDynamicsWorld& bullet() { return *world_; }

 private:
  friend class Collider;
  friend class RigidBody;
  friend class Joint;
  enum class Motion : uint8_t { Static, Kinematic, Dynamic };
  // Hot data of the sync pass first.
  struct Slot {
    Collider* collider = nullptr;  // null: the slot is free
    glm::mat4 placedFrom{0.0f};    // the object's world matrix when the body was last placed or wrote it
    glm::vec3 center{0.0f};        // the collider's centre, local to its object
    int layer = 0;                 // the layer and mask the broadphase holds
    uint32_t mask = kAllLayers;
    Motion motion = Motion::Static;
    uint32_t generation = 0;
    int depth = 0;               // ancestors of the object, so dynamic bodies write parents first
    RigidBody* rigid = nullptr;  // the RigidBody moving this body, if any
    std::unique_ptr<btCollisionObject> body;  // a btRigidBody while `rigid` is set
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> mesh;
  };
  struct JointSlot {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;  // null until both bodies are in the world
  };

  // Colliders and rigid bodies list themselves here (OnEnable / OnDisable).
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Attach(RigidBody& rigid);
  void Detach(RigidBody& rigid);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  // A RigidBody's settings changed (kinematic flag, mass, gravity, damping, sweeping).
  void Refresh(RigidBody& rigid);
  // A collider's size or centre changed, or its collision mask.
  void Reshape(Collider& collider);
  void Refilter(Collider& collider);

  Slot* SlotOf(BodyId id);
  void MakeBody(Slot& slot);   // a new Bullet body for the slot's collider (and rigid body)
  void Configure(Slot& slot);  // the rigid body's settings onto its Bullet body
  void Insert(Slot& slot);     // into the Bullet world, with the slot's layer and mask
  void Extract(Slot& slot);
  void Pose(Slot& slot, const glm::mat4& world);   // the body at the transform's world matrix
  void Place(Slot& slot, const glm::mat4& world);  // and its broadphase box with it
  void WriteBack();
  void ReportContacts();
  void Notify(Collider& self, Collider& other, const glm::vec3& point, const glm::vec3& normal);
  void TryConnect(JointSlot& joint);
  void Disconnect(const btCollisionObject* body);  // drops the constraints on a body about to go
  void RefreshJointsEnabled();  // a joint between two bodies that do not move by themselves rests

  glm::vec3 gravity_{0, -9.81f, 0};
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<RigidBody*> rigids_;  // listed rigid bodies, with or without a collider yet
  std::vector<JointSlot> joints_;
  std::vector<uint32_t> writeOrder_;  // dynamic slots, shallowest object first
  bool writeOrderDirty_ = false;
  ContactTracker contacts_;
  std::vector<ContactTracker::Began> began_;

  const Time* time_;
  int64_t raySyncFrame_ = -1;  // the frame whose first ray placed the bodies
  Hooks* hooks_;
  Hooks::Id hook_ = 0;
};

}  // namespace engine::physics

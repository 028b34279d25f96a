#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

class btRigidBody;

namespace engine::io {
class ComponentRegistry;
}

namespace engine::physics {

class World;
class Collider;

// Makes the first collider on its object a moving body. Dynamic: gravity, impulses and contacts move it
// and it moves its transform. Kinematic: it follows its transform like a static collider but pushes
// dynamic bodies it meets. Forces act only on a dynamic body that is in the world (enabled, with a
// collider); velocities read zero otherwise. Every setting takes effect at once.
class RigidBody : public Component {
 public:
  ~RigidBody() override;

  bool isKinematic() const { return kinematic_; }
  // A kinematic body is placed at its transform's pose right away; a body turned dynamic starts at rest.
  void SetKinematic(bool kinematic);
  float mass() const { return mass_; }
  void SetMass(float kilograms);  // above 0
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // Shares of the velocity lost per second, 0..1.
  float linearDamping() const { return linearDamping_; }
  float angularDamping() const { return angularDamping_; }
  void SetDamping(float linear, float angular);
  // Sweeps a fast body (a bullet) between steps so it stops at a thin wall instead of passing it.
  bool continuousCollision() const { return continuousCollision_; }
  void SetContinuousCollision(bool sweep);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const glm::vec3& velocity);
  // Velocity change = impulse / mass, at the centre of mass or at a world point (which also spins it).
  void AddImpulse(const glm::vec3& impulse);
  void AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point);
  // Added to the velocity over the next step whatever the mass, on top of gravity.
  void AddAcceleration(const glm::vec3& acceleration);
  bool sleeping() const;

  // The world it is listed with (null while disabled) and the collider it moves (null until one is
  // enabled on the object).
  World* world() const { return world_; }
  Collider* collider() const;

  // "RigidBody": {"mass": 1, "isKinematic": false, "useGravity": true, "linearDamping": 0,
  //               "angularDamping": 0.05, "continuousCollision": false}
  // mass above 0; dampings in 0..1.
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class World;
  void Changed();

  float mass_ = 1;
  bool useGravity_ = true;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool continuousCollision_ = false;
  World* world_ = nullptr;        // set while listed with it
  Collider* collider_ = nullptr;  // set by the world while it moves one
  btRigidBody* body_ = nullptr;   // the world's body for that collider
  bool kinematic_ = false;
};

}  // namespace engine::physics

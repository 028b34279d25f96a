#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/body_id.h"

class btCollisionShape;
class btStridingMeshInterface;

namespace engine::io {
class Reader;
}

namespace engine::physics {

class World;
class RigidBody;

// What a collider hands its world: the shape in the body's frame, which sits at the collider's centre and
// turns with the object.
struct ShapeData {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> mesh;  // the triangles a mesh shape points into, if any
};

// The solid part of an object for rays and contacts. Listed with the world while enabled; its body sits
// at the object's world pose (plus the centre) and follows it: from the transform before each physics
// step and before the first ray of a frame, or the other way round while a dynamic RigidBody on the same
// object moves it. Its layer is the object's layer. Sizes are taken with the object's scale when they are
// set or the collider is enabled; a later change of scale needs a disable and enable.
class Collider : public Component {
 public:
  ~Collider() override;

  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);  // local to the transform
  // Layers whose colliders this one touches in contacts (both sides must agree); rays ignore it.
  uint32_t collisionMask() const { return collisionMask_; }
  void SetCollisionMask(uint32_t mask);

  // The world it is listed with, null while disabled.
  World* world() const { return world_; }
  BodyId id() const { return id_; }
  // The enabled RigidBody on the same object, if any.
  RigidBody* attachedRigidBody() const;
  // Only a static body can carry it (a triangle mesh); a RigidBody on its object is ignored.
  virtual bool staticOnly() const { return false; }

  // Reads the fields every collider has: "collisionMask" (a list of layer names) and, but for a mesh,
  // "center".
  static void ReadCommon(Collider& c, const io::Reader& r);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The shape at `scale` (the object's absolute world scale), centred on the body's origin.
  virtual void BuildShape(const glm::vec3& scale, ShapeData& out) const = 0;
  // A size changed: the body takes the new shape now.
  void Reshape();

 private:
  friend class World;
  World* world_ = nullptr;  // set while listed with it
  BodyId id_;
  glm::vec3 center_{0.0f};
  uint32_t collisionMask_ = ~0u;
};

}  // namespace engine::physics

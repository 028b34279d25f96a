// The primitive colliders' shapes and fields.
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/io/component_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/field_checks.h"
#include "engine/physics/sphere_collider.h"

namespace engine::physics {

namespace {
// Bullet rounds convex shapes by a margin; a small shape must not be all margin.
constexpr float kMargin = 0.04f;
// A smallest half extent of 0.5 gets the full 0.04, as a fifth of it is 0.1; one of 0.05 gets
// 0.01.
float MarginFor(float smallestHalfExtent) { return std::min(kMargin, 0.2f * smallestHalfExtent); }
float Largest(const glm::vec3& v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  Reshape();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

// Sets all three values before one Reshape, so the world never builds a half-changed capsule.
void CapsuleCollider::SetShape(float radius, float height, Direction direction) {
  radius_ = radius;
  height_ = height;
  direction_ = direction;
  Reshape();
}

void BoxCollider::BuildShape(const glm::vec3& scale, ShapeData& out) const {
  // Bullet takes half extents: size (1, 2, 1) at scale 2 gives (1, 2, 1).
  const glm::vec3 half = size_ * scale * 0.5f;
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The thinnest side decides the margin, so a flat box is not swallowed by it.
  box->setMargin(MarginFor(std::min({half.x, half.y, half.z})));
  out.shape = std::move(box);
}

void SphereCollider::BuildShape(const glm::vec3& scale, ShapeData& out) const {
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) becomes 1.5.
  out.shape = std::make_unique<btSphereShape>(radius_ * Largest(scale));
}

void CapsuleCollider::BuildShape(const glm::vec3& scale, ShapeData& out) const {
  const int axis = static_cast<int>(direction_);
  const float along = scale[axis];
  // The other two axes, wrapping round: for Y (1) they are Z (2) and X (0). The larger one keeps
  // the cross-section round.
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = radius_ * across;
  // Radius 0.5 and height 2 at scale 1 leave a straight part of 1. At scale (2, 1, 1) along Y the
  // radius becomes 1 and the straight part 0, a ball; the clamp keeps a shorter capsule from going
  // negative.
  const float straight = std::max(0.0f, height_ * along - 2 * r);  // Bullet's height leaves out the caps
  switch (direction_) {
    case Direction::X:
      out.shape = std::make_unique<btCapsuleShapeX>(r, straight);
      break;
    case Direction::Y:
      out.shape = std::make_unique<btCapsuleShape>(r, straight);
      break;
    case Direction::Z:
      out.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
      break;
  }
}

void BoxCollider::Register(io::ComponentRegistry& registry) {
  registry.Register<BoxCollider>("BoxCollider", [](BoxCollider& c, const io::Reader& r) {
    ReadCommon(c, r);
    // Starts from the current size, so a file without the key keeps the default.
    glm::vec3 size = c.size();
    ReadPositive(r, "size", size);
    c.SetSize(size);
  });
}

void SphereCollider::Register(io::ComponentRegistry& registry) {
  registry.Register<SphereCollider>("SphereCollider", [](SphereCollider& c, const io::Reader& r) {
    ReadCommon(c, r);
    float radius = c.radius();
    ReadPositive(r, "radius", radius);
    c.SetRadius(radius);
  });
}

void CapsuleCollider::Register(io::ComponentRegistry& registry) {
  registry.Register<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, const io::Reader& r) {
    ReadCommon(c, r);
    float radius = c.radius(), height = c.height();
    Direction direction = c.direction();
    ReadPositive(r, "radius", radius);
    ReadPositive(r, "height", height);
    if (r.Has("direction")) {
      const io::Reader field = r.Child("direction");
      const std::string name = field.As<std::string>();
      if (name.size() != 1 || name[0] < 'X' || name[0] > 'Z') field.Fail("expected \"X\", \"Y\" or \"Z\"");
      // Relies on Direction listing X, Y, Z in that order from 0: 'Z' - 'X' is 2, which is
      // Direction::Z. BuildShape uses the same numbers to index the scale.
      direction = static_cast<Direction>(name[0] - 'X');
    }
    // Applied once after every field has passed its check.
    c.SetShape(radius, height, direction);
  });
}

}  // namespace engine::physics

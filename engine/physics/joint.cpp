/*
 * Lists a joint with the frame's physics world while it is enabled and reads its fields from JSON.
 * The world sets world_ and connected_; this code only reads them, and the destructor unlists a
 * joint that is still listed.
 */
#include "engine/physics/joint.h"

#include "engine/core/frame_context.h"
#include "engine/io/component_registry.h"
#include "engine/physics/field_checks.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"

namespace engine::physics {

Joint::~Joint() {
  if (world_) world_->RemoveJoint(*this);
}

bool Joint::connected() const { return connected_; }

void Joint::OnEnable() { Frame().Service<World>().AddJoint(*this); }

void Joint::OnDisable() {
  if (world_) world_->RemoveJoint(*this);
}

void Joint::Register(io::ComponentRegistry& registry) {
  registry.Register<Joint>("Joint", [](Joint& j, const io::Reader& r) {
    r.Need("connectedBody", j.connectedBody);
    ReadFinite(r, "anchor", j.anchor);
    ReadFinite(r, "axis", j.axis);
    // Tested by length, as a near-zero axis gives no usable direction.
    if (r.Has("axis") && glm::length(j.axis) < 1e-6f) r.Child("axis").Fail("must not be zero");
    ReadInRange(r, "swingLimit", 0, 180, j.swingLimit);
    ReadInRange(r, "twistLimit", 0, 180, j.twistLimit);
  });
}

}  // namespace engine::physics

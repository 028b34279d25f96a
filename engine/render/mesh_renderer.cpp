/*
 * Connects a component's shape settings to the render system, which keeps a plain pointer to it
 * from OnEnable until OnDisable or destruction. When drawing, the system calls SolidSeenFrom for
 * each camera; that returns the cached WorldSolid, or for a billboard a solid built for that eye.
 */
#include "engine/render/mesh_renderer.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/render/color_io.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

// Same order as render::Shape: ReadShape casts the index, so "Sphere" at 2 becomes Shape::Sphere.
constexpr const char* kShapeNames[] = {"Box", "Plane", "Sphere", "Capsule", "Cylinder"};

void ReadShape(const io::Reader& r, render::Shape& out) {
  const std::string name = r.As<std::string>();
  for (int i = 0; i < 5; ++i)
    if (name == kShapeNames[i]) {
      out = static_cast<render::Shape>(i);
      return;
    }
  r.Fail("unknown shape '" + name + "' (Box, Plane, Sphere, Capsule or Cylinder)");
}

}  // namespace

// Covers destruction while still listed. The system nulls system_ when it dies first, so either
// may go before the other.
MeshRenderer::~MeshRenderer() {
  if (system_) system_->Remove(*this);
}

void MeshRenderer::OnEnable() {
  system_ = &Frame().Service<render::RenderSystem>();
  system_->Add(*this);
}

void MeshRenderer::OnDisable() {
  if (system_) system_->Remove(*this);
  system_ = nullptr;
}

// Applied right to left: size, then rotation, then offset. Unrotated, size (2, 1, 1) and offset
// (0, 1, 0) take the corner (0.5, 0.5, 0.5) to (1, 1.5, 0.5).
glm::mat4 MeshRenderer::OffsetMatrix() const {
  return glm::scale(glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(rotation), size);
}

const render::Solid& MeshRenderer::WorldSolid() const {
  const Transform& t = transform();
  const uint32_t version = t.worldVersion();
  // The fields are public and can change without notice, so they are compared with the values the
  // matrix was made from.
  if (version != madeVersion_ || offset != madeOffset_ || rotation != madeRotation_ || size != madeSize_) {
    solid_.model = t.localToWorld() * OffsetMatrix();
    madeVersion_ = version;
    madeOffset_ = offset;
    madeRotation_ = rotation;
    madeSize_ = size;
  }
  // Copied at every call, outside the check above, so a new colour or shape shows without a new
  // matrix.
  solid_.shape = shape;
  solid_.color = color;
  solid_.unlit = unlit;
  return solid_;
}

render::Solid MeshRenderer::SolidSeenFrom(const Transform& eye) const {
  if (!billboard) return WorldSolid();
  // Cameras look down +Z; the shape's +Y is turned back along -Z, toward the eye.
  static const glm::quat kFaceBack = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
  const Transform& t = transform();
  // Depends on the eye, so it is made anew for each camera and leaves the cache alone.
  const glm::mat4 pose =
      glm::scale(glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(eye.rotation() * kFaceBack),
                 t.lossyScale());
  return {shape, pose * OffsetMatrix(), color, unlit};
}

void MeshRenderer::Register(io::ComponentRegistry& registry) {
  registry.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& m, const io::Reader& r) {
    if (r.Has("shape")) ReadShape(r.Child("shape"), m.shape);
    r.Get("color", m.color);
    r.Get("offset", m.offset);
    r.Get("rotation", m.rotation);
    r.Get("size", m.size);
    r.Get("unlit", m.unlit);
    r.Get("billboard", m.billboard);
  });
}

}  // namespace engine

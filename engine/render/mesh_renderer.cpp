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

glm::mat4 MeshRenderer::OffsetMatrix() const {
  return glm::scale(glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(rotation), size);
}

render::Solid MeshRenderer::WorldSolid() const {
  return {shape, transform().localToWorld() * OffsetMatrix(), color};
}

void MeshRenderer::Register(io::ComponentRegistry& registry) {
  registry.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& m, const io::Reader& r) {
    if (r.Has("shape")) ReadShape(r.Child("shape"), m.shape);
    r.Get("color", m.color);
    r.Get("offset", m.offset);
    r.Get("rotation", m.rotation);
    r.Get("size", m.size);
  });
}

}  // namespace engine

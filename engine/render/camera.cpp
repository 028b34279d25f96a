/*
 * Turns a camera's transform and lens fields into the matrices the renderer draws with, and
 * converts between screen pixels and world space through the same matrices. ViewFor is the base:
 * the conversions that take a screen size build a view with it, and the overloads without one pass
 * in the running renderer's size. OnEnable lists the camera with the render system, and system_
 * stays set until OnDisable takes it off again.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/render/color_io.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

glm::ivec2 RunningScreen() { return Frame().Service<render::RenderSystem>().renderer().screenSize(); }

}  // namespace

Camera::~Camera() {
  // Covers a camera destroyed while still listed; after OnDisable the pointer is null and nothing
  // happens.
  if (system_) system_->Remove(*this);
}

void Camera::OnEnable() {
  system_ = &Frame().Service<render::RenderSystem>();
  system_->Add(*this);
}

void Camera::OnDisable() {
  if (system_) system_->Remove(*this);
  system_ = nullptr;
}

render::View Camera::ViewFor(glm::ivec2 screenSize) const {
  render::View v;
  const Transform& t = transform();
  v.eye = t.position();
  // Our cameras look down +Z; GL's look down -Z, so the flip comes after the inverse pose.
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), v.eye) * glm::mat4_cast(t.rotation());
  // A point 5 m ahead has z = +5 after the inverse pose and -5 after the flip, which GL's
  // projection takes as in front.
  v.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
  // At least one pixel each way, so the aspect ratio below never divides by zero.
  const glm::ivec2 size = glm::max(screenSize, glm::ivec2(1));
  const float nearPlane = std::max(nearClip, 1e-4f);
  // Keeps far beyond near, or the projection's depth terms would divide by zero: near 0.3 with far
  // 0 gives 0.3003.
  const float farPlane = std::max(farClip, nearPlane * 1.001f);
  v.projection =
      glm::perspective(glm::radians(std::clamp(fieldOfView, 0.1f, 179.0f)),
                       static_cast<float>(size.x) / static_cast<float>(size.y), nearPlane, farPlane);
  v.viewport = {0, 0, size.x, size.y};
  v.clear = clearColor;
  return v;
}

Ray Camera::ScreenPointToRay(glm::vec2 p, glm::ivec2 screenSize) const {
  const render::View v = ViewFor(screenSize);
  const glm::vec2 size(v.viewport.z, v.viewport.w);
  // On an 800x600 screen, pixel (400, 300) maps to (0, 0) and pixel (0, 0) to (-1, 1); y flips
  // because pixels count downward.
  const glm::vec2 ndc(2 * p.x / size.x - 1, 1 - 2 * p.y / size.y);
  const glm::mat4 inverse = glm::inverse(v.projection * v.view);
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1), farPoint = inverse * glm::vec4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  // The ray starts on the near plane, not at the eye.
  return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screenSize) const {
  const render::View v = ViewFor(screenSize);
  const glm::vec4 clip = v.projection * v.view * glm::vec4(world, 1);
  const float distance = glm::dot(world - v.eye, transform().forward());
  // A point level with the eye has w near 0, and the substitute keeps the division finite. Behind
  // the camera w is negative, so x and y come out mirrored: check the sign of z before using them.
  const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
  const glm::vec2 ndc(clip.x / w, clip.y / w);
  return {(ndc.x + 1) * 0.5f * static_cast<float>(v.viewport.z),
          (1 - ndc.y) * 0.5f * static_cast<float>(v.viewport.w), distance};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewportPoint) const {
  const glm::ivec2 screen = RunningScreen();
  return ScreenPointToRay(viewportPoint * glm::vec2(screen), screen);
}

glm::ivec2 Camera::screenSize() const { return RunningScreen(); }

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  return ScreenPointToRay(screenPoint, RunningScreen());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return WorldToScreenPoint(world, RunningScreen());
}

bool Camera::Render(const Color& background, std::vector<uint8_t>& rgba, int& width, int& height) const {
  return Frame().Service<render::RenderSystem>().RenderCamera(*this, background, rgba, width, height);
}

void Camera::Register(io::ComponentRegistry& registry) {
  registry.Register<Camera>("Camera", [](Camera& c, const io::Reader& r) {
    r.Get("fieldOfView", c.fieldOfView);
    r.Get("near", c.nearClip);
    r.Get("far", c.farClip);
    // Without the key the current mask stays; an empty list gives 0, a camera that sees no layer.
    if (r.Has("cullingMask")) {
      const io::Reader list = r.Child("cullingMask");
      if (!list.IsArray()) list.Fail("expected a list of layer names");
      uint32_t mask = 0;
      for (size_t i = 0; i < list.size(); ++i) {
        const std::string name = list.At(i).As<std::string>();
        const int layer = Frame().layers.NameToLayer(name);
        if (layer < 0) list.At(i).Fail("unknown layer '" + name + "'");
        mask |= 1u << layer;
      }
      c.cullingMask = mask;
    }
    r.Get("depth", c.depth);
    r.Get("clearColor", c.clearColor);
  });
}

}  // namespace engine

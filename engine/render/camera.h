#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/ray.h"
#include "engine/render/renderer.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

namespace render {
class RenderSystem;
}

// A perspective eye at its object's transform, looking along the transform's forward (+Z) with its up
// (+Y) up the screen and its right (+X) to the right. Every enabled camera draws each frame, lowest depth
// first, over the whole window; the first one paints the sky, later ones draw over it. Screen points are
// pixels with the origin at the top-left.
class Camera : public Component {
 public:
  float fieldOfView = 60;                    // vertical, in degrees
  float nearClip = 0.3f;                     // metres
  float farClip = 1000;                      // metres
  uint32_t cullingMask = ~0u;                // bit n set: objects on layer n are drawn
  float depth = 0;                           // draw order among cameras
  Color clearColor{0.53f, 0.70f, 0.86f, 1};  // the sky at its highest; the horizon is paler

  ~Camera() override;

  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  render::View ViewFor(glm::ivec2 screenSize) const;
  Ray ScreenPointToRay(glm::vec2 screenPoint, glm::ivec2 screenSize) const;
  // `z` is the distance in front of the camera along its forward; negative behind it.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screenSize) const;
  // (0, 0) is the top-left of the view, (1, 1) its bottom-right.
  Ray ViewportPointToRay(glm::vec2 viewportPoint) const;
  // The same on the running renderer's screen.
  Ray ScreenPointToRay(glm::vec2 screenPoint) const;
  // The running renderer's screen, in pixels.
  glm::ivec2 screenSize() const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Draws what this camera sees, now and alone, over a flat `background` into an image of the running
  // renderer's screen size: RGBA8 rows top-down, the alpha as drawn. False without pixels (headless).
  bool Render(const Color& background, std::vector<uint8_t>& rgba, int& width, int& height) const;

  // "Camera": {"fieldOfView": 60, "near": 0.3, "far": 1000, "cullingMask": ["Default", "Player"],
  //            "depth": 0, "clearColor": [r, g, b, a]}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class render::RenderSystem;
  render::RenderSystem* system_ = nullptr;  // set while listed with it
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/renderer.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

namespace render {
class RenderSystem;
}

// Draws one unit shape in one colour at its transform, moved, turned and sized by its own offset (so one
// object can carry a box that is not its pivot). Drawn by every camera whose mask has the object's layer.
// The world matrix is kept between frames and made again only when the transform's world pose or the
// offset changes, so a mesh that stands still costs no matrix work.
class MeshRenderer : public Component {
 public:
  render::Shape shape = render::Shape::Box;
  Color color;
  glm::vec3 offset{0.0f};                      // local to the transform
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // local to the transform
  glm::vec3 size{1.0f};                        // of the unit shape, before the transform's scale
  bool unlit = false;                          // its own colour whatever the light (flashes, tracers)
  // Turned to face each camera that draws it: its +Y toward the eye and +Z up the screen, so a Plane
  // shows flat to the view. The transform's rotation is ignored; its position and scale are kept.
  bool billboard = false;

  ~MeshRenderer() override;

  glm::mat4 OffsetMatrix() const;
  // As it is drawn now: the transform's world matrix times the offset.
  const render::Solid& WorldSolid() const;
  // As the camera at `eye` draws it: WorldSolid, or for a billboard turned to face the eye.
  render::Solid SolidSeenFrom(const Transform& eye) const;

  // "MeshRenderer": {"shape": "Box" | "Plane" | "Sphere" | "Capsule" | "Cylinder",
  //                  "color": [r, g, b, a] | "#rrggbb", "offset": [x, y, z], "rotation": ..., "size": [x, y,
  //                  z], "unlit": false, "billboard": false}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class render::RenderSystem;
  render::RenderSystem* system_ = nullptr;  // set while listed with it

  // What the cached matrix was made from.
  mutable render::Solid solid_;
  mutable glm::vec3 madeOffset_{0.0f}, madeSize_{1.0f};
  mutable glm::quat madeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable uint32_t madeVersion_ = 0;  // 0: never made (a transform's version starts at 1)
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/hooks.h"
#include "engine/render/null_renderer.h"
#include "engine/render/renderer.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace engine::render {

// Drawing for one frame context (engine::Frame().Service<RenderSystem>()). In the Render phase of every
// frame: Begin, each enabled camera by depth (ties in the order they were enabled) draws the mesh
// renderers its mask sees, then the overlays by order (ties in the order added), then End.
// The renderer is borrowed from the app; until one is set, a built-in NullRenderer draws.
class RenderSystem {
 public:
  RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;
  ~RenderSystem();

  // Null goes back to the built-in null renderer. The renderer must outlive its use here.
  void SetRenderer(Renderer* renderer) { renderer_ = renderer ? renderer : &null_; }
  Renderer& renderer() const { return *renderer_; }

  using OverlayId = uint64_t;
  // Drawn after every camera, lowest order first. Adding or removing while overlays draw is safe; one
  // added then draws from the next frame.
  OverlayId AddOverlay(int order, std::function<void(Renderer&)> draw);
  void RemoveOverlay(OverlayId id);

  const std::vector<Camera*>& cameras() const { return cameras_; }
  size_t meshCount() const { return meshes_.size(); }

  // One frame; the Render phase calls it.
  void Draw();

  // Draws `camera` alone, enabled or not, over a flat `background` into an image of the screen's size and
  // reads it back (Renderer::RenderView). False without pixels (the null renderer). Not while drawing.
  bool RenderCamera(const Camera& camera, const Color& background, std::vector<uint8_t>& rgba, int& width,
                    int& height);

 private:
  friend class engine::Camera;
  friend class engine::MeshRenderer;
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(MeshRenderer& mesh);
  void Remove(MeshRenderer& mesh);

  struct Overlay {
    OverlayId id;
    int order;
    std::function<void(Renderer&)> draw;  // empty once removed while drawing
  };
  void Insert(Overlay overlay);
  void CollectSolids(const Camera& camera);  // into solids_

  NullRenderer null_;
  Renderer* renderer_ = &null_;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshes_;
  std::vector<Solid> solids_;  // reused every camera, every frame
  std::vector<Overlay> overlays_;
  std::vector<Overlay> added_;  // while drawing
  OverlayId nextOverlay_ = 1;
  bool drawing_ = false;
  bool removedWhileDrawing_ = false;
  Hooks* hooks_;
  Hooks::Id hook_ = 0;
};

}  // namespace engine::render

/*
 * Keeps the lists of cameras, meshes and overlays and turns them into one frame when the Render
 * hook fires. Cameras and mesh renderers list themselves here and are not owned; both sides clear
 * their pointers, so either can be destroyed first. For each camera CollectSolids refills the
 * shared solids_, which goes to the renderer at once. While overlays run, drawing_ is set and
 * changes to their list are put off until the loop ends.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cassert>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine::render {

RenderSystem::RenderSystem() : hooks_(&Frame().hooks) {
  cameras_.reserve(4);
  meshes_.reserve(256);
  solids_.reserve(256);
  overlays_.reserve(8);
  hook_ = hooks_->Add(Phase::Render, [this] { Draw(); });
}

RenderSystem::~RenderSystem() {
  // Goes first, since the hook's callback captures `this`.
  hooks_->Remove(hook_);
  // Components still listed (an object outside every scene) must not reach back into a dead system.
  for (Camera* c : cameras_) c->system_ = nullptr;
  for (MeshRenderer* m : meshes_) m->system_ = nullptr;
}

void RenderSystem::Add(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

// Keeps the order of the others, unlike the mesh version, because cameras of equal depth draw in
// list order.
void RenderSystem::Remove(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::Add(MeshRenderer& mesh) {
  if (std::find(meshes_.begin(), meshes_.end(), &mesh) == meshes_.end()) meshes_.push_back(&mesh);
}

void RenderSystem::Remove(MeshRenderer& mesh) {
  auto it = std::find(meshes_.begin(), meshes_.end(), &mesh);
  if (it == meshes_.end()) return;
  *it = meshes_.back();  // the depth buffer sorts opaque solids, so their order does not matter
  meshes_.pop_back();
}

void RenderSystem::Insert(Overlay overlay) {
  // Finds the place after all equal orders: a new 5 among 0, 5, 5, 9 goes in just before the 9.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), overlay.order,
                             [](int order, const Overlay& o) { return order < o.order; });
  overlays_.insert(at, std::move(overlay));
}

RenderSystem::OverlayId RenderSystem::AddOverlay(int order, std::function<void(Renderer&)> draw) {
  const OverlayId id = nextOverlay_++;
  // Inserting now could move the overlay that is running, so new ones wait in added_.
  if (drawing_)
    added_.push_back({id, order, std::move(draw)});
  else
    Insert({id, order, std::move(draw)});
  return id;
}

void RenderSystem::RemoveOverlay(OverlayId id) {
  // One added and removed during the same drawing pass is still here, not in overlays_.
  std::erase_if(added_, [id](const Overlay& o) { return o.id == id; });
  for (auto it = overlays_.begin(); it != overlays_.end(); ++it) {
    if (it->id != id) continue;
    if (drawing_) {
      // Erasing would shift later overlays under Draw's index and skip one. An empty `draw` is
      // passed over, and Draw erases it after the loop.
      it->draw = nullptr;
      removedWhileDrawing_ = true;
    } else {
      overlays_.erase(it);
    }
    return;
  }
}

// The result holds only until the next call, from Draw or RenderCamera.
void RenderSystem::CollectSolids(const Camera& camera) {
  solids_.clear();
  for (const MeshRenderer* m : meshes_)
    if (camera.Sees(m->object().layer())) solids_.push_back(m->SolidSeenFrom(camera.transform()));
}

bool RenderSystem::RenderCamera(const Camera& camera, const Color& background, std::vector<uint8_t>& rgba,
                                int& width, int& height) {
  assert(!drawing_ && "a camera is rendered alone between frames");
  CollectSolids(camera);
  return renderer_->RenderView(camera.ViewFor(renderer_->screenSize()), solids_, background, rgba, width,
                               height);
}

void RenderSystem::Draw() {
  Renderer& r = *renderer_;
  const glm::ivec2 screen = r.screenSize();
  r.Begin();
  // Insertion sort: stable, in place, and the list is short and nearly always sorted already.
  for (size_t i = 1; i < cameras_.size(); ++i) {
    Camera* c = cameras_[i];
    size_t j = i;
    // The strict comparison leaves equal depths in place: depths 0, 2, 1 become 0, 1, 2, while two
    // at 1 keep their order.
    for (; j > 0 && cameras_[j - 1]->depth > c->depth; --j) cameras_[j] = cameras_[j - 1];
    cameras_[j] = c;
  }
  bool first = true;
  for (const Camera* camera : cameras_) {
    View view = camera->ViewFor(screen);
    // Only the first camera clears, so later ones draw over its picture.
    view.clearColor = first;
    first = false;
    CollectSolids(*camera);
    r.Draw3D(view, solids_);
  }

  drawing_ = true;
  for (size_t i = 0; i < overlays_.size(); ++i)
    if (overlays_[i].draw) overlays_[i].draw(r);
  drawing_ = false;
  // Emptied overlays go before the waiting ones are sorted in; those missed this frame's loop and
  // first draw in the next.
  if (removedWhileDrawing_) {
    std::erase_if(overlays_, [](const Overlay& o) { return !o.draw; });
    removedWhileDrawing_ = false;
  }
  for (Overlay& o : added_) Insert(std::move(o));
  added_.clear();
  r.End();
}

}  // namespace engine::render

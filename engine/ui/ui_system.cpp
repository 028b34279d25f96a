#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

UiSystem::UiSystem() {
  if (!HasFrame()) return;
  // The pointer first, so its latch runs before this hook in the Input phase.
  input::Pointer& pointer = Frame().Service<input::InputSystem>().pointer();
  hooks_ = &Frame().hooks;
  hook_ = hooks_->Add(Phase::Input, [this, &pointer] { events_.Process(pointer, *this); });
  // Never removed: both services live as long as the frame context, and nothing draws while it goes.
  Frame().Service<render::RenderSystem>().AddOverlay(kOverlayOrder, [this](render::Renderer& r) { Draw(r); });
}

UiSystem::~UiSystem() {
  if (hooks_) hooks_->Remove(hook_);
}

void UiSystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
  laidOutVersion_ = UINT64_MAX;
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  laidOutVersion_ = UINT64_MAX;
}

namespace {

// Draw order: world canvases before overlays, a farther world canvas before a nearer one.
bool DrawsBefore(const Canvas& a, const Canvas& b) {
  const bool aWorld = a.renderMode == Canvas::Mode::World, bWorld = b.renderMode == Canvas::Mode::World;
  if (aWorld != bWorld) return aWorld;
  return aWorld ? a.depth() > b.depth() : a.sortOrder < b.sortOrder;
}

}  // namespace

void UiSystem::Sort() {
  // Insertion sort: stable, in place, and the list is short and nearly always sorted already.
  for (size_t i = 1; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i];
    size_t j = i;
    for (; j > 0 && DrawsBefore(*c, *canvases_[j - 1]); --j) canvases_[j] = canvases_[j - 1];
    canvases_[j] = c;
  }
}

void UiSystem::Layout() {
  const glm::vec2 screen(screen_);
  for (Canvas* c : canvases_) c->Layout(screen);
  Sort();
  laidOutVersion_ = HasFrame() ? Frame().hierarchyVersion : 0;
  laidOutScreen_ = screen_;
  ++layouts_;
}

void UiSystem::EnsureLaidOut() {
  if (laidOutScreen_ != screen_ || !HasFrame() || laidOutVersion_ != Frame().hierarchyVersion) Layout();
}

void UiSystem::Draw(render::Renderer& renderer) {
  screen_ = renderer.screenSize();
  Layout();
  for (Canvas* c : canvases_) c->DrawLaidOut(renderer);
}

Graphic* UiSystem::Raycast(glm::vec2 point) {
  Layout();
  return RaycastLaidOut(point);
}

bool UiSystem::IsPointerOverUi(glm::vec2 point) {
  EnsureLaidOut();
  return RaycastLaidOut(point) != nullptr;
}

Graphic* UiSystem::RaycastLaidOut(glm::vec2 point) const {
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
    if (Graphic* g = (*it)->Raycast(point)) return g;
  return nullptr;
}

const Camera* FrontCamera() {
  const Camera* front = nullptr;
  for (const Camera* c : Frame().Service<render::RenderSystem>().cameras())
    if (!front || c->depth >= front->depth) front = c;
  return front;
}

bool IsPointerOverUi(glm::vec2 screenPoint) {
  return Frame().Service<UiSystem>().IsPointerOverUi(screenPoint);
}

bool IsPointerOverUi() { return IsPointerOverUi(Frame().Service<input::InputSystem>().pointer().position()); }

bool IsInsideRect(const RectTransform& rect, glm::vec2 screenPoint) {
  return rect.ComputeScreenRect().Contains(screenPoint);
}

}  // namespace engine::ui

/*
 * Lays out and draws a tree of UI elements, and finds the graphic under a point. Collect flattens
 * the hierarchy into a list with parents before children, and Layout walks it to derive each rect,
 * clip and group state from the parent's, filling nodes_ with what is to be drawn. Drawing goes
 * through nodes_ forwards and Raycast goes backwards, so the topmost graphic wins and the answer
 * is that of the last layout. Only a canvas with no other canvas above it registers with the UI
 * system.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

float Canvas::ScaleFor(glm::vec2 screen) const {
  if (!scaleWithScreenSize) return scaleFactor;
  // The logarithms below need positive ratios, so an unset reference or an empty screen falls back
  // to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blends in log space, so a screen twice as wide and half as high scales by 1 at match 0.5.
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a reference of 1920 by 1080 and a screen of 3840 by 1080, w is 1 and h is 0: match 0
  // gives 2, match 1 gives 1 and match 0.5 gives about 1.41.
  const float w = std::log2(screen.x / referenceResolution.x);
  const float h = std::log2(screen.y / referenceResolution.y);
  return std::exp2(w + (h - w) * m);
}

// Gives the canvas's rect in pixels and the pixels per canvas unit. On false, `rect` and `scale`
// are not set; `depth` is written only for a world canvas.
bool Canvas::RootRect(glm::vec2 screen, Rect& rect, float& scale, float* depth) const {
  if (renderMode == Mode::Overlay) {
    rect = {glm::vec2(0.0f), screen};
    scale = ScaleFor(screen);
    return true;
  }
  const Camera* camera = FrontCamera();
  if (!camera || screen.y <= 0) return false;
  const Transform& t = transform();
  const glm::vec3 at = camera->WorldToScreenPoint(t.position(), glm::ivec2(screen));
  // Negated so that a NaN depth is refused too, along with points behind the camera or nearer than
  // its near plane.
  if (!(at.z > camera->nearClip)) return false;
  if (depth) *depth = at.z;
  const float halfFov = glm::radians(std::clamp(camera->fieldOfView, 0.1f, 179.0f)) * 0.5f;
  // At depth z the view is 2 * z * tan(halfFov) metres high and fills the screen's height: with
  // 1000 pixels, a field of 90 degrees and z of 5, that is 10 metres and 100 pixels per metre.
  const float pixelsPerMetre = screen.y / (2 * at.z * std::tan(halfFov));
  // Only x of the world scale counts, for both axes, and a mirrored canvas keeps a positive scale.
  scale = std::abs(t.lossyScale().x) * pixelsPerMetre;
  const RectTransform* rt = object().GetComponent<RectTransform>();
  const glm::vec2 size = (rt ? rt->sizeDelta : glm::vec2(0.0f)) * scale;
  const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
  // The projected position is where the pivot lands: 200 pixels wide with a pivot of 0.5 at x =
  // 300 runs from 200 to 400.
  rect.min = glm::vec2(at) - size * pivot;
  rect.max = rect.min + size;
  return true;
}

bool Canvas::isRoot() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->object().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() {
  if (!isRoot()) return;
  Frame().Service<UiSystem>().Register(*this);
  // Remembered because the parents may have changed by the time of OnDisable, when asking isRoot
  // again could leave the canvas registered.
  registered_ = true;
}

void Canvas::OnDisable() {
  if (!registered_) return;
  Frame().Service<UiSystem>().Unregister(*this);
  registered_ = false;
}

void Canvas::Collect(Transform& t, int parent, bool root) {
  Object& o = t.object();
  // An inactive object takes its whole subtree out of the list.
  if (!o.activeInHierarchy()) return;
  // An object without a RectTransform adds no element, and its children are placed against the
  // nearest ancestor that has one.
  int self = parent;
  if (RectTransform* rt = o.GetComponent<RectTransform>()) {
    elements_.push_back({rt, rt->parts(), parent, root});
    self = static_cast<int>(elements_.size()) - 1;
  }
  for (Transform* child : t.children()) Collect(*child, self, false);
}

void Canvas::Layout(glm::vec2 screen) {
  // The list is rebuilt only when the hierarchy version differs; enabled flags, group values and
  // rects are read anew below on every layout.
  if (const uint64_t version = Frame().hierarchyVersion; builtFor_ != version) {
    elements_.clear();
    Collect(transform(), -1, true);
    placed_.resize(elements_.size());
    builtFor_ = version;
  }
  nodes_.clear();
  Rect root;
  // nodes_ is already empty here, so a canvas without a usable camera view draws nothing and
  // cannot be hit.
  if (!RootRect(screen, root, scale_, &depth_)) return;
  Cascade top;
  top.clip = {glm::vec2(0.0f), screen};
  // In a world canvas Raycast can only hit graphics at or below a group that ignores its parents
  // and blocks raycasts itself.
  top.blocksRaycasts = renderMode == Mode::Overlay;
  for (size_t i = 0; i < elements_.size(); ++i) {
    const Element& e = elements_[i];
    const Rect& parent = e.parent < 0 ? root : placed_[static_cast<size_t>(e.parent)].rect;
    Cascade c = e.parent < 0 ? top : placed_[static_cast<size_t>(e.parent)].cascade;
    const Rect r = e.root ? parent : e.rect->Place(parent, scale_);
    e.rect->rect_ = r;
    e.rect->scale_ = scale_;
    // Applied before the node is made, so a group also acts on its own element. Nested alphas of
    // 0.5 and 0.5 give 0.25, unless the inner group ignores its parents.
    if (CanvasGroup* g = e.parts.group; g && g->enabled()) {
      if (g->ignoreParentGroups) {
        c.alpha = g->alpha;
        c.interactable = g->interactable;
        c.blocksRaycasts = g->blocksRaycasts;
      } else {
        c.alpha *= g->alpha;
        c.interactable = c.interactable && g->interactable;
        c.blocksRaycasts = c.blocksRaycasts && g->blocksRaycasts;
      }
    }
    if (Selectable* s = e.parts.selectable) s->Refresh(c.interactable);
    if (Graphic* g = e.parts.graphic; g && g->enabled())
      nodes_.push_back({g, DrawState{r, c.clip, c.alpha, scale_}, c.blocksRaycasts});
    // Comes after the node is made, so a mask clips the elements below it but not its own graphic.
    if (RectMask* m = e.parts.mask; m && m->enabled()) c.clip = Intersect(c.clip, r);
    placed_[i] = {r, c};
  }
}

void Canvas::Draw(render::Renderer& renderer) {
  Layout(glm::vec2(renderer.screenSize()));
  DrawLaidOut(renderer);
}

void Canvas::DrawLaidOut(render::Renderer& renderer) {
  for (const Node& n : nodes_) n.graphic->Draw(renderer, n.state);
}

Graphic* Canvas::Raycast(glm::vec2 point) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    // A graphic skipped here lets the point through to whatever lies beneath it.
    if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
    if (it->state.rect.Contains(point) && it->state.clip.Contains(point)) return it->graphic;
  }
  return nullptr;
}

void Canvas::Register(io::ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas", [](Canvas& c, const io::Reader& r) {
    r.Get("referenceResolution", c.referenceResolution);
    r.Get("matchWidthOrHeight", c.matchWidthOrHeight);
    r.Get("scaleWithScreenSize", c.scaleWithScreenSize);
    r.Get("scaleFactor", c.scaleFactor);
    r.Get("sortOrder", c.sortOrder);
    if (r.Has("renderMode")) {
      const std::string mode = r.Child("renderMode").As<std::string>();
      if (mode == "Overlay")
        c.renderMode = Mode::Overlay;
      else if (mode == "World")
        c.renderMode = Mode::World;
      else
        r.Child("renderMode").Fail("expected Overlay or World");
    }
  });
}

}  // namespace engine::ui

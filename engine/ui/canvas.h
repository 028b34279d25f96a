#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::render {
class Renderer;
}

namespace engine::ui {

class RectTransform;

// The root of a UI tree. An overlay canvas covers the screen: its own rectangle is the whole screen, and
// layout authored at a reference resolution is scaled to the screen: the scale follows the width
// (match 0), the height (match 1) or a blend of the two. A world canvas hangs in the 3D scene at its
// object's position, as the front camera (the enabled one of highest depth) sees it: its rectangle is its
// RectTransform's size about its pivot there, in canvas units of the object's world scale in metres, so
// it shrinks with distance; behind the camera it is not drawn. World canvases are decoration: they draw
// after the 3D view and below every overlay canvas, the farthest first, and never catch the pointer.
// Overlay canvases draw by sort order, lowest first; in a canvas parents draw before children and
// children in order, so the last drawn is the front-most.
// The canvas keeps its active elements as a flat list, parents first, made again only when the hierarchy
// changes (FrameContext::hierarchyVersion): a layout walks that list and reaches every element's rect and
// parts directly.
class Canvas final : public Component {
 public:
  enum class Mode : uint8_t { Overlay, World };
  Mode renderMode = Mode::Overlay;
  glm::vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  bool scaleWithScreenSize = true;  // false: a constant `scaleFactor`
  float scaleFactor = 1;
  int sortOrder = 0;

  float ScaleFor(glm::vec2 screen) const;
  // The canvas's own rectangle and scale on a screen of this size, as of now, and for a world canvas its
  // distance in front of the camera; false when it is not drawn (a world canvas behind the camera, or
  // with no camera at all).
  bool RootRect(glm::vec2 screen, Rect& rect, float& scale, float* depth = nullptr) const;
  // A canvas inside another canvas is drawn as part of the outer one.
  bool isRoot() const;

  // Places every active element for the screen size and collects what to draw.
  void Layout(glm::vec2 screen);
  // Lays out for the renderer's screen and draws.
  void Draw(render::Renderer& renderer);
  // Draws what the last layout collected.
  void DrawLaidOut(render::Renderer& renderer);
  // The front-most raycast target at the point, from the last layout; null when none.
  Graphic* Raycast(glm::vec2 point) const;
  float scale() const { return scale_; }
  // A world canvas's distance in front of the camera at the last layout.
  float depth() const { return depth_; }

  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Cascade {
    Rect clip;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  struct Node {
    Graphic* graphic;
    DrawState state;
    bool blocksRaycasts;
  };
  // One active RectTransform under the canvas, after its parent element.
  struct Element {
    RectTransform* rect;
    UiParts parts;
    int parent;  // the element whose rectangle holds this one; -1 for the screen
    bool root;   // the canvas's own: the whole screen
  };
  struct Placed {
    Rect rect;
    Cascade cascade;  // as handed to the children (its own group and mask applied)
  };
  void Collect(Transform& t, int parent, bool root);

  std::vector<Element> elements_;
  std::vector<Placed> placed_;  // by element, this layout's
  uint64_t builtFor_ = UINT64_MAX;
  std::vector<Node> nodes_;  // in draw order; rebuilt by every layout, so valid until the scene changes
  float scale_ = 1;
  float depth_ = 0;
  bool registered_ = false;
};

}  // namespace engine::ui

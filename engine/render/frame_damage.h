#pragma once
#include <array>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace engine::render {

// A rectangle of pixels, top-down like a view's viewport: [min, max).
struct PixelRect {
  glm::ivec2 min{0, 0}, max{0, 0};

  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  PixelRect Intersect(const PixelRect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
};

// A view's viewport as drawn in a frame of `frameSize` (an unset viewport is the whole frame).
PixelRect ViewportOf(const View& view, glm::ivec2 frameSize);

// The box a unit shape's mesh fits in.
struct ShapeBox {
  glm::vec3 min{0.0f}, max{0.0f};
};
using ShapeBoxes = std::array<ShapeBox, 5>;  // by Shape

// The pixels of a frame that differ from the last one, kept as a few rectangles: redrawing just those (the
// rest of the picture kept) gives the same picture as drawing everything, since each pixel depends only
// on what covers it. Starts as nothing changed; `All` when the whole frame must be drawn.
class FrameDamage {
 public:
  static constexpr size_t kMaxRects = 4;  // more are merged: each costs a pass over the frame's draws

  explicit FrameDamage(glm::ivec2 frameSize) : frame_{{0, 0}, frameSize} {}

  void All();
  void Add(const PixelRect& r);
  // Both frames' pixels that a solid (its old and its new pose, say) may touch in a view: the
  // projected corners of the part of its box in front of the near plane, widened by a pixel or two for
  // rasterising.
  void AddSolid(const View& view, const Solid& solid, const ShapeBoxes& boxes);
  // What the view's solids changed since the last frame's list; a list of another length is drawn whole.
  void AddSolids(const View& view, std::span<const Solid> before, std::span<const Solid> now,
                 const ShapeBoxes& boxes);

  bool all() const { return count_ == 1 && rects_[0].min == frame_.min && rects_[0].max == frame_.max; }
  bool none() const { return count_ == 0; }
  std::span<const PixelRect> rects() const { return {rects_.data(), count_}; }

 private:
  void Merge(size_t into, size_t from);

  PixelRect frame_;
  std::array<PixelRect, kMaxRects + 1> rects_{};  // one over while adding
  size_t count_ = 0;
};

// The pixels a solid may touch in a view; empty when it lies wholly behind the near plane.
PixelRect SolidFootprint(const View& view, glm::ivec2 frameSize, const Solid& solid, const ShapeBoxes& boxes);

// True when two views or two solids would draw the same pixels.
bool SameView(const View& a, const View& b);
bool SameSolid(const Solid& a, const Solid& b);

}  // namespace engine::render

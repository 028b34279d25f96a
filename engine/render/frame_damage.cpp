#include "engine/render/frame_damage.h"

#include <cmath>

namespace engine::render {

namespace {

constexpr int kMargin = 2;  // pixels beyond the projected box: rasterising rounds to pixel centres

bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

long Area(const PixelRect& r) { return static_cast<long>(r.max.x - r.min.x) * (r.max.y - r.min.y); }

}  // namespace

PixelRect ViewportOf(const View& view, glm::ivec2 frameSize) {
  const glm::ivec4 vp = view.viewport;
  if (vp.z <= 0 || vp.w <= 0) return {{0, 0}, frameSize};
  return PixelRect{{vp.x, vp.y}, {vp.x + vp.z, vp.y + vp.w}}.Intersect({{0, 0}, frameSize});
}

void FrameDamage::All() {
  rects_[0] = frame_;
  count_ = 1;
}

void FrameDamage::Merge(size_t into, size_t from) {
  rects_[into] = Union(rects_[into], rects_[from]);
  rects_[from] = rects_[--count_];
}

void FrameDamage::Add(const PixelRect& r) {
  const PixelRect clipped = r.Intersect(frame_);
  if (clipped.empty() || all()) return;
  rects_[count_++] = clipped;
  // Overlapping or touching rectangles become one, and so do the pair that grows least when the list is
  // over its length: the rectangles never share a pixel, so no pixel is drawn twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < count_ && !merged; ++i)
      for (size_t j = i + 1; j < count_ && !merged; ++j)
        if (Touch(rects_[i], rects_[j])) {
          Merge(i, j);
          merged = true;
        }
    if (!merged && count_ > kMaxRects) {
      size_t bestI = 0, bestJ = 1;
      long bestGrowth = -1;
      for (size_t i = 0; i < count_; ++i)
        for (size_t j = i + 1; j < count_; ++j) {
          const long growth = Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
          if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
        }
      Merge(bestI, bestJ);
      merged = true;
    }
  }
}

PixelRect SolidFootprint(const View& view, glm::ivec2 frameSize, const Solid& solid,
                         const ShapeBoxes& boxes) {
  const PixelRect viewport = ViewportOf(view, frameSize);
  const auto shape = static_cast<size_t>(solid.shape);
  if (shape >= boxes.size()) return {};  // not drawn either
  const ShapeBox& box = boxes[shape];
  const glm::mat4 toClip = view.projection * view.view * solid.model;
  std::array<glm::vec4, 8> corners;
  for (int c = 0; c < 8; ++c)
    corners[c] = toClip * glm::vec4(c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y,
                                    c & 4 ? box.max.z : box.min.z, 1.0f);
  // What GL can show of the box lies in front of the near plane (z ≥ -w): the corners there and where
  // the edges cross it. Their pictures bound the picture of that part, which is convex.
  glm::vec2 low(INFINITY), high(-INFINITY);
  bool any = false;
  const auto add = [&](const glm::vec4& p) {
    if (!(p.w > 1e-6f)) {
      low = glm::vec2(-2.0f);
      high = glm::vec2(2.0f);
    } else {
      const glm::vec2 ndc = glm::vec2(p) / p.w;
      low = glm::min(low, ndc);
      high = glm::max(high, ndc);
    }
    any = true;
  };
  const auto inFront = [](const glm::vec4& p) { return p.z + p.w; };
  for (int c = 0; c < 8; ++c) {
    const float dc = inFront(corners[c]);
    if (dc >= 0) add(corners[c]);
    for (int bit = 1; bit < 8; bit <<= 1) {
      if (c & bit) continue;
      const float dn = inFront(corners[c | bit]);
      if ((dc < 0) != (dn < 0)) add(glm::mix(corners[c], corners[c | bit], dc / (dc - dn)));
    }
  }
  if (!any) return {};
  // Far beyond the viewport the pixels would not fit an int; the viewport clips them anyway.
  low = glm::clamp(low, glm::vec2(-2.0f), glm::vec2(2.0f));
  high = glm::clamp(high, glm::vec2(-2.0f), glm::vec2(2.0f));
  const glm::vec2 origin(viewport.min), size(viewport.max - viewport.min);
  // Normalised y grows upward; the rectangle's grows downward.
  const float left = origin.x + (low.x + 1) * 0.5f * size.x, right = origin.x + (high.x + 1) * 0.5f * size.x;
  const float top = origin.y + (1 - high.y) * 0.5f * size.y, bottom = origin.y + (1 - low.y) * 0.5f * size.y;
  const PixelRect r{
      {static_cast<int>(std::floor(left)) - kMargin, static_cast<int>(std::floor(top)) - kMargin},
      {static_cast<int>(std::ceil(right)) + kMargin, static_cast<int>(std::ceil(bottom)) + kMargin}};
  return r.Intersect(viewport);
}

void FrameDamage::AddSolid(const View& view, const Solid& solid, const ShapeBoxes& boxes) {
  Add(SolidFootprint(view, frame_.max, solid, boxes));
}

void FrameDamage::AddSolids(const View& view, std::span<const Solid> before, std::span<const Solid> now,
                            const ShapeBoxes& boxes) {
  if (before.size() != now.size()) {
    Add(ViewportOf(view, frame_.max));
    return;
  }
  for (size_t i = 0; i < now.size() && !all(); ++i) {
    if (SameSolid(before[i], now[i])) continue;
    AddSolid(view, before[i], boxes);
    AddSolid(view, now[i], boxes);
  }
}

bool SameView(const View& a, const View& b) {
  return a.view == b.view && a.projection == b.projection && a.eye == b.eye && a.viewport == b.viewport &&
         a.clear == b.clear && a.clearColor == b.clearColor;
}

bool SameSolid(const Solid& a, const Solid& b) {
  return a.shape == b.shape && a.model == b.model && a.color == b.color && a.unlit == b.unlit;
}

}  // namespace engine::render

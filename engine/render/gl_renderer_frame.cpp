// What a frame redraws: the pixels where the gathered views, solids and overlay differ from the frame the
// target holds, then those pixels drawn as a whole frame would draw them.
#include <cmath>
#include <cstring>

#include "engine/render/gl_look.h"
#include "engine/render/gl_renderer.h"

namespace engine::render {

FrameDamage GlRenderer::Damage() const {
  FrameDamage damage(frameSize_);
  const FrameRecord &now = frame_, &before = last_;
  const bool sameBatches =
      now.batches.size() == before.batches.size() &&
      std::equal(now.batches.begin(), now.batches.end(), before.batches.begin(),
                 [](const Batch& a, const Batch& b) {
                   return a.texture == b.texture && a.first == b.first && a.count == b.count;
                 });
  // New glyphs may land where old ones were when the atlas starts over.
  const bool atlasChanged = atlas_->dirtyTop() < atlas_->dirtyBottom();
  if (now.size != before.size || now.views.size() != before.views.size() ||
      now.vertices.size() != before.vertices.size() || !sameBatches || atlasChanged) {
    damage.All();
    return damage;
  }
  for (size_t v = 0; v < now.views.size() && !damage.all(); ++v) {
    const ViewRecord &a = before.views[v], &b = now.views[v];
    if (!SameView(a.view, b.view)) {
      damage.All();
      return damage;
    }
    damage.AddSolids(b.view, std::span(before.solids).subspan(a.first, a.count),
                     std::span(now.solids).subspan(b.first, b.count), shapeBoxes_);
  }
  // A quad is six vertices; the first is its top-left corner and the third its bottom-right. A pixel
  // around it for the filtering of its texture at the edge.
  const auto quad = [](const OverlayVertex* v) {
    return PixelRect{{static_cast<int>(std::floor(v[0].x)) - 1, static_cast<int>(std::floor(v[0].y)) - 1},
                     {static_cast<int>(std::ceil(v[2].x)) + 1, static_cast<int>(std::ceil(v[2].y)) + 1}};
  };
  for (size_t q = 0; q + 5 < now.vertices.size() && !damage.all(); q += 6) {
    const OverlayVertex *a = &before.vertices[q], *b = &now.vertices[q];
    if (std::memcmp(a, b, 6 * sizeof(OverlayVertex)) == 0) continue;
    damage.Add(quad(a));
    damage.Add(quad(b));
  }
  return damage;
}

void GlRenderer::DrawFrame(std::span<const PixelRect> rects) {
  UploadOverlay();
  glViewport(0, 0, frameSize_.x, frameSize_.y);
  glDepthMask(GL_TRUE);
  glClearColor(gl::Look::kNoCamera.r, gl::Look::kNoCamera.g, gl::Look::kNoCamera.b, 1);
  for (const PixelRect& clip : rects) {
    Scissor(clip);
    glClear(GL_COLOR_BUFFER_BIT);  // each 3D view clears the depth of its own rectangle
    for (const ViewRecord& v : frame_.views)
      DrawView(v.view, std::span(frame_.solids).subspan(v.first, v.count), clip);
    Scissor(clip);
    DrawOverlay();
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::render

// The backend's overlay pass: quads and text batched by texture, uploaded and drawn once at the end.
#include <algorithm>
#include <cmath>

#include "engine/render/gl_renderer.h"

namespace engine::render {

// Gathers quads and text in drawing order as six vertices a quad, then sends them to GL together.
// DrawQuad and DrawText both end in PushQuad, which only appends to the frame record.
// UploadOverlay must run before DrawOverlay, since it fills the vertex buffer and atlas texture
// the batches draw from. DrawText and MeasureText share the glyph atlas and the scratch line list,
// so each call overwrites the lines of the one before.
void GlRenderer::PushQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const Color& c, float kind,
                          GLuint texture) {
  // A new batch opens only where two different textures meet; untextured quads and glyphs join the
  // open one. Plain, texture 5, glyph, texture 7 makes two batches: the first three quads under 5,
  // then the last under 7.
  if (frame_.batches.empty() ||
      (texture && frame_.batches.back().texture && frame_.batches.back().texture != texture))
    frame_.batches.push_back({texture, frame_.vertices.size(), 0});
  Batch& b = frame_.batches.back();
  if (texture) b.texture = texture;
  const OverlayVertex tl{min.x, min.y, uv.x, uv.y, c.r, c.g, c.b, c.a, kind};
  const OverlayVertex tr{max.x, min.y, uv.z, uv.y, c.r, c.g, c.b, c.a, kind};
  const OverlayVertex bl{min.x, max.y, uv.x, uv.w, c.r, c.g, c.b, c.a, kind};
  const OverlayVertex br{max.x, max.y, uv.z, uv.w, c.r, c.g, c.b, c.a, kind};
  // Damage reads a quad's box from its first and third vertices, so this order must stay.
  frame_.vertices.insert(frame_.vertices.end(), {tl, bl, br, tl, br, tr});
  b.count += 6;
}

void GlRenderer::DrawQuad(const Quad& q) {
  if (q.color.a <= 0 || q.max.x <= q.min.x || q.max.y <= q.min.y) return;
  // Ids start at 1: id 3 reads textures_[2]. Zero or an id past the end draws a plain coloured
  // quad.
  const GLuint texture = q.texture && q.texture <= textures_.size() ? textures_[q.texture - 1] : 0;
  PushQuad(q.min, q.max, q.uv, q.color, texture ? 1.0f : 0.0f, texture);
}

void GlRenderer::DrawText(const TextRun& t) {
  if (t.text.empty() || t.color.a <= 0) return;
  const float px = t.pixelSize;
  GlyphAtlas& atlas = *atlas_;
  BreakLines(
      t.text, t.wrap ? t.boxSize.x : 0, [&](char32_t cp) { return atlas.Get(cp, px).advance; }, lines_);
  const float lineHeight = atlas.LineHeight(px);
  const float height = lineHeight * static_cast<float>(lines_.size());
  // With a box 100 wide and a line of 60, centre gives 20 and right 40. Room is negative when the
  // text is larger than its box, so centred text overhangs both sides equally.
  const auto offset = [](Align a, float room) {
    return a == Align::Left ? 0.0f : a == Align::Center ? room * 0.5f : room;
  };
  // Whole pixels keep the glyphs as crisp as SDL_ttf drew them.
  float y = std::round(t.origin.y + offset(t.verticalAlign, t.boxSize.y - height));
  for (const TextLine& line : lines_) {
    float x = std::round(t.origin.x + offset(t.align, t.boxSize.x - line.width));
    const std::string_view text(t.text);
    // DecodeUtf8 moves i past the character it reads, so the loop has no step of its own.
    for (size_t i = line.begin; i < line.end;) {
      const GlyphAtlas::Glyph& g = atlas.Get(DecodeUtf8(text, i), px);
      if (g.size.x > 0) {
        const glm::vec2 min(x + g.offset.x, y + g.offset.y);
        PushQuad(min, min + g.size, g.uv, t.color, 2.0f, 0);
      }
      x += g.advance;
    }
    y += lineHeight;
  }
}

glm::vec2 GlRenderer::MeasureText(std::string_view text, float pixelSize, float wrapWidth) const {
  if (text.empty()) return {0, 0};
  GlyphAtlas& atlas = *atlas_;
  BreakLines(
      text, wrapWidth, [&](char32_t cp) { return atlas.Get(cp, pixelSize).advance; }, lines_);
  float width = 0;
  for (const TextLine& l : lines_) width = std::max(width, l.width);
  return {width, atlas.LineHeight(pixelSize) * static_cast<float>(lines_.size())};
}

void GlRenderer::UploadOverlay() {
  // Damage tests the same dirty range, so it has to run before this clears it.
  if (atlas_->dirtyTop() < atlas_->dirtyBottom()) {
    const int n = atlas_->atlasSize(), top = atlas_->dirtyTop(), rows = atlas_->dirtyBottom() - top;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows are one byte a pixel with no padding; GL's default alignment of 4 would misread widths
    // not divisible by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, n, rows, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_->pixels().data() + static_cast<size_t>(top) * n);
    atlas_->ClearDirty();
  }
  if (frame_.vertices.empty()) return;
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  const auto bytes = static_cast<GLsizeiptr>(frame_.vertices.size() * sizeof(OverlayVertex));
  if (frame_.vertices.size() > overlayCapacity_) {
    // Sized by the vector's capacity, so a slightly larger frame later need not reallocate.
    overlayCapacity_ = frame_.vertices.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlayCapacity_ * sizeof(OverlayVertex)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, frame_.vertices.data());
  glBindVertexArray(0);
}

void GlRenderer::DrawOverlay() {
  if (frame_.vertices.empty()) return;
  glBindVertexArray(overlayVao_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(overlay_.id);
  glUniform2f(overlay_.screen, static_cast<float>(frameSize_.x), static_cast<float>(frameSize_.y));
  glUniform1i(overlay_.texture, 0);
  glUniform1i(overlay_.atlas, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Unit 0 is made active last, so the loop's binds leave the atlas on unit 1.
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& b : frame_.batches) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
  }
  glBindVertexArray(0);
}

}  // namespace engine::render

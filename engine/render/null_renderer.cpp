/*
 * Records draw calls instead of rendering them. Calls between Begin and End fill drawing_; End
 * swaps it with last_, which lastFrame exposes as spans. Both sets keep their storage, so steady
 * frames need few allocations. Textures are only checked and numbered.
 */
#include "engine/render/null_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/image_file.h"

namespace engine::render {

NullRenderer::NullRenderer() {
  for (Buffers* b : {&drawing_, &last_}) {
    b->views.reserve(4);
    b->solids.reserve(256);
    b->quads.reserve(256);
    b->texts.reserve(64);
  }
}

// The text runs stay in place and only their count drops, so entries past textCount are leftovers
// from earlier frames.
void NullRenderer::Buffers::Clear() {
  views.clear();
  solids.clear();
  quads.clear();
  textCount = 0;
}

void NullRenderer::Begin() { drawing_.Clear(); }

void NullRenderer::Draw3D(const View& view, std::span<const Solid> solids) {
  drawing_.views.push_back(view);
  drawing_.solids.insert(drawing_.solids.end(), solids.begin(), solids.end());
}

void NullRenderer::DrawQuad(const Quad& quad) { drawing_.quads.push_back(quad); }

void NullRenderer::DrawText(const TextRun& text) {
  // Reuses an old slot and its string's storage. The fields are copied one by one, so a field
  // added to TextRun needs a line here too.
  if (drawing_.textCount < drawing_.texts.size()) {
    TextRun& slot = drawing_.texts[drawing_.textCount];
    slot.text.assign(text.text);
    slot.origin = text.origin;
    slot.boxSize = text.boxSize;
    slot.pixelSize = text.pixelSize;
    slot.color = text.color;
    slot.align = text.align;
    slot.verticalAlign = text.verticalAlign;
    slot.wrap = text.wrap;
  } else {
    drawing_.texts.push_back(text);
  }
  ++drawing_.textCount;
}

glm::vec2 NullRenderer::MeasureText(std::string_view text, float pixelSize, float wrapWidth) const {
  if (text.empty()) return {0, 0};
  // At 20 px a code point advances 11 px and a line takes 24, so three lines are 72 high.
  const float advance = kAdvance * pixelSize;
  BreakLines(
      text, wrapWidth, [advance](char32_t) { return advance; }, lines_);
  float width = 0;
  for (const TextLine& l : lines_) width = std::max(width, l.width);
  return {width, kLineHeight * pixelSize * static_cast<float>(lines_.size())};
}

void NullRenderer::End() {
  // The set recorded before last comes back as drawing_ and is cleared, which is why spans from
  // lastFrame end here.
  std::swap(drawing_, last_);
  drawing_.Clear();  // drawing without a Begin still starts from nothing
  ++framesEnded_;
}

// The text span stops at textCount to hide the leftover slots.
NullRenderer::Record NullRenderer::lastFrame() const {
  return {last_.views, last_.solids, last_.quads,
          std::span<const TextRun>(last_.texts.data(), last_.textCount)};
}

TextureId NullRenderer::LoadTexture(const std::string& path) {
  const std::string& full = path;
  if (auto it = textures_.find(full); it != textures_.end()) return it->second;
  // Only the header is read, so a missing or broken sprite shows up headless as it would in a window.
  std::string error;
  if (!IsReadableImage(full, error)) {
    log::Error("cannot read the texture {}: {}", full, error);
    textures_.emplace(full, 0);  // logged once
    return 0;
  }
  // Incremented first, so ids start at 1 and 0 stays "no texture".
  const TextureId id = ++lastTexture_;
  textures_.emplace(full, id);
  return id;
}

bool NullRenderer::Capture(std::vector<uint8_t>&, int& width, int& height) {
  width = height = 0;
  return false;
}

}  // namespace engine::render

#pragma once
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine::render {

// The headless backend: no pixels. It keeps what the last finished frame drew, so tests can look, and
// measures text roughly (0.55 × pixelSize a code point, 1.2 × pixelSize a line) so layout works as with
// a real font.
class NullRenderer : public Renderer {
 public:
  NullRenderer();

  glm::ivec2 screenSize() const override { return screen_; }
  void SetScreenSize(glm::ivec2 size) { screen_ = size; }

  void Begin() override;
  void Draw3D(const View& view, std::span<const Solid> solids) override;
  void DrawQuad(const Quad& quad) override;
  void DrawText(const TextRun& text) override;
  glm::vec2 MeasureText(std::string_view text, float pixelSize, float wrapWidth = 0) const override;
  void End() override;
  TextureId LoadTexture(const std::string& path) override;
  bool Capture(std::vector<uint8_t>& rgba, int& width, int& height) override;

  static constexpr float kAdvance = 0.55f;    // of the pixel size, per code point
  static constexpr float kLineHeight = 1.2f;  // of the pixel size

  // What the last finished frame drew, in submission order; valid until the next End.
  struct Record {
    std::span<const View> views;
    std::span<const Solid> solids;  // of every view, in order
    std::span<const Quad> quads;
    std::span<const TextRun> texts;
  };
  Record lastFrame() const;
  int framesEnded() const { return framesEnded_; }

 private:
  // Two sets swapped at End; the text runs are assigned in place so their strings keep their storage.
  struct Buffers {
    std::vector<View> views;
    std::vector<Solid> solids;
    std::vector<Quad> quads;
    std::vector<TextRun> texts;
    size_t textCount = 0;
    void Clear();
  };
  Buffers drawing_, last_;
  glm::ivec2 screen_{1280, 720};
  std::unordered_map<std::string, TextureId> textures_;
  mutable std::vector<TextLine> lines_;
  TextureId lastTexture_ = 0;
  int framesEnded_ = 0;
};

}  // namespace engine::render

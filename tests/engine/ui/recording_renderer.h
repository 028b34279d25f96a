/*
 * Quads and texts are kept in the order they were submitted, so an index into them is also a place
 * in the paint order.
 */
#pragma once
// A renderer that records what the UI submits, for layout and drawing tests.
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace test {

class RecordingRenderer final : public engine::render::Renderer {
 public:
  glm::ivec2 size{1280, 720};
  std::vector<engine::render::Quad> quads;
  std::vector<engine::render::TextRun> texts;
  std::vector<std::string> loaded;

  // Leaves `loaded` alone, so loads can be counted over several draws.
  void Clear() {
    quads.clear();
    texts.clear();
  }

  glm::ivec2 screenSize() const override { return size; }
  void Begin() override {}
  void Draw3D(const engine::render::View&, std::span<const engine::render::Solid>) override {}
  void DrawQuad(const engine::render::Quad& quad) override { quads.push_back(quad); }
  void DrawText(const engine::render::TextRun& text) override { texts.push_back(text); }
  // Half the pixel size per byte: "Play" at 60 measures 120 by 60.
  glm::vec2 MeasureText(std::string_view text, float pixelSize, float) const override {
    return {static_cast<float>(text.size()) * pixelSize * 0.5f, pixelSize};
  }
  void End() override {}
  // Ids count up from 1, and loading a path again gives a new id, so repeated loads show.
  engine::render::TextureId LoadTexture(const std::string& path) override {
    loaded.push_back(path);
    return static_cast<engine::render::TextureId>(loaded.size());
  }
  bool Capture(std::vector<uint8_t>&, int&, int&) override { return false; }
};

}  // namespace test

#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

struct _TTF_Font;

namespace engine::render {

// The UI font's glyphs, rasterised on demand (SDL2_ttf) at whole pixel sizes into one coverage bitmap
// that a GPU backend uploads as it changes. When the bitmap runs full, glyphs that did not fit draw as
// nothing for that frame and the atlas starts over at the next BeginFrame.
class GlyphAtlas {
 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Throws std::runtime_error naming the path when the font cannot be opened.
  explicit GlyphAtlas(std::string fontPath = kDefaultFontPath, int atlasSize = 2048);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  struct Glyph {
    glm::vec2 offset{0.0f};  // of the bitmap from the pen, at the top of the line
    glm::vec2 size{0.0f};    // of the bitmap in pixels; zero when there is nothing to draw
    glm::vec4 uv{0.0f};      // u0, v0, u1, v1 in the atlas
    float advance = 0;
  };

  // The glyph of a code point at a pixel size (rounded, 1..256). A code point the font lacks shows as
  // U+FFFD; control characters take no room.
  const Glyph& Get(char32_t cp, float pixelSize);
  float LineHeight(float pixelSize);

  // Starts over when the last frame ran the bitmap full.
  void BeginFrame();

  int atlasSize() const { return size_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // one coverage byte a pixel
  // The rows changed since the last ClearDirty: [dirtyTop, dirtyBottom); empty when top >= bottom.
  int dirtyTop() const { return dirtyTop_; }
  int dirtyBottom() const { return dirtyBottom_; }
  void ClearDirty();

  static int SizeKey(float pixelSize);

 private:
  _TTF_Font* FontAt(int size);
  bool Place(int w, int h, int& x, int& y);
  void Rasterise(char32_t cp, int size, Glyph& g);

  std::string path_;
  int size_;
  std::vector<uint8_t> pixels_;
  std::unordered_map<int, _TTF_Font*> fonts_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int dirtyTop_ = 0, dirtyBottom_ = 0;
  bool full_ = false;
};

}  // namespace engine::render

/*
 * Packs glyph bitmaps into one square of coverage bytes, laid out in shelves, and remembers where
 * each went. Get looks up a size and code point and on a miss calls Rasterise, which renders with
 * the font from FontAt, trims the result to its ink, asks Place for room and widens the dirty
 * rows. No glyph is evicted singly: one that finds no room raises full_, and the next BeginFrame
 * empties the whole atlas. Whoever uploads the bitmap reads the dirty rows and then calls
 * ClearDirty, or the range keeps growing.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace engine::render {

namespace {
constexpr int kPad = 1;  // empty pixels between glyphs, so linear filtering never bleeds
constexpr int kMaxSize = 256;
}  // namespace

GlyphAtlas::GlyphAtlas(std::string fontPath, int atlasSize)
    : path_(std::move(fontPath)), size_(atlasSize), pixels_(static_cast<size_t>(atlasSize) * atlasSize, 0) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  TTF_Font* probe = TTF_OpenFont(path_.c_str(), 24);
  if (!probe) {
    const std::string why = TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("cannot open the UI font " + path_ + " (" + why +
                             "); install the fonts-dejavu-core package");
  }
  // Seeds the map, so FontAt has a font to fall back on when another size fails to open.
  fonts_.emplace(24, probe);
  glyphs_.reserve(1024);
}

GlyphAtlas::~GlyphAtlas() {
  // Fonts have to be closed while SDL_ttf is still running, so before TTF_Quit.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

// 23.6 gives 24, 0.4 gives 1 and 300 gives 256. Nearby sizes thus share one font and one set of
// glyphs.
int GlyphAtlas::SizeKey(float pixelSize) {
  if (!(pixelSize >= 1)) return 1;  // also NaN
  return std::min(kMaxSize, static_cast<int>(std::lround(pixelSize)));
}

TTF_Font* GlyphAtlas::FontAt(int size) {
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), size);
  if (!font) {
    // The file opened before, so this is out of memory or worse; fall back to a size we have.
    log::Error("cannot open {} at {} px: {}", path_, size, TTF_GetError());
    return fonts_.begin()->second;
  }
  fonts_.emplace(size, font);
  return font;
}

float GlyphAtlas::LineHeight(float pixelSize) {
  return static_cast<float>(TTF_FontLineSkip(FontAt(SizeKey(pixelSize))));
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t cp, float pixelSize) {
  const int size = SizeKey(pixelSize);
  // Size in the high half, code point in the low: 'A' (0x41) at 24 px is 0x1800000041.
  const uint64_t key = (static_cast<uint64_t>(size) << 32) | cp;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // The entry exists before it is rendered, so a glyph that fails or finds no room stays cached as
  // blank instead of being tried at each call. The reference survives later insertions but not the
  // clear in BeginFrame.
  Glyph& g = glyphs_[key];
  Rasterise(cp, size, g);
  return g;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  if (w + kPad > size_ || h + kPad > size_) return false;
  // The next shelf starts below the tallest glyph of this one.
  if (shelfX_ + w + kPad > size_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPad > size_) return false;
  x = shelfX_ + kPad;
  y = shelfY_ + kPad;
  // On a fresh shelf a glyph 10 wide takes columns 1 to 10 and shelfX_ becomes 11; the next starts
  // at 12, leaving column 11 empty.
  shelfX_ += w + kPad;
  shelfHeight_ = std::max(shelfHeight_, h + kPad);
  return true;
}

void GlyphAtlas::Rasterise(char32_t cp, int size, Glyph& g) {
  if (cp < 0x20 || cp == 0x7F) return;
  TTF_Font* font = FontAt(size);
  if (!TTF_GlyphIsProvided32(font, cp)) cp = TTF_GlyphIsProvided32(font, 0xFFFD) ? 0xFFFD : U'?';
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return;
  // Set before the exits below, so a space or a glyph without room still moves the pen.
  g.advance = static_cast<float>(advance);
  if (maxx <= minx || maxy <= miny) return;  // a space

  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  SDL_Surface* s = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                       ? rendered
                       : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) {
    SDL_FreeSurface(rendered);
    return;
  }
  const auto alpha = [s](int x, int y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    return static_cast<uint8_t>(row[x] >> 24);
  };
  // Keep only the inked part of the cell SDL_ttf rendered.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alpha(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  int ax = 0, ay = 0;
  // Without any ink x1 is still -1 and these are meaningless, hence the x1 test ahead of Place.
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (x1 >= 0 && Place(w, h, ax, ay)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        pixels_[static_cast<size_t>(ay + y) * size_ + ax + x] = alpha(x0 + x, y0 + y);
    // An empty range is replaced, not widened: taking the minimum with its 0 would drag in every
    // row from the top.
    if (dirtyTop_ >= dirtyBottom_) {
      dirtyTop_ = ay;
      dirtyBottom_ = ay + h;
    } else {
      dirtyTop_ = std::min(dirtyTop_, ay);
      dirtyBottom_ = std::max(dirtyBottom_, ay + h);
    }
    // SDL_ttf shifts a glyph that reaches left of the pen so all of it fits its cell.
    g.offset = {static_cast<float>(std::min(minx, 0) + x0), static_cast<float>(y0)};
    g.size = {static_cast<float>(w), static_cast<float>(h)};
    const float inv = 1.0f / static_cast<float>(size_);
    // In a 2048 atlas, ax 512 and w 16 give u from 0.25 to 0.2578125.
    g.uv = {ax * inv, ay * inv, (ax + w) * inv, (ay + h) * inv};
  } else if (x1 >= 0) {
    full_ = true;
  }
  if (s != rendered) SDL_FreeSurface(s);
  SDL_FreeSurface(rendered);
}

// Emptying waits for a frame boundary because uvs handed out earlier in a frame must keep pointing
// at their pixels. The open fonts are kept.
void GlyphAtlas::BeginFrame() {
  if (!full_) return;
  log::Warning("the glyph atlas ran full; starting it over");
  full_ = false;
  glyphs_.clear();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  // Every row was zeroed, so the whole bitmap counts as changed.
  dirtyTop_ = 0;
  dirtyBottom_ = size_;
}

void GlyphAtlas::ClearDirty() { dirtyTop_ = dirtyBottom_ = 0; }

}  // namespace engine::render

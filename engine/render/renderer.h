#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace engine::render {

enum class Shape : uint8_t { Box, Plane, Sphere, Capsule, Cylinder };

// One solid in world space: a unit shape (1 m box/plane/sphere diameter/capsule height 2, radius 0.5)
// placed by `model`, flat-shaded in one colour (or unlit). A cylinder is sized like the capsule; a plane lies
// in XZ facing +Y and is one-sided.
struct Solid {
  Shape shape = Shape::Box;
  glm::mat4 model{1.0f};
  Color color;
  bool unlit = false;  // drawn in its own colour, untouched by the light (flashes); fog still applies
};

// What a camera sees: the view and projection, and the viewport in pixels (origin top-left).
struct View {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 eye{0.0f};
  glm::ivec4 viewport{0, 0, 0, 0};  // x, y, width, height
  Color clear{0.53f, 0.70f, 0.86f, 1};
  bool clearColor = true;
};

using TextureId = uint32_t;  // 0 is "no texture"

// A 2D quad in screen pixels (origin top-left, y down), drawn after every 3D view in submission order.
struct Quad {
  glm::vec2 min{0.0f}, max{0.0f};
  Color color;
  TextureId texture = 0;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1
};

enum class Align : uint8_t { Left, Center, Right };

struct TextRun {
  std::string text;         // UTF-8
  glm::vec2 origin{0.0f};   // top-left of the text box
  glm::vec2 boxSize{0.0f};  // the line is aligned inside this box; wraps when `wrap`
  float pixelSize = 24;
  Color color;
  Align align = Align::Left;
  Align verticalAlign = Align::Center;  // Left = top, Right = bottom
  bool wrap = false;
};

// The drawing backend: an OpenGL 3.3 one in a window and a null one for tests and headless runs.
// A frame is Begin, then any number of Draw3D and 2D calls, then End.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual glm::ivec2 screenSize() const = 0;
  virtual void Begin() = 0;
  virtual void Draw3D(const View& view, std::span<const Solid> solids) = 0;
  virtual void DrawQuad(const Quad& quad) = 0;
  virtual void DrawText(const TextRun& text) = 0;
  // Width and height in pixels that `text` takes at `pixelSize` (one line, or wrapped to `wrapWidth` > 0).
  virtual glm::vec2 MeasureText(std::string_view text, float pixelSize, float wrapWidth = 0) const = 0;
  virtual void End() = 0;
  // RGBA8 image from an existing PNG file (callers resolve asset paths); 0 when it cannot be read (logged).
  virtual TextureId LoadTexture(const std::string& path) = 0;
  // The last finished frame as RGBA8 rows top-down; false when the backend has no pixels.
  virtual bool Capture(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
  // Draws one view alone into an offscreen image of the view's viewport size, cleared to `background`
  // (a flat colour: no sky; the light and fog still follow view.clear), and reads it back as RGBA8 rows
  // top-down with the alpha as drawn. The window's frame is untouched. False when there are no pixels,
  // as in a backend without a GPU (the null one).
  virtual bool RenderView(const View& /*view*/, std::span<const Solid> /*solids*/,
                          const Color& /*background*/, std::vector<uint8_t>& /*rgba*/, int& width,
                          int& height) {
    width = height = 0;
    return false;
  }
};

// PNG writing of captured pixels (stb_image_write).
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine::render

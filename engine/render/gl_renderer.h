#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <GL/glew.h>
#include <SDL.h>

#include "engine/render/frame_damage.h"
#include "engine/render/gl_front_copy.h"
#include "engine/render/gl_offscreen.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine::render {

// The OpenGL 3.3 core backend, drawing into the window whose context is current. A frame's views, solids
// and overlay are gathered until End, then drawn where they differ from the last frame, which the backend
// keeps (software GL spends a core on a whole redraw of a menu where only a figure breathes and clouds
// drift). Where the swap does not wait for the display, the frame is drawn into the window's back buffer
// and copied to the front without a swap, so that buffer keeps it (GlFrontCopy); elsewhere, and for the
// first frame at a new size, it is drawn into an offscreen target the size of the window's drawable,
// copied into the window and swapped. What keeps the frame is what Capture reads, so the last finished
// frame stays readable after it is shown. Destroy the backend before the window's context.
class GlRenderer : public Renderer {
 public:
  // Null (logged) when GLEW cannot load OpenGL 3.3 for the current context. Throws std::runtime_error
  // naming the path when the UI font cannot be opened: the game cannot show its UI without it.
  static std::unique_ptr<GlRenderer> Create(SDL_Window* window,
                                            const std::string& fontPath = GlyphAtlas::kDefaultFontPath);
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  ~GlRenderer() override;

  // Follows the window's drawable size (it changes when the window is resized).
  glm::ivec2 screenSize() const override;
  void Begin() override;
  void Draw3D(const View& view, std::span<const Solid> solids) override;
  void DrawQuad(const Quad& quad) override;
  void DrawText(const TextRun& text) override;
  glm::vec2 MeasureText(std::string_view text, float pixelSize, float wrapWidth = 0) const override;
  void End() override;
  TextureId LoadTexture(const std::string& path) override;
  bool Capture(std::vector<uint8_t>& rgba, int& width, int& height) override;
  bool RenderView(const View& view, std::span<const Solid> solids, const Color& background,
                  std::vector<uint8_t>& rgba, int& width, int& height) override;

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
  };
  struct OverlayVertex {
    float x, y, u, v, r, g, b, a, kind;
  };
  struct Batch {
    GLuint texture;  // 0 until a textured quad joins it
    size_t first, count;
  };
  struct ViewRecord {
    View view;
    size_t first, count;  // its solids in FrameRecord::solids
  };
  // What one frame draws, kept to compare the next frame with.
  struct FrameRecord {
    glm::ivec2 size{0, 0};
    std::vector<ViewRecord> views;
    std::vector<Solid> solids;
    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
  };
  struct SolidProgram {
    GLuint id = 0;
    GLint model, normal, viewProjection, color, unlit, eye, toLight, lightColor, skyAmbient, groundAmbient,
        fogColor, fog;
  };
  struct SkyProgram {
    GLuint id = 0;
    GLint inverseRotationProjection, zenith, horizon, ground;
  };
  struct OverlayProgram {
    GLuint id = 0;
    GLint screen, texture, atlas;
  };

  GlRenderer(SDL_Window* window, std::unique_ptr<GlyphAtlas> atlas);
  bool Init();
  // Links the three programs and finds their uniforms; false (logged) when one does not build.
  bool InitPrograms();
  // The pixels where this frame differs from the last one drawn into the target.
  FrameDamage Damage() const;
  // The gathered frame, within the rectangles (the rest of the target keeps the last frame).
  void DrawFrame(std::span<const PixelRect> rects);
  void DrawView(const View& view, std::span<const Solid> solids, const PixelRect& clip);
  void Scissor(const PixelRect& r);  // top-down pixels, as a view's viewport
  void DrawSky(const View& view);
  void DrawSolid(const Solid& s, bool viewMirrors, int& bound, GLenum& front);
  void PushQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const Color& color, float kind, GLuint texture);
  void UploadOverlay();  // the new glyphs and the frame's quads
  void DrawOverlay();

  SDL_Window* window_;
  std::unique_ptr<GlyphAtlas> atlas_;  // its glyph cache fills while measuring too
  SolidProgram solid_;
  SkyProgram sky_;
  OverlayProgram overlay_;
  Mesh meshes_[5];
  GLuint skyVao_ = 0;
  GLuint overlayVao_ = 0, overlayVbo_ = 0;
  size_t overlayCapacity_ = 0;  // vertices the buffer holds
  GLuint atlasTexture_ = 0;
  GlFrontCopy frontCopy_;       // set: frames of an unchanged size are kept in the window's back buffer
  bool lastCopied_ = false;     // the last frame is there, not in the offscreen target
  GlOffscreen target_;          // the window's frame, where the back buffer does not keep it
  GlOffscreen viewTarget_;      // one camera drawn alone (RenderView)
  glm::ivec2 frameSize_{0, 0};  // of the frame being drawn
  FrameRecord frame_;           // being gathered
  FrameRecord last_;            // what the target holds
  ShapeBoxes shapeBoxes_{};
  std::vector<GLuint> textures_;                        // TextureId - 1 → GL name
  std::vector<std::pair<float, const Solid*>> opaque_;  // a view's opaque solids, nearest first
  std::unordered_map<std::string, TextureId> texturesByPath_;
  mutable std::vector<TextLine> lines_;
};

}  // namespace engine::render

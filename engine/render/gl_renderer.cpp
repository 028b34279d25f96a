#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/image_file.h"
#include "engine/render/shape_mesh.h"

namespace engine::render {

namespace {

// The light and the air, the same in every scene: a warm sun from behind the left shoulder, a cool sky
// fill from above and fog that melts far geometry into the horizon.
struct Look {
  static constexpr glm::vec3 kToLight{0.36f, 0.82f, -0.44f};
  static constexpr glm::vec3 kLightColor{0.68f, 0.64f, 0.56f};
  static constexpr float kSkyAmbient = 0.48f;
  static constexpr float kGroundAmbient = 0.30f;
  static constexpr float kFogStart = 30, kFogEnd = 160;
  static constexpr Color kNoCamera{0.07f, 0.08f, 0.10f, 1};  // behind everything when no camera clears
};

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
glm::vec3 Zenith(const Color& clear) { return Rgb(clear) * 0.82f; }
glm::vec3 Horizon(const Color& clear) { return glm::mix(Rgb(clear), glm::vec3(1.0f), 0.45f); }

GLuint Compile(GLenum type, const char* source, const char* name) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    log::Error("the {} shader does not compile: {}", name, info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const char* vertex, const char* fragment, const char* name) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name), fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) {
    glDeleteShader(vs);
    glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetProgramInfoLog(p, sizeof info, nullptr, info);
    log::Error("the {} shader does not link: {}", name, info);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// The far plane of a GL perspective projection.
float FarOf(const glm::mat4& p) {
  const float denominator = p[2][2] + 1;
  return std::abs(denominator) > 1e-6f ? p[3][2] / denominator : Look::kFogEnd;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(SDL_Window* window, const std::string& fontPath) {
  auto atlas = std::make_unique<GlyphAtlas>(fontPath);  // throws first: a missing font is not "no GL"
  glewExperimental = GL_TRUE;
  const GLenum status = glewInit();
  // GLEW built for GLX reports "no GLX display" under EGL even though the entry points loaded.
  if (status != GLEW_OK && status != GLEW_ERROR_NO_GLX_DISPLAY) {
    log::Info("no OpenGL: {}", reinterpret_cast<const char*>(glewGetErrorString(status)));
    return nullptr;
  }
  while (glGetError() != GL_NO_ERROR) {
  }  // glewInit leaves an error behind on core contexts
  if (!glCreateShader || !glGenVertexArrays || !glBlitFramebuffer) {
    log::Info("no OpenGL 3.3 for this context");
    return nullptr;
  }
  std::unique_ptr<GlRenderer> r(new GlRenderer(window, std::move(atlas)));
  if (!r->Init()) return nullptr;
  log::Info("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return r;
}

GlRenderer::GlRenderer(SDL_Window* window, std::unique_ptr<GlyphAtlas> atlas)
    : window_(window), atlas_(std::move(atlas)) {
  vertices_.reserve(6 * 512);
  batches_.reserve(32);
  lines_.reserve(16);
}

bool GlRenderer::Init() {
  solid_.id = Link(glsl::kSolidVertex, glsl::kSolidFragment, "solid");
  sky_.id = Link(glsl::kSkyVertex, glsl::kSkyFragment, "sky");
  overlay_.id = Link(glsl::kOverlayVertex, glsl::kOverlayFragment, "overlay");
  if (!solid_.id || !sky_.id || !overlay_.id) return false;
  const auto at = [](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
  solid_.model = at(solid_.id, "uModel");
  solid_.viewProjection = at(solid_.id, "uViewProjection");
  solid_.color = at(solid_.id, "uColor");
  solid_.unlit = at(solid_.id, "uUnlit");
  solid_.eye = at(solid_.id, "uEye");
  solid_.toLight = at(solid_.id, "uToLight");
  solid_.lightColor = at(solid_.id, "uLightColor");
  solid_.skyAmbient = at(solid_.id, "uSkyAmbient");
  solid_.groundAmbient = at(solid_.id, "uGroundAmbient");
  solid_.fogColor = at(solid_.id, "uFogColor");
  solid_.fog = at(solid_.id, "uFog");
  sky_.inverseRotationProjection = at(sky_.id, "uInverseRotationProjection");
  sky_.zenith = at(sky_.id, "uZenith");
  sky_.horizon = at(sky_.id, "uHorizon");
  sky_.ground = at(sky_.id, "uGround");
  overlay_.screen = at(overlay_.id, "uScreen");
  overlay_.texture = at(overlay_.id, "uTexture");
  overlay_.atlas = at(overlay_.id, "uAtlas");

  for (Shape shape : {Shape::Box, Shape::Plane, Shape::Sphere, Shape::Capsule, Shape::Cylinder}) {
    const std::vector<glm::vec3> triangles = BuildShapeMesh(shape);
    Mesh& m = meshes_[static_cast<int>(shape)];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(glm::vec3)),
                 triangles.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    m.count = static_cast<GLsizei>(triangles.size());
  }
  glGenVertexArrays(1, &skyVao_);

  glGenVertexArrays(1, &overlayVao_);
  glGenBuffers(1, &overlayVbo_);
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  const auto attribute = [](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(OverlayVertex, x));
  attribute(1, 2, offsetof(OverlayVertex, u));
  attribute(2, 4, offsetof(OverlayVertex, r));
  attribute(3, 1, offsetof(OverlayVertex, kind));
  glBindVertexArray(0);

  const int n = atlas_->atlasSize();
  glGenTextures(1, &atlasTexture_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, n, n, 0, GL_RED, GL_UNSIGNED_BYTE, atlas_->pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  atlas_->ClearDirty();

  target_.Resize(screenSize());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::Info("no usable offscreen target (status {:#x})", status);
    return false;
  }
  return glGetError() == GL_NO_ERROR;
}

GlRenderer::~GlRenderer() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteBuffers(1, &overlayVbo_);
  glDeleteVertexArrays(1, &overlayVao_);
  glDeleteTextures(1, &atlasTexture_);
  if (!textures_.empty()) glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  target_.Release();
  viewTarget_.Release();
  glDeleteProgram(solid_.id);
  glDeleteProgram(sky_.id);
  glDeleteProgram(overlay_.id);
}

glm::ivec2 GlRenderer::screenSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {std::max(w, 1), std::max(h, 1)};
}

void GlRenderer::Begin() {
  atlas_->BeginFrame();
  frameSize_ = screenSize();
  target_.Resize(frameSize_);
  glViewport(0, 0, frameSize_.x, frameSize_.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(Look::kNoCamera.r, Look::kNoCamera.g, Look::kNoCamera.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  vertices_.clear();
  batches_.clear();
}

void GlRenderer::DrawSky(const View& view) {
  glm::mat4 rotation(glm::mat3(view.view));
  const glm::mat4 inverse = glm::inverse(view.projection * rotation);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glUseProgram(sky_.id);
  glUniformMatrix4fv(sky_.inverseRotationProjection, 1, GL_FALSE, glm::value_ptr(inverse));
  const glm::vec3 horizon = Horizon(view.clear);
  glUniform3fv(sky_.zenith, 1, glm::value_ptr(Zenith(view.clear)));
  glUniform3fv(sky_.horizon, 1, glm::value_ptr(horizon));
  glUniform3fv(sky_.ground, 1, glm::value_ptr(horizon * 0.72f));
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void GlRenderer::Draw3D(const View& view, std::span<const Solid> solids) {
  glm::ivec4 vp = view.viewport;
  if (vp.z <= 0 || vp.w <= 0) vp = {0, 0, frameSize_.x, frameSize_.y};
  // The view's rectangle is top-down; GL's is bottom-up.
  const GLint y = frameSize_.y - (vp.y + vp.w);
  glViewport(vp.x, y, vp.z, vp.w);
  glScissor(vp.x, y, vp.z, vp.w);
  glEnable(GL_SCISSOR_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (view.clearColor) DrawSky(view);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(solid_.id);
  const glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(solid_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(solid_.eye, 1, glm::value_ptr(view.eye));
  glUniform3fv(solid_.toLight, 1, glm::value_ptr(glm::normalize(Look::kToLight)));
  glUniform3fv(solid_.lightColor, 1, glm::value_ptr(Look::kLightColor));
  const glm::vec3 horizon = Horizon(view.clear);
  glUniform3fv(solid_.skyAmbient, 1,
               glm::value_ptr(glm::mix(glm::vec3(1), Rgb(view.clear), 0.35f) * Look::kSkyAmbient));
  glUniform3fv(solid_.groundAmbient, 1, glm::value_ptr(glm::vec3(1.0f, 0.92f, 0.84f) * Look::kGroundAmbient));
  glUniform3fv(solid_.fogColor, 1, glm::value_ptr(horizon));
  const float fogEnd = std::min(Look::kFogEnd, FarOf(view.projection));
  glUniform2f(solid_.fog, std::min(Look::kFogStart, fogEnd * 0.25f), fogEnd);

  // A mirroring matrix turns the winding around, so the front face follows the sign of the determinant.
  const bool viewMirrors = glm::determinant(glm::mat3(view.view)) < 0;
  int bound = -1;
  GLenum front = 0;
  for (const Solid& s : solids) {
    const int shape = static_cast<int>(s.shape);
    if (shape < 0 || shape >= 5 || s.color.a <= 0) continue;
    if (shape != bound) {
      glBindVertexArray(meshes_[shape].vao);
      bound = shape;
    }
    const GLenum wanted = (glm::determinant(glm::mat3(s.model)) < 0) != viewMirrors ? GL_CW : GL_CCW;
    if (wanted != front) {
      glFrontFace(wanted);
      front = wanted;
    }
    // A plane is one-sided and the rest are closed; only the plane shows its back, as nothing.
    glUniformMatrix4fv(solid_.model, 1, GL_FALSE, glm::value_ptr(s.model));
    glUniform4f(solid_.color, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform1i(solid_.unlit, s.unlit ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, 0, meshes_[shape].count);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, frameSize_.x, frameSize_.y);
}

void GlRenderer::PushQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const Color& c, float kind,
                          GLuint texture) {
  if (batches_.empty() || (texture && batches_.back().texture && batches_.back().texture != texture))
    batches_.push_back({texture, vertices_.size(), 0});
  Batch& b = batches_.back();
  if (texture) b.texture = texture;
  const OverlayVertex tl{min.x, min.y, uv.x, uv.y, c.r, c.g, c.b, c.a, kind};
  const OverlayVertex tr{max.x, min.y, uv.z, uv.y, c.r, c.g, c.b, c.a, kind};
  const OverlayVertex bl{min.x, max.y, uv.x, uv.w, c.r, c.g, c.b, c.a, kind};
  const OverlayVertex br{max.x, max.y, uv.z, uv.w, c.r, c.g, c.b, c.a, kind};
  vertices_.insert(vertices_.end(), {tl, bl, br, tl, br, tr});
  b.count += 6;
}

void GlRenderer::DrawQuad(const Quad& q) {
  if (q.color.a <= 0 || q.max.x <= q.min.x || q.max.y <= q.min.y) return;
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
  const auto offset = [](Align a, float room) {
    return a == Align::Left ? 0.0f : a == Align::Center ? room * 0.5f : room;
  };
  // Whole pixels keep the glyphs as crisp as SDL_ttf drew them.
  float y = std::round(t.origin.y + offset(t.verticalAlign, t.boxSize.y - height));
  for (const TextLine& line : lines_) {
    float x = std::round(t.origin.x + offset(t.align, t.boxSize.x - line.width));
    const std::string_view text(t.text);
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

void GlRenderer::FlushOverlay() {
  if (atlas_->dirtyTop() < atlas_->dirtyBottom()) {
    const int n = atlas_->atlasSize(), top = atlas_->dirtyTop(), rows = atlas_->dirtyBottom() - top;
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, n, rows, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_->pixels().data() + static_cast<size_t>(top) * n);
    atlas_->ClearDirty();
  }
  if (vertices_.empty()) return;
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(OverlayVertex));
  if (vertices_.size() > overlayCapacity_) {
    overlayCapacity_ = vertices_.capacity();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlayCapacity_ * sizeof(OverlayVertex)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());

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
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& b : batches_) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
  }
  glBindVertexArray(0);
}

void GlRenderer::End() {
  FlushOverlay();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, frameSize_.x, frameSize_.y, 0, 0, frameSize_.x, frameSize_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SDL_GL_SwapWindow(window_);
}

TextureId GlRenderer::LoadTexture(const std::string& path) {
  const std::string& full = path;
  if (auto it = texturesByPath_.find(full); it != texturesByPath_.end()) return it->second;
  ImageData image;
  std::string error;
  if (!ReadImageFile(full, image, error)) {
    log::Error("cannot read the texture {}: {}", full, error);
    texturesByPath_.emplace(full, 0);  // logged once
    return 0;
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  textures_.push_back(name);
  const auto id = static_cast<TextureId>(textures_.size());
  texturesByPath_.emplace(full, id);
  return id;
}

bool GlRenderer::Capture(std::vector<uint8_t>& rgba, int& width, int& height) {
  width = target_.size.x;
  height = target_.size.y;
  ReadTopDown(target_.framebuffer, target_.size, rgba);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // what the window shows has no transparency
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine::render

/*
 * Sets up the GL objects, collects each frame's draws and puts the result on the window. Create
 * needs a current GL context and returns null when GL is unusable. After Begin, Draw3D only
 * records into frame_; End then redraws the damaged rectangles, shows them by front copy or by
 * blit and swap, and exchanges frame_ with last_. The finished picture lives in the back buffer
 * after a copy and in target_ after a swap, and lastCopied_ tells End and Capture which.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/gl_look.h"
#include "engine/render/image_file.h"
#include "engine/render/shape_mesh.h"

// The backend's life and frame: creation, buffers, the offscreen target, textures and capture. Its
// programs, its 3D pass, its overlay pass and what a frame redraws are in files of their own.
namespace engine::render {

using gl::Look;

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
  // GLEW leaves entry points it could not load null, so these stand for the features the renderer
  // relies on.
  if (!glCreateShader || !glGenVertexArrays || !glBlitFramebuffer) {
    log::Info("no OpenGL 3.3 for this context");
    return nullptr;
  }
  std::unique_ptr<GlRenderer> r(new GlRenderer(window, std::move(atlas)));
  // Returning here destroys the half-built renderer; GL ignores deletes of names that are still 0.
  if (!r->Init()) return nullptr;
  log::Info("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return r;
}

GlRenderer::GlRenderer(SDL_Window* window, std::unique_ptr<GlyphAtlas> atlas)
    : window_(window), atlas_(std::move(atlas)) {
  // Both records are sized up front because they trade places each frame.
  for (FrameRecord* r : {&frame_, &last_}) {
    r->views.reserve(4);
    r->solids.reserve(256);
    r->vertices.reserve(6 * 512);
    r->batches.reserve(32);
  }
  lines_.reserve(16);
}

bool GlRenderer::Init() {
  if (!InitPrograms()) return false;
  for (Shape shape : {Shape::Box, Shape::Plane, Shape::Sphere, Shape::Capsule, Shape::Cylinder}) {
    const std::vector<glm::vec3> triangles = BuildShapeMesh(shape);
    ShapeBox& box = shapeBoxes_[static_cast<size_t>(shape)];
    // Starts from a real vertex, not the origin, so the box never takes in a point outside the
    // mesh.
    box = {triangles.front(), triangles.front()};
    for (const glm::vec3& p : triangles) box = {glm::min(box.min, p), glm::max(box.max, p)};
    // Position and facet normal per vertex: the facet is lit once, not per pixel.
    std::vector<glm::vec3> vertices;
    vertices.reserve(triangles.size() * 2);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      // The normal's side follows the winding order, and its length is twice the triangle's area,
      // not 1.
      const glm::vec3 n = glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]);
      for (size_t k = i; k < i + 3; ++k) vertices.insert(vertices.end(), {triangles[k], n});
    }
    Mesh& m = meshes_[static_cast<int>(shape)];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(glm::vec3)),
                 vertices.data(), GL_STATIC_DRAW);
    // Attribute 0 is the position at byte 0 and attribute 1 the normal at byte 12, with 24 bytes
    // per vertex.
    for (GLuint a = 0; a < 2; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec3),
                            reinterpret_cast<const void*>(a * sizeof(glm::vec3)));
    }
    // Positions and normals share the vector, so half its length is the vertex count.
    m.count = static_cast<GLsizei>(vertices.size() / 2);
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
  // Rows are one byte per texel; the default alignment of 4 would skew the upload whenever n is
  // not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, n, n, 0, GL_RED, GL_UNSIGNED_BYTE, atlas_->pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The whole atlas has just been uploaded, so nothing is left to send.
  atlas_->ClearDirty();

  frontCopy_ = GlFrontCopy::ForCurrentContext();
  // Resize leaves the target bound, which is what the status check below looks at.
  target_.Resize(screenSize());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::Info("no usable offscreen target (status {:#x})", status);
    return false;
  }
  return glGetError() == GL_NO_ERROR;
}

// The GL context must still be current here, since every delete goes to it.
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
  // Never below 1, so buffers sized from this are not empty.
  return {std::max(w, 1), std::max(h, 1)};
}

void GlRenderer::Begin() {
  atlas_->BeginFrame();
  frameSize_ = screenSize();
  // After End's exchange this record holds an older frame; clearing it keeps the vectors'
  // capacity.
  frame_.size = frameSize_;
  frame_.views.clear();
  frame_.solids.clear();
  frame_.vertices.clear();
  frame_.batches.clear();
}

void GlRenderer::Draw3D(const View& view, std::span<const Solid> solids) {
  // Stores where the view's solids start and how many there are, before they are appended: with 10
  // recorded and 3 new ones, 10 and 3. Positions stay valid when the vector grows, where pointers
  // would not.
  frame_.views.push_back({view, frame_.solids.size(), solids.size()});
  // Copied, so the caller's list need not live until End.
  frame_.solids.insert(frame_.solids.end(), solids.begin(), solids.end());
}

void GlRenderer::End() {
  // A frame at a new size goes offscreen and is swapped in: the swap makes the driver take the window's
  // new size for its back buffer, which copying to the front alone never does.
  const bool copy = frontCopy_ && frameSize_ == last_.size;
  // Has to come before the records are exchanged below, while last_ still describes the previous
  // frame.
  FrameDamage damage = Damage();
  if (copy)
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  else if (target_.Resize(frameSize_))
    damage.All();                         // a new target holds no last frame
  if (copy != lastCopied_) damage.All();  // the last frame is in the other buffer
  // With no damage nothing is drawn, but the kept picture is still shown.
  if (!damage.none()) DrawFrame(damage.rects());
  if (copy) {
    frontCopy_.Show(frameSize_);
  } else {
    // A swap leaves the back buffer's contents undefined, so the picture is kept in target_ and
    // copied over whole each time.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frameSize_.x, frameSize_.y, 0, 0, frameSize_.x, frameSize_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
  }
  lastCopied_ = copy;
  // The frame just shown becomes the one the next is compared with, and its predecessor's storage
  // is reused.
  std::swap(frame_, last_);
}

TextureId GlRenderer::LoadTexture(const std::string& path) {
  const std::string& full = path;
  // Failed paths are found here too and return 0 without touching the disk again.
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
  // Ids are the index in textures_ plus one: the first texture is 1, which leaves 0 for a failed
  // load.
  const auto id = static_cast<TextureId>(textures_.size());
  texturesByPath_.emplace(full, id);
  return id;
}

bool GlRenderer::Capture(std::vector<uint8_t>& rgba, int& width, int& height) {
  // Reads the last frame that End finished, from whichever buffer holds it; framebuffer 0 is the
  // window's own.
  const glm::ivec2 size = lastCopied_ ? last_.size : target_.size;
  width = size.x;
  height = size.y;
  ReadTopDown(lastCopied_ ? 0 : target_.framebuffer, size, rgba);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // what the window shows has no transparency
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine::render

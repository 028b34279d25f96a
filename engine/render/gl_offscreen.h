#pragma once
#include <cstdint>
#include <vector>

#include <GL/glew.h>
#include <glm/glm.hpp>

namespace engine::render {

// A framebuffer with an RGBA8 colour and a 24-bit depth renderbuffer, made and resized on demand. Needs
// the GL context it was made in to be current; Release before the context goes.
struct GlOffscreen {
  GLuint framebuffer = 0, color = 0, depth = 0;
  glm::ivec2 size{0, 0};

  // Leaves the framebuffer bound. True when the buffers were made anew (their pixels are undefined).
  bool Resize(glm::ivec2 newSize);
  void Release();
};

// The framebuffer's pixels as RGBA8 rows top-down (GL reads them bottom-up).
void ReadTopDown(GLuint framebuffer, glm::ivec2 size, std::vector<uint8_t>& rgba);

}  // namespace engine::render

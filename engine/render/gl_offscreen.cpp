/*
 * Makes and resizes a framebuffer backed by renderbuffers, and reads a framebuffer back as
 * top-down rows. GL objects are generated when their names are still zero, and Release zeroes them
 * again, so a later Resize starts afresh.
 */
#include "engine/render/gl_offscreen.h"

#include <algorithm>

namespace engine::render {

bool GlOffscreen::Resize(glm::ivec2 newSize) {
  if (!framebuffer) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The bind comes before this return, so the caller can draw at once; an unchanged size keeps the
  // pixels.
  if (newSize == size) return false;
  size = newSize;
  if (!color) glGenRenderbuffers(1, &color);
  if (!depth) glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  return true;
}

void GlOffscreen::Release() {
  glDeleteRenderbuffers(1, &color);
  glDeleteRenderbuffers(1, &depth);
  glDeleteFramebuffers(1, &framebuffer);
  color = depth = framebuffer = 0;
  size = {0, 0};
}

void ReadTopDown(GLuint framebuffer, glm::ivec2 size, std::vector<uint8_t>& rgba) {
  const size_t row = static_cast<size_t>(size.x) * 4;
  rgba.resize(row * static_cast<size_t>(size.y));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Swaps each row with its mirror: of 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
    uint8_t* b = rgba.data() + static_cast<size_t>(size.y - 1 - y) * row;
    std::swap_ranges(a, a + row, b);
  }
}

}  // namespace engine::render

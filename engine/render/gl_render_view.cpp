/*
 * Draws a single view into viewTarget_ and returns its pixels, leaving the frame's own target
 * alone. The framebuffer binding and frameSize_ are saved first and put back afterwards, with the
 * GL viewport set again from the restored size.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gl_renderer.h"

namespace engine::render {

bool GlRenderer::RenderView(const View& view, std::span<const Solid> solids, const Color& background,
                            std::vector<uint8_t>& rgba, int& width, int& height) {
  const glm::ivec2 size = view.viewport.z > 0 && view.viewport.w > 0
                              ? glm::ivec2(view.viewport.z, view.viewport.w)
                              : screenSize();
  width = height = 0;
  // Called between frames (an end-of-frame routine) or inside one: whatever was bound goes back.
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  const glm::ivec2 frameSize = frameSize_;
  viewTarget_.Resize(size);
  // On failure width and height stay 0, and frameSize_ has not been touched yet, so only the
  // binding needs restoring.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log::Error("cannot draw a {}x{} view offscreen", size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return false;
  }
  frameSize_ = size;
  glViewport(0, 0, size.x, size.y);
  // glClear obeys the scissor box and the depth mask; leftovers of either would keep old pixels or
  // depths.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  View flat = view;
  // The image holds just this view, so its viewport moves to the origin.
  flat.viewport = {0, 0, size.x, size.y};
  flat.clearColor = false;  // the background stays flat: no sky over it
  DrawView(flat, solids, {{0, 0}, size});
  ReadTopDown(viewTarget_.framebuffer, size, rgba);
  frameSize_ = frameSize;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  glViewport(0, 0, std::max(frameSize_.x, 1), std::max(frameSize_.y, 1));
  width = size.x;
  height = size.y;
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine::render

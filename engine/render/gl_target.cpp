/*
 * Finds the font, then opens the window and its renderer, stopping with a reason in whyNot when a
 * display, window or renderer is lacking. If only the renderer fails, the result tests false but
 * still owns the window.
 */
#include "engine/render/gl_target.h"

#include <cstdlib>

#include "engine/render/ui_font.h"

namespace engine::render {

GlTarget OpenGlTarget(const std::string& title, int width, int height,
                      const std::filesystem::path& assetsRoot) {
  GlTarget t;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) {
    t.whyNot = "no display";
    return t;
  }
  const std::string font = FindUiFont(assetsRoot);
  t.window = OpenWindow(title, width, height);
  if (!t.window) {
    t.whyNot = "no OpenGL 3.3 window";
    return t;
  }
  t.renderer = GlRenderer::Create(t.window->window, font);
  if (!t.renderer) t.whyNot = "no OpenGL 3.3";
  return t;
}

}  // namespace engine::render

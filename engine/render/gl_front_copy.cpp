#include "engine/render/gl_front_copy.h"

#include <cstring>

#include <SDL.h>

namespace engine::render {

namespace {

constexpr int kGlxScreen = 0x800C;  // GLX_SCREEN, for glXQueryContext

template <typename F>
F Find(const char* name) {
  return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

}  // namespace

GlFrontCopy GlFrontCopy::ForCurrentContext() {
  GlFrontCopy c;
  if (SDL_GL_GetSwapInterval() != 0) return c;  // the swap paces the frames: keep swapping
  // Looked up at run time: the window may be on EGL (Wayland), where none of these answer.
  const auto currentDisplay = Find<void* (*)()>("glXGetCurrentDisplay");
  const auto currentDrawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
  const auto currentContext = Find<void* (*)()>("glXGetCurrentContext");
  const auto queryContext = Find<int (*)(void*, void*, int, int*)>("glXQueryContext");
  const auto extensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
  if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions) return c;
  void* display = currentDisplay();
  const unsigned long drawable = currentDrawable();
  if (!display || !drawable) return c;
  int screen = 0;
  if (queryContext(display, currentContext(), kGlxScreen, &screen) != 0) return c;
  const char* offered = extensions(display, screen);
  if (!offered || !std::strstr(offered, "GLX_MESA_copy_sub_buffer")) return c;
  c.copy_ = Find<Copy>("glXCopySubBufferMESA");
  c.display_ = display;
  c.drawable_ = drawable;
  return c;
}

void GlFrontCopy::Show(glm::ivec2 size) const { copy_(display_, drawable_, 0, 0, size.x, size.y); }

}  // namespace engine::render

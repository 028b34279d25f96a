#pragma once
#include <glm/glm.hpp>

namespace engine::render {

// Shows a frame drawn into the window's back buffer by copying it to the front (GLX_MESA_copy_sub_buffer)
// instead of swapping: the back buffer is never swapped, so it keeps the frame for the next one to redraw
// in part and for a capture to read. Offered only where a swap would not wait for the display anyway (the
// context took no swap interval), so nothing is lost to tearing that vsync would have prevented.
class GlFrontCopy {
 public:
  // For the current context; empty (false) where it is not offered: no GLX, no extension, or vsync.
  static GlFrontCopy ForCurrentContext();

  explicit operator bool() const { return copy_ != nullptr; }
  // The whole back buffer of `size` pixels to the front; flushes the context as a swap does.
  void Show(glm::ivec2 size) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  Copy copy_ = nullptr;
};

}  // namespace engine::render

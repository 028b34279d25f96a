#pragma once
#include <memory>
#include <string>

#include <SDL.h>

namespace engine::render {

// An SDL2 window with an OpenGL 3.3 core context, current on this thread. Closing it ends the context and
// the window; SDL's video subsystem stays up until the app calls SDL_Quit.
struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool vsyncAccepted = false;  // the driver took a swap interval of 1 (it may still not block)
  int refreshRate = 0;         // of the display, in Hz; 0 when unknown

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();
};

// A resizable window of `width` × `height` pixels; null (logged) when there is no display or no
// OpenGL 3.3, so the app can run headless instead.
std::unique_ptr<Window> OpenWindow(const std::string& title, int width, int height);

}  // namespace engine::render

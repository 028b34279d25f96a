#include "engine/render/window.h"

#include "engine/core/log.h"

namespace engine::render {

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  // SDL's video stays up until SDL_Quit: shutting it down here would unload the GL driver while it still
  // owns memory, and a window reopened later would pay for loading it again.
}

std::unique_ptr<Window> OpenWindow(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Info("no video: {}", SDL_GetError());
    return nullptr;
  }
  auto w = std::make_unique<Window>();  // from here on its destructor undoes what was made
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  w->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window) {
    log::Info("no window: {}", SDL_GetError());
    return nullptr;
  }
  w->context = SDL_GL_CreateContext(w->window);
  if (!w->context) {
    log::Info("no OpenGL 3.3 core context: {}", SDL_GetError());
    return nullptr;
  }
  // Vsync where the driver offers it; a failure only means no vsync.
  w->vsyncAccepted = SDL_GL_SetSwapInterval(1) == 0;
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(w->window), &mode) == 0)
    w->refreshRate = mode.refresh_rate;
  return w;
}

}  // namespace engine::render

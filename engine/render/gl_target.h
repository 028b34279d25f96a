#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"

namespace engine::render {

// A real window with its GL renderer, or the reason there is none (no display, no OpenGL 3.3). The
// renderer goes before the window it draws into.
struct GlTarget {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
  std::string whyNot;  // empty when both exist

  explicit operator bool() const { return renderer != nullptr; }
};

// Tries $DISPLAY first, so headless runs do not even probe for video. The UI font comes from the assets
// folder or the installed font package (FindUiFont); a missing one still throws, before any window opens:
// that is a broken install, not a missing display.
GlTarget OpenGlTarget(const std::string& title, int width, int height,
                      const std::filesystem::path& assetsRoot = {});

}  // namespace engine::render

#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/hooks.h"
#include "engine/ui/event_system.h"

namespace engine {
class Camera;
}
namespace engine::render {
class Renderer;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

// The UI of one running game (a frame-context service): its root canvases, the screen size they lay out
// for, and the event system. The canvases are laid out once a frame, in the Render phase, for the
// renderer's screen, and drawn as an overlay of the render system. In the Input phase, right after the
// pointer latches, the pointer's events go to what that layout showed, the frame the player saw; only
// when the hierarchy or the screen changed since is it laid out again first.
class UiSystem {
 public:
  static constexpr int kOverlayOrder = 0;

  UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem();

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  // The screen the canvases lay out for; every Draw takes the renderer's.
  glm::ivec2 screenSize() const { return screen_; }
  void SetScreenSize(glm::ivec2 size) { screen_ = size; }

  // Lays out every canvas, then puts them in draw order: world canvases first, the farthest first, then
  // overlay canvases by sort order.
  void Layout();
  // Lays out unless the last layout still stands: same screen, nothing created, destroyed, moved,
  // switched on or off in the hierarchy, and no canvas enabled or disabled since.
  void EnsureLaidOut();
  // Lays out for the renderer's screen and draws every canvas in order.
  void Draw(render::Renderer& renderer);
  // The front-most raycast target at the point over all canvases, laid out now; null when none.
  Graphic* Raycast(glm::vec2 point);
  // The same from the last layout (the event system, right after EnsureLaidOut).
  Graphic* RaycastLaidOut(glm::vec2 point) const;
  // True when the point is over a raycast target of any canvas, as the last drawn frame showed it.
  bool IsPointerOverUi(glm::vec2 point);

  EventSystem& events() { return events_; }
  // Layouts made so far.
  uint64_t layouts() const { return layouts_; }

 private:
  void Sort();
  std::vector<Canvas*> canvases_;  // root canvases that are enabled, in registration order until sorted
  glm::ivec2 screen_{1280, 720};
  // What the last layout was made for; a new canvas list invalidates it.
  uint64_t laidOutVersion_ = UINT64_MAX;
  glm::ivec2 laidOutScreen_{0, 0};
  uint64_t layouts_ = 0;
  EventSystem events_;
  Hooks* hooks_ = nullptr;
  Hooks::Id hook_ = 0;
};

// The camera the player looks through: of the enabled cameras the one drawn last (highest depth, the
// later enabled of equals); null when none is. World canvases hang in its view.
const Camera* FrontCamera();

// True when the point is over any UI element that catches the pointer.
bool IsPointerOverUi(glm::vec2 screenPoint);
// The same at the pointer's position this frame.
bool IsPointerOverUi();
// True when the screen point lies inside the element's rectangle (computed now).
bool IsInsideRect(const RectTransform& rect, glm::vec2 screenPoint);

}  // namespace engine::ui

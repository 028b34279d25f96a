#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/hooks.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/pointer.h"

union SDL_Event;

namespace engine::input {

class Action;
class InputSystem;
struct ActionSetDef;

// Plays events into the input system at the start of each frame, just before the latch (a scripted test
// run, a replay).
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Play(InputSystem& input) = 0;
};

// The devices and actions of one running game (a frame-context service). Events arrive at any time; first
// thing in each frame (the Input phase) the source plays, the devices latch, and then every enabled
// action reads its controls and runs its callbacks, in the order the actions were enabled: before the UI
// sends its pointer events (its hook comes later in the phase) and before any update.
//
// Touches: the first finger down while none is down is the primary touch, which the Pointer follows; no
// finger becomes primary until every finger is up. The left mouse button is one more finger, so on a
// desktop the mouse is the touch.
class InputSystem {
 public:
  static constexpr int64_t kMouseFinger = std::numeric_limits<int64_t>::min();
  static constexpr int kMaxFingers = 10;  // more at once are ignored

  InputSystem();  // inside a running frame context it updates itself in the Input phase
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  ~InputSystem();

  // Events; positions in screen pixels, origin top-left. `motion` is the mouse's movement (y down).
  void MouseMove(glm::vec2 position, glm::vec2 motion);
  void MouseMove(glm::vec2 position) { MouseMove(position, position - mousePosition_); }
  void MouseButtonChange(MouseButton button, bool down, glm::vec2 position);
  void Wheel(float steps);  // positive scrolls up / away from the user
  void FingerDown(int64_t finger, glm::vec2 position);
  void FingerMove(int64_t finger, glm::vec2 position);
  void FingerUp(int64_t finger, glm::vec2 position);
  void KeyChange(Key key, bool down);
  // Mouse, finger (normalised positions taken over `windowSize`) and key events of SDL. The mouse events
  // SDL makes up from touches, and the touches it makes up from the mouse, are dropped: the originals
  // arrive as well. Anything else is ignored.
  void Feed(const SDL_Event& event, glm::ivec2 windowSize);

  // Borrowed; null detaches.
  void SetSource(InputSource* source) { source_ = source; }
  InputSource* source() const { return source_; }

  // One frame: the source plays, the devices latch, the enabled actions run.
  void Update();

  Pointer& pointer() { return pointer_; }
  const Pointer& pointer() const { return pointer_; }
  const Mouse& mouse() const { return mouse_; }
  const Keyboard& keyboard() const { return keyboard_; }
  // Unscaled game time of the last latch, the clock of hold interactions.
  double time() const { return time_; }

  // An action-set file under the assets folder, parsed once per game and shared by every set built from
  // it. Throws io::LoadError naming the file and, for a bad field, its JSON path.
  std::shared_ptr<const ActionSetDef> LoadActions(const std::string& path);

 private:
  friend class Action;
  void Enable(const std::shared_ptr<Action>& action);
  void Disable(Action& action);
  void Forget(Action& action);
  void RunActions();
  void Compact();
  int FingerSlot(int64_t finger) const;

  Pointer pointer_;
  Mouse mouse_;
  Keyboard keyboard_;
  InputSource* source_ = nullptr;
  glm::vec2 mousePosition_{0.0f};
  int64_t fingers_[kMaxFingers]{};
  int fingerCount_ = 0;
  int64_t primary_ = 0;
  bool hasPrimary_ = false;
  double time_ = 0;

  std::vector<Action*> actions_;                // every live action, to clear their back-pointers
  std::vector<std::weak_ptr<Action>> enabled_;  // in the order enabled; emptied slots while running
  bool running_ = false;
  bool dirty_ = false;
  std::unordered_map<std::string, std::shared_ptr<const ActionSetDef>> files_;

  Hooks* hooks_ = nullptr;
  Hooks::Id hook_ = 0;
};

}  // namespace engine::input

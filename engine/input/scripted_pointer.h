#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input_system.h"

namespace engine::input {

// An input source for tests and headless runs: a queue of frames, each with the events played into the
// input system at the start of that frame. The pointer moves are mouse events, so a script takes the
// same path as a player at a desktop: the left button is the touch, and every action bound to the mouse
// or the touchscreen sees it. Attaches itself to the input it is given and detaches when it dies.
//   ScriptedPointer script(Frame().Service<InputSystem>());
//   script.Tap({640, 360}).Idle(2).Drag({100, 100}, {300, 100}, 4);
class ScriptedPointer final : public InputSource {
 public:
  explicit ScriptedPointer(InputSystem& input);
  ScriptedPointer(const ScriptedPointer&) = delete;
  ScriptedPointer& operator=(const ScriptedPointer&) = delete;
  ~ScriptedPointer() override;

  // Each call appends frames.
  ScriptedPointer& Idle(int frames = 1);               // nothing happens
  ScriptedPointer& MoveTo(glm::vec2 position);         // one frame: the pointer is there
  ScriptedPointer& Press(glm::vec2 position);          // one frame: moves there and goes down
  ScriptedPointer& Release();                          // one frame: goes up where it is
  ScriptedPointer& Tap(glm::vec2 position);            // press, then release the next frame
  ScriptedPointer& TapInOneFrame(glm::vec2 position);  // down and up within one frame
  // Press at `from`, move in `steps` equal frames to `to`, release there the frame after.
  ScriptedPointer& Drag(glm::vec2 from, glm::vec2 to, int steps);
  ScriptedPointer& Wheel(float steps);  // one frame of wheel steps
  // One frame: another mouse button or a key goes down or up where the pointer is.
  ScriptedPointer& Button(MouseButton button, bool down);
  ScriptedPointer& KeyChange(Key key, bool down);
  // One frame of a finger on the touchscreen (ids are any numbers but the mouse's).
  ScriptedPointer& FingerDown(int64_t finger, glm::vec2 position);
  ScriptedPointer& FingerMove(int64_t finger, glm::vec2 position);
  ScriptedPointer& FingerUp(int64_t finger, glm::vec2 position);

  bool done() const { return frames_.empty(); }
  size_t framesLeft() const { return frames_.size(); }

  void Play(InputSystem& input) override;

 private:
  enum class Kind { Move, Button, Wheel, Key, FingerDown, FingerMove, FingerUp };
  struct Event {
    Kind kind;
    glm::vec2 position{0.0f};
    float wheel = 0;
    int64_t id = 0;  // the button, key or finger
    bool down = false;
  };
  ScriptedPointer& One(Event e);
  std::vector<Event>& NewFrame();

  InputSystem* input_;
  std::deque<std::vector<Event>> frames_;
  glm::vec2 last_{0.0f};  // where the script left the pointer
};

}  // namespace engine::input

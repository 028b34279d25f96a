#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/pointer.h"

namespace engine::input {

// A pointer source for tests and headless runs: a queue of frames, each with the events played into the
// pointer at the start of that frame. Attaches itself to the pointer it is given and detaches when it dies.
//   ScriptedPointer script(CurrentPointer());
//   script.Tap({640, 360}).Idle(2).Drag({100, 100}, {300, 100}, 4);
class ScriptedPointer final : public PointerSource {
 public:
  explicit ScriptedPointer(Pointer& pointer);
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

  bool done() const { return frames_.empty(); }
  size_t framesLeft() const { return frames_.size(); }

  void Play(Pointer& pointer) override;

 private:
  enum class Kind { Move, Down, Up, Wheel };
  struct Event {
    Kind kind;
    glm::vec2 position{0.0f};
    float wheel = 0;
  };
  std::vector<Event>& NewFrame();

  Pointer* pointer_;
  std::deque<std::vector<Event>> frames_;
  glm::vec2 last_{0.0f};  // where the script left the pointer
};

}  // namespace engine::input

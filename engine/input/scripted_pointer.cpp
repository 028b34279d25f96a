/*
 * Builds a queue of input frames and plays it back one frame per Play call. The builder methods
 * append to frames_ and return the script so calls can be chained, while Play sends the front
 * frame's events in order and then drops it. last_ changes while the script is built, not while it
 * plays, so a later Release or Wheel is recorded where the earlier calls left the pointer.
 */
#include "engine/input/scripted_pointer.h"

namespace engine::input {

namespace {
constexpr int64_t kLeft = static_cast<int64_t>(MouseButton::Left);
}

ScriptedPointer::ScriptedPointer(InputSystem& input) : input_(&input) { input.SetSource(this); }

ScriptedPointer::~ScriptedPointer() {
  // Another source may have been set since, and that one must stay attached.
  if (input_->source() == this) input_->SetSource(nullptr);
}

std::vector<ScriptedPointer::Event>& ScriptedPointer::NewFrame() { return frames_.emplace_back(); }

ScriptedPointer& ScriptedPointer::One(Event e) {
  NewFrame().push_back(e);
  return *this;
}

// A count of zero or less appends nothing.
ScriptedPointer& ScriptedPointer::Idle(int frames) {
  for (int i = 0; i < frames; ++i) NewFrame();
  return *this;
}

ScriptedPointer& ScriptedPointer::MoveTo(glm::vec2 position) {
  last_ = position;
  return One({Kind::Move, position});
}

ScriptedPointer& ScriptedPointer::Press(glm::vec2 position) {
  last_ = position;
  return One({Kind::Button, position, 0, kLeft, true});
}

ScriptedPointer& ScriptedPointer::Release() { return One({Kind::Button, last_, 0, kLeft, false}); }

ScriptedPointer& ScriptedPointer::Tap(glm::vec2 position) { return Press(position).Release(); }

ScriptedPointer& ScriptedPointer::TapInOneFrame(glm::vec2 position) {
  auto& frame = NewFrame();
  frame.push_back({Kind::Button, position, 0, kLeft, true});
  frame.push_back({Kind::Button, position, 0, kLeft, false});
  last_ = position;
  return *this;
}

ScriptedPointer& ScriptedPointer::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  Press(from);
  // Keeps the division below away from zero. With 4 steps from x 100 to 300 the moves land on 150,
  // 200, 250 and 300, so the whole drag takes six frames.
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
  return Release();
}

ScriptedPointer& ScriptedPointer::Wheel(float steps) { return One({Kind::Wheel, last_, steps}); }

ScriptedPointer& ScriptedPointer::Button(MouseButton button, bool down) {
  return One({Kind::Button, last_, 0, static_cast<int64_t>(button), down});
}

ScriptedPointer& ScriptedPointer::KeyChange(Key key, bool down) {
  return One({Kind::Key, last_, 0, key, down});
}

// Finger calls leave last_ alone, so mouse events scripted afterwards still use the mouse's own
// position.
ScriptedPointer& ScriptedPointer::FingerDown(int64_t finger, glm::vec2 position) {
  return One({Kind::FingerDown, position, 0, finger});
}

ScriptedPointer& ScriptedPointer::FingerMove(int64_t finger, glm::vec2 position) {
  return One({Kind::FingerMove, position, 0, finger});
}

ScriptedPointer& ScriptedPointer::FingerUp(int64_t finger, glm::vec2 position) {
  return One({Kind::FingerUp, position, 0, finger});
}

void ScriptedPointer::Play(InputSystem& input) {
  // A finished script stays attached but sends nothing.
  if (frames_.empty()) return;
  for (const Event& e : frames_.front()) {
    switch (e.kind) {
      case Kind::Move:
        input.MouseMove(e.position);
        break;
      case Kind::Button:
        input.MouseButtonChange(static_cast<MouseButton>(e.id), e.down, e.position);
        break;
      case Kind::Wheel:
        input.Wheel(e.wheel);
        break;
      case Kind::Key:
        input.KeyChange(static_cast<Key>(e.id), e.down);
        break;
      case Kind::FingerDown:
        input.FingerDown(e.id, e.position);
        break;
      case Kind::FingerMove:
        input.FingerMove(e.id, e.position);
        break;
      case Kind::FingerUp:
        input.FingerUp(e.id, e.position);
        break;
    }
  }
  // Dropped only after the loop, which reads the events from this frame.
  frames_.pop_front();
}

}  // namespace engine::input

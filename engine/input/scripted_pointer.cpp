#include "engine/input/scripted_pointer.h"

namespace engine::input {

ScriptedPointer::ScriptedPointer(Pointer& pointer) : pointer_(&pointer) { pointer.SetSource(this); }

ScriptedPointer::~ScriptedPointer() {
  if (pointer_->source() == this) pointer_->SetSource(nullptr);
}

std::vector<ScriptedPointer::Event>& ScriptedPointer::NewFrame() { return frames_.emplace_back(); }

ScriptedPointer& ScriptedPointer::Idle(int frames) {
  for (int i = 0; i < frames; ++i) NewFrame();
  return *this;
}

ScriptedPointer& ScriptedPointer::MoveTo(glm::vec2 position) {
  NewFrame().push_back({Kind::Move, position});
  last_ = position;
  return *this;
}

ScriptedPointer& ScriptedPointer::Press(glm::vec2 position) {
  NewFrame().push_back({Kind::Down, position});
  last_ = position;
  return *this;
}

ScriptedPointer& ScriptedPointer::Release() {
  NewFrame().push_back({Kind::Up, last_});
  return *this;
}

ScriptedPointer& ScriptedPointer::Tap(glm::vec2 position) { return Press(position).Release(); }

ScriptedPointer& ScriptedPointer::TapInOneFrame(glm::vec2 position) {
  auto& frame = NewFrame();
  frame.push_back({Kind::Down, position});
  frame.push_back({Kind::Up, position});
  last_ = position;
  return *this;
}

ScriptedPointer& ScriptedPointer::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  Press(from);
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
  return Release();
}

ScriptedPointer& ScriptedPointer::Wheel(float steps) {
  NewFrame().push_back({Kind::Wheel, last_, steps});
  return *this;
}

void ScriptedPointer::Play(Pointer& pointer) {
  if (frames_.empty()) return;
  for (const Event& e : frames_.front()) {
    switch (e.kind) {
      case Kind::Move:
        pointer.Move(e.position);
        break;
      case Kind::Down:
        pointer.Down(e.position);
        break;
      case Kind::Up:
        pointer.Up(e.position);
        break;
      case Kind::Wheel:
        pointer.Wheel(e.wheel);
        break;
    }
  }
  frames_.pop_front();
}

}  // namespace engine::input

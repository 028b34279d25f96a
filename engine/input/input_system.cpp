#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/input/action.h"
#include "engine/input/action_set_def.h"
#include "engine/io/json_file.h"

namespace engine::input {

InputSystem::InputSystem() {
  enabled_.reserve(16);
  if (!HasFrame()) return;
  hooks_ = &Frame().hooks;
  hook_ = hooks_->Add(Phase::Input, [this] { Update(); });
}

InputSystem::~InputSystem() {
  if (hooks_) hooks_->Remove(hook_);
  // Action sets held past the game must not reach back into it.
  for (Action* a : actions_) a->input_ = nullptr;
}

void InputSystem::MouseMove(glm::vec2 position, glm::vec2 motion) {
  mousePosition_ = position;
  mouse_.Move(position, motion);
  // Between touches the pointer hovers with the mouse; a finger on the screen owns it.
  if (!hasPrimary_ || primary_ == kMouseFinger) pointer_.Move(position);
}

void InputSystem::MouseButtonChange(MouseButton button, bool down, glm::vec2 position) {
  MouseMove(position, glm::vec2(0.0f));
  mouse_.Button(button, down);
  if (button != MouseButton::Left) return;
  if (down)
    FingerDown(kMouseFinger, position);
  else
    FingerUp(kMouseFinger, position);
}

void InputSystem::Wheel(float steps) { pointer_.Wheel(steps); }

int InputSystem::FingerSlot(int64_t finger) const {
  for (int i = 0; i < fingerCount_; ++i)
    if (fingers_[i] == finger) return i;
  return -1;
}

void InputSystem::FingerDown(int64_t finger, glm::vec2 position) {
  if (FingerSlot(finger) >= 0 || fingerCount_ == kMaxFingers) return;
  fingers_[fingerCount_++] = finger;
  if (fingerCount_ != 1) return;
  primary_ = finger;
  hasPrimary_ = true;
  pointer_.Down(position);
}

void InputSystem::FingerMove(int64_t finger, glm::vec2 position) {
  if (hasPrimary_ && finger == primary_) pointer_.Move(position);
}

void InputSystem::FingerUp(int64_t finger, glm::vec2 position) {
  const int slot = FingerSlot(finger);
  if (slot < 0) return;
  fingers_[slot] = fingers_[--fingerCount_];
  if (!hasPrimary_ || finger != primary_) return;
  // The primary touch has ended; the fingers still down never take over.
  pointer_.Up(position);
  hasPrimary_ = false;
}

void InputSystem::KeyChange(Key key, bool down) { keyboard_.Set(key, down); }

void InputSystem::Update() {
  if (source_) source_->Play(*this);
  pointer_.Latch();
  mouse_.Latch();
  keyboard_.Latch();
  time_ = HasFrame() ? Frame().time.unscaledTime : time_;
  RunActions();
}

void InputSystem::RunActions() {
  running_ = true;
  // By index and up to the count at the start: a callback may enable (from the next frame) or disable
  // actions; the one running is kept alive by the lock even if its set goes.
  const size_t n = enabled_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<Action> a = enabled_[i].lock();
    if (a && a->enabled()) a->Update(time_);
  }
  running_ = false;
  if (dirty_) Compact();
}

void InputSystem::Compact() {
  std::erase_if(enabled_, [](const std::weak_ptr<Action>& w) { return w.expired(); });
  dirty_ = false;
}

void InputSystem::Enable(const std::shared_ptr<Action>& action) { enabled_.push_back(action); }

void InputSystem::Disable(Action& action) {
  for (auto it = enabled_.begin(); it != enabled_.end(); ++it) {
    if (it->lock().get() != &action) continue;
    if (running_) {
      it->reset();
      dirty_ = true;
    } else {
      enabled_.erase(it);
    }
    return;
  }
}

void InputSystem::Forget(Action& action) {
  std::erase(actions_, &action);
  // An action destroyed while enabled leaves an expired slot.
  dirty_ = true;
  if (!running_) Compact();
}

std::shared_ptr<const ActionSetDef> InputSystem::LoadActions(const std::string& path) {
  const std::string file = HasFrame() ? Frame().assets.Resolve(path) : path;
  auto& cached = files_[file];
  if (!cached) {
    try {
      cached = std::make_shared<const ActionSetDef>(ReadActionSet(io::ReadJsonFile(file), file));
    } catch (...) {
      files_.erase(file);
      throw;
    }
  }
  return cached;
}

}  // namespace engine::input

#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// A timed routine: a coroutine that waits on game time, frames or other routines.
//   Routine Blink() { Show(); co_await WaitForSeconds(0.5f); Hide(); co_await NextFrame(); ... }
// Start it with Routines::Start (or Component::StartRoutine); its first step runs at once.
class Routine {
 public:
  enum class Wait : uint8_t { None, Seconds, NextFrame, EndOfFrame, Child };

  struct promise_type {
    Wait wait = Wait::None;
    double until = 0;                           // Seconds: resume once game time reaches this
    int64_t frame = 0;                          // frame in which the wait began
    std::coroutine_handle<promise_type> child;  // Child: the routine being awaited
    bool failed = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Awaiting a routine runs it at once and resumes the caller when it is done.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle caller);
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. Each records its wait in the awaiting routine's promise; the runner resumes it.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

namespace detail {
// Resumes `h` (and whatever it awaits) while its wait is due. True when done. The end-of-frame pass
// resumes only end-of-frame waits; the Update pass all others.
bool StepRoutine(Routine::Handle h, bool endOfFramePass);
}  // namespace detail

inline bool Routine::await_suspend(Handle caller) {
  Handle child = Release();
  if (detail::StepRoutine(child, false)) {
    child.destroy();
    return false;  // finished in its first step: the caller goes on at once
  }
  caller.promise().wait = Wait::Child;
  caller.promise().child = child;
  return true;
}

}  // namespace engine

/*
 * Suspends and resumes coroutines: an awaitable writes its kind of wait and the current frame into
 * the promise, and StepRoutine reads them back to decide whether to resume. WaitForSeconds also
 * stores a due time. A nested routine is stepped through its caller's promise, so a runner needs
 * just the outermost handle.
 */
#include "engine/core/routine.h"

#include "engine/core/frame_context.h"
#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // Returning from here leads to final suspend, so a failed routine counts as done and a caller
  // awaiting it carries on.
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("Routine failed: {}", e.what());
  } catch (...) {
    log::Error("Routine failed with an unknown exception");
  }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  const Time& t = Frame().time;
  auto& p = h.promise();
  p.wait = Routine::Wait::Seconds;
  p.until = t.time + seconds;
  p.frame = t.frameCount;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = Routine::Wait::NextFrame;
  h.promise().frame = Frame().time.frameCount;
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = Routine::Wait::EndOfFrame;
  h.promise().frame = Frame().time.frameCount;
}

namespace detail {

bool StepRoutine(Routine::Handle h, bool endOfFramePass) {
  auto& p = h.promise();
  while (!h.done()) {
    const Time& t = Frame().time;
    bool due = false;
    switch (p.wait) {
      case Routine::Wait::None:
        due = true;
        break;
      case Routine::Wait::Seconds:
        // A 0.5 s wait begun at time 2.0 in frame 10 gets until = 2.5: due from frame 11 on, once
        // time plus epsilon reaches 2.5.
        due = !endOfFramePass && t.frameCount > p.frame && t.time + Time::kEpsilon >= p.until;
        break;
      case Routine::Wait::NextFrame:
        due = !endOfFramePass && t.frameCount > p.frame;
        break;
      case Routine::Wait::EndOfFrame:
        due = endOfFramePass;
        break;
      case Routine::Wait::Child:
        // The child goes first. Once done it must be destroyed by hand, as the promise holds a
        // bare handle.
        if (!StepRoutine(p.child, endOfFramePass)) return false;
        p.child.destroy();
        p.child = {};
        due = true;
        break;
    }
    if (!due) return false;
    p.wait = Routine::Wait::None;
    h.resume();
    // A fresh wait is never due in the pass that set it, except a child that already finished.
    if (p.wait != Routine::Wait::None) return h.done();
  }
  return true;
}

}  // namespace detail
}  // namespace engine

#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Keeps a run of frames to a rate. After each frame the app calls FrameDone, which waits as the mode
// asks: not at all (a headless run with a frame count: tests and benchmarks), until the next deadline of
// the rate (a headless run, or a window without vsync), or not at all while vsync paces the swaps. Vsync is
// judged by the time between frames, since a virtual display accepts a swap interval and then does not
// wait: once a whole window of frames comes faster than the display could show them, the pacer sleeps to
// the rate's deadlines from then on.
class FramePacer {
 public:
  enum class Mode : uint8_t { Unpaced, Deadlines, Vsync };
  using Clock = std::chrono::steady_clock;
  // What the pacer reads and does; the real clock unless a test hands its own.
  struct Time {
    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> sleepUntil;
  };
  static Time RealTime();

  static constexpr double kRate = 60;  // frames a second when the pacer keeps the time
  static constexpr int kJudged = 30;   // frames judged at a time for vsync

  // `displayRate`: the display's refresh rate in Hz, which vsync would pace to (0: unknown, taken as 60).
  explicit FramePacer(Mode mode, double displayRate = 0, Time time = RealTime());

  void FrameDone();
  Mode mode() const { return mode_; }

 private:
  void SleepToDeadline(Clock::time_point now);
  void JudgeVsync(Clock::time_point now);

  Mode mode_;
  Clock::duration period_;      // of kRate
  Clock::duration vsyncFloor_;  // shorter median frames than this: the swaps do not wait
  Time time_;
  Clock::time_point next_{};  // the next deadline
  Clock::time_point last_{};  // the last frame's end
  std::array<Clock::duration, kJudged> intervals_{};
  int judged_ = 0;
};

}  // namespace engine

#include "engine/core/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "engine/core/log.h"

namespace engine {

namespace {

FramePacer::Clock::duration PeriodOf(double hz) {
  return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

}  // namespace

FramePacer::Time FramePacer::RealTime() {
  return {[] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }};
}

FramePacer::FramePacer(Mode mode, double displayRate, Time time)
    : mode_(mode),
      period_(PeriodOf(kRate)),
      // A vsynced swap comes once a refresh; a median a quarter shorter than that is no vsync at all.
      vsyncFloor_(PeriodOf(displayRate > 0 ? displayRate : kRate) * 3 / 4),
      time_(std::move(time)) {}

void FramePacer::FrameDone() {
  if (mode_ == Mode::Unpaced) return;
  const Clock::time_point now = time_.now();
  if (mode_ == Mode::Vsync)
    JudgeVsync(now);
  else
    SleepToDeadline(now);
}

void FramePacer::SleepToDeadline(Clock::time_point now) {
  next_ = next_ == Clock::time_point{} ? now + period_ : next_ + period_;
  // A frame that ran past its deadline starts the count again from now: no burst of frames to catch up.
  if (next_ < now) next_ = now;
  time_.sleepUntil(next_);
}

void FramePacer::JudgeVsync(Clock::time_point now) {
  if (last_ != Clock::time_point{}) intervals_[static_cast<size_t>(judged_++)] = now - last_;
  last_ = now;
  if (judged_ < kJudged) return;
  judged_ = 0;
  std::array<Clock::duration, kJudged> sorted = intervals_;
  std::nth_element(sorted.begin(), sorted.begin() + kJudged / 2, sorted.end());
  const Clock::duration median = sorted[kJudged / 2];
  if (median >= vsyncFloor_) return;
  mode_ = Mode::Deadlines;
  log::Info("Vsync does not hold (a frame every {:.1f} ms): pacing to {} Hz",
            std::chrono::duration<double, std::milli>(median).count(), static_cast<int>(kRate));
  SleepToDeadline(now);
}

}  // namespace engine

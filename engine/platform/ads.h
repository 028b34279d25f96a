#pragma once
#include <functional>

#include "engine/core/routines.h"

namespace engine::platform {

// Stand-in for the platform's advertisements. A full-screen request is only logged. A rewarded one plays a
// simulated viewing of kViewingSeconds of game time and then reports the reward, on the main thread from
// the routine pass of a later frame, never from inside ShowRewarded.
class Ads {
 public:
  Ads() = default;
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;
  ~Ads();

  static constexpr float kViewingSeconds = 1.0f;

  void ShowFullScreen();
  int fullScreenRequests() const { return fullScreenRequests_; }

  // `onRewarded(id)` runs once the viewing ends. While a viewing runs, a new request is not shown again:
  // the one on screen reports to the newest callback.
  void ShowRewarded(int id, std::function<void(int)> onRewarded);
  bool showingRewarded() const { return viewing_ != 0; }
  // 0 .. 1 through the running viewing; 0 when none runs.
  float rewardedProgress() const;

 private:
  Routine Viewing();
  std::function<void(int)> onRewarded_;
  int id_ = 0;
  double startedAt_ = 0;
  Routines::Id viewing_ = 0;
  int fullScreenRequests_ = 0;
};

}  // namespace engine::platform

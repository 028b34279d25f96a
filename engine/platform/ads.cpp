/*
 * Runs at most one simulated viewing at a time, as a routine of the frame context. A non-zero
 * viewing_ blocks a second start and drives the progress value, while the id and callback wait in
 * members until the routine wakes.
 */
#include "engine/platform/ads.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"

namespace engine::platform {

Ads::~Ads() {
  // The routine uses this object's members, so it must not outlive it.
  if (viewing_ && HasFrame()) Frame().routines.Stop(viewing_);
}

void Ads::ShowFullScreen() {
  ++fullScreenRequests_;
  log::Info("Full-screen advertisement requested");
}

void Ads::ShowRewarded(int id, std::function<void(int)> onRewarded) {
  id_ = id;
  onRewarded_ = std::move(onRewarded);
  if (viewing_) return;
  log::Info("Rewarded advertisement shown");
  startedAt_ = Frame().time.time;
  viewing_ = Frame().routines.Start(Viewing());
}

float Ads::rewardedProgress() const {
  if (!viewing_) return 0;
  return std::clamp(static_cast<float>((Frame().time.time - startedAt_) / kViewingSeconds), 0.0f, 1.0f);
}

Routine Ads::Viewing() {
  co_await WaitForSeconds{kViewingSeconds};
  // Cleared before the report, so a ShowRewarded call inside the callback starts a new viewing.
  viewing_ = 0;
  log::Info("Rewarded advertisement watched");
  // Moved out first: the reward may ask for the next advertisement.
  std::function<void(int)> report = std::exchange(onRewarded_, nullptr);
  if (report) report(id_);
}

}  // namespace engine::platform

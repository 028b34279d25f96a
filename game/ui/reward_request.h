#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/rx/subscription.h"

namespace game {

class WindowBaseViewModel;

// The rewards a window asks the platform for. Each request's reward is honoured once, and only while the
// window that asked has stayed open since: the platform may report late (after the window moved the game
// on) or twice, and a reward must neither pay twice nor act on a game that has moved on. A newer request
// voids the older ones.
class RewardRequests {
 public:
  explicit RewardRequests(WindowBaseViewModel& window);
  RewardRequests(const RewardRequests&) = delete;
  RewardRequests& operator=(const RewardRequests&) = delete;

  // The action to hand SdkFeature::ShowRewardVideo. It holds this object weakly, so a reward reported
  // after the window is gone does nothing.
  std::function<void()> Request(std::function<void()> reward);

 private:
  struct State {
    uint64_t serial = 0;  // the request that may still be honoured
    engine::Ref<WindowBaseViewModel> window;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
  engine::rx::Subscription _closed;  // last: ends before the state goes
};

}  // namespace game

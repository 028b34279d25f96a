/*
 * Wraps a reward in a callback that pays out only if its serial is still the current one. If
 * requests take serials 1 and 2, the first callback finds 2 and does nothing; closing the window
 * makes it 3 and voids the second.
 */
#include "game/ui/reward_request.h"

#include "game/ui/window_base_view_model.h"

namespace game {

RewardRequests::RewardRequests(WindowBaseViewModel& window) {
  _state->window = &window;
  // Closing voids whatever was asked while the window was open.
  _closed = window.IsOpend.Subscribe([state = _state.get()](bool open) {
    if (!open) ++state->serial;
  });
}

std::function<void()> RewardRequests::Request(std::function<void()> reward) {
  const uint64_t serial = ++_state->serial;
  return [weak = std::weak_ptr<State>(_state), serial, reward = std::move(reward)] {
    const std::shared_ptr<State> state = weak.lock();
    if (!state || state->serial != serial) return;
    const WindowBaseViewModel* window = state->window.Get();
    if (!window || !window->IsOpend.Value()) return;
    // Raised before the reward runs, so a repeated report made from inside reward() already fails
    // the serial check.
    ++state->serial;  // once
    reward();
  };
}

}  // namespace game

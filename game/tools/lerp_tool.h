#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace game {

struct LerpTool {
  // A routine for the caller to start: `startPoint`'s position, taken now, then after `delay` seconds
  // moved once a frame along the straight line toward the point `jumpHeight` above `endPoint` (followed as
  // it moves) at elapsed / lerpDuration of the way, while that share is below 1; then `endEvent`. The last
  // position written falls short of the target. Ends at once, without `endEvent`, when either transform is
  // gone.
  static engine::Routine DoJump(engine::Ref<engine::Transform> startPoint,
                                engine::Ref<engine::Transform> endPoint, float jumpHeight, float lerpDuration,
                                std::function<void()> endEvent = {}, float delay = 0);
};

}  // namespace game

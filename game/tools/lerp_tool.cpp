/*
 * Moves a transform as a coroutine that writes one position per frame and tests both references
 * again after every wait, because either object may be destroyed meanwhile.
 */
#include "game/tools/lerp_tool.h"

#include <algorithm>

#include "engine/core/frame_context.h"

namespace game {

engine::Routine LerpTool::DoJump(engine::Ref<engine::Transform> startPoint,
                                 engine::Ref<engine::Transform> endPoint, float jumpHeight,
                                 float lerpDuration, std::function<void()> endEvent, float delay) {
  if (!startPoint || !endPoint) co_return;
  const glm::vec3 start = startPoint->position();
  float elapsed = 0;
  co_await engine::WaitForSeconds{delay};
  while (elapsed < lerpDuration) {
    if (!startPoint || !endPoint) co_return;
    const float t = std::clamp(elapsed / lerpDuration, 0.0f, 1.0f);
    const glm::vec3 target = endPoint->position() + glm::vec3(0, 1, 0) * jumpHeight;
    startPoint->SetPosition(start + (target - start) * t);
    // Added after the write, so the first pass uses t = 0; a lerpDuration of 0 skips the loop and
    // its division.
    elapsed += engine::Frame().time.deltaTime;
    co_await engine::NextFrame{};
  }
  if (!startPoint || !endPoint) co_return;
  if (endEvent) endEvent();
}

}  // namespace game

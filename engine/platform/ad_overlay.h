#pragma once
#include "engine/platform/ads.h"
#include "engine/render/renderer.h"

namespace engine::platform {

// The plain screen of a rewarded viewing: the game dimmed, a panel with "Advertisement" and a progress
// bar that fills over the viewing. Draws nothing while no viewing runs. Call in the 2D part of a frame,
// after the game's own interface.
void DrawRewardedOverlay(const Ads& ads, render::Renderer& renderer);

}  // namespace engine::platform

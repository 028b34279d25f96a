/*
 * Paints the rewarded viewing back to front: dimming layer, centred panel, title, bar track, then
 * the filled part. Sizes derive from the current screen size, and Ads supplies whether to draw and
 * how far the bar has got.
 */
#include "engine/platform/ad_overlay.h"

#include <algorithm>

namespace engine::platform {

void DrawRewardedOverlay(const Ads& ads, render::Renderer& renderer) {
  if (!ads.showingRewarded()) return;
  const glm::vec2 screen = renderer.screenSize();
  renderer.DrawQuad({{0, 0}, screen, {0.05f, 0.06f, 0.08f, 0.85f}});

  // A 1000 by 500 screen gives a 640 by 200 panel (width capped) with its corner at (180, 150).
  const glm::vec2 panelSize{std::min(screen.x * 0.8f, 640.0f), std::min(screen.y * 0.4f, 220.0f)};
  const glm::vec2 panelMin = (screen - panelSize) * 0.5f;
  renderer.DrawQuad({panelMin, panelMin + panelSize, {0.16f, 0.18f, 0.22f, 1}});

  render::TextRun title;
  title.text = "Advertisement";
  title.origin = panelMin + glm::vec2(0, panelSize.y * 0.12f);
  title.boxSize = {panelSize.x, panelSize.y * 0.4f};
  title.pixelSize = std::max(18.0f, panelSize.y * 0.2f);
  title.color = {0.92f, 0.93f, 0.95f, 1};
  title.align = render::Align::Center;
  renderer.DrawText(title);

  const float margin = panelSize.x * 0.1f;
  const glm::vec2 barMin = panelMin + glm::vec2(margin, panelSize.y * 0.62f);
  const glm::vec2 barMax = barMin + glm::vec2(panelSize.x - 2 * margin, panelSize.y * 0.14f);
  renderer.DrawQuad({barMin, barMax, {0.08f, 0.09f, 0.11f, 1}});
  // Progress is clamped to 0..1, so the fill stays inside the track: 512 wide at 0.25 fills 128.
  const float filled = (barMax.x - barMin.x) * ads.rewardedProgress();
  renderer.DrawQuad({barMin, {barMin.x + filled, barMax.y}, {0.98f, 0.75f, 0.18f, 1}});
}

}  // namespace engine::platform

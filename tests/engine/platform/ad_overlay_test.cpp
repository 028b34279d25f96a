/*
 * Checks the overlay drawn over a rewarded viewing by painting it into a renderer that only keeps
 * lists of quads and texts. The same Ads service is drawn before a viewing, halfway through it and
 * after it has reported, with the loop's steps moving the viewing along in between.
 */
#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/platform/ad_overlay.h"
#include "engine/platform/platform.h"

namespace {

// Records what is drawn; draws nothing.
class RecordingRenderer : public engine::render::Renderer {
 public:
  glm::ivec2 screenSize() const override { return {1280, 720}; }
  void Begin() override {}
  void Draw3D(const engine::render::View&, std::span<const engine::render::Solid>) override {}
  void DrawQuad(const engine::render::Quad& q) override { quads.push_back(q); }
  void DrawText(const engine::render::TextRun& t) override { texts.push_back(t.text); }
  glm::vec2 MeasureText(std::string_view, float, float) const override { return {}; }
  void End() override {}
  engine::render::TextureId LoadTexture(const std::string&) override { return 0; }
  bool Capture(std::vector<uint8_t>&, int&, int&) override { return false; }

  // Begin leaves both lists alone, so they grow over successive draws until the test clears them.
  std::vector<engine::render::Quad> quads;
  std::vector<std::string> texts;
};

}  // namespace

TEST(AdOverlay, ShowsOnlyDuringAViewingWithABarThatFillsWithIt) {
  engine::Loop loop;
  auto& ads = loop.context().Service<engine::platform::Platform>().ads;
  RecordingRenderer r;
  engine::platform::DrawRewardedOverlay(ads, r);
  EXPECT_TRUE(r.quads.empty());

  ads.ShowRewarded(0, [](int) {});
  // Five steps of 0.1 s are half of the one-second viewing, hence the fill at 0.5 of the bar's
  // width below.
  for (int i = 0; i < 5; ++i) loop.Step(0.1f);
  engine::platform::DrawRewardedOverlay(ads, r);
  ASSERT_EQ(r.quads.size(), 4u);  // dimmer, panel, bar, fill
  EXPECT_EQ(r.quads[0].max, glm::vec2(1280, 720)) << "covers the game";
  const auto& bar = r.quads[2];
  const auto& fill = r.quads[3];
  EXPECT_NEAR((fill.max.x - fill.min.x) / (bar.max.x - bar.min.x), 0.5f, 1e-4);
  EXPECT_EQ(r.texts, (std::vector<std::string>{"Advertisement"}));

  for (int i = 0; i < 5; ++i) loop.Step(0.1f);
  // Without this the four quads of the previous draw would still be counted.
  r.quads.clear();
  engine::platform::DrawRewardedOverlay(ads, r);
  EXPECT_TRUE(r.quads.empty()) << "gone once the viewing has reported";
}

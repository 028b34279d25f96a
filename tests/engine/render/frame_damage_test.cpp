// Where a frame changed: the pixels a solid may cover, and how the changed rectangles are kept.
#include "engine/render/frame_damage.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::render::FrameDamage;
using engine::render::PixelRect;
using engine::render::Shape;

// The same 640:360 ratio as the projection below.
constexpr glm::ivec2 kFrame{640, 360};

// Looks along +z with a near plane at 0.3 and a far plane at 200, the distances the cases are
// chosen around.
engine::render::View EyeAtOrigin() {
  engine::render::View v;
  v.eye = {0, 0, 0};
  v.view = glm::lookAt(v.eye, {0, 0, 1}, {0, 1, 0});
  v.projection = glm::perspective(glm::radians(60.0f), 640.0f / 360.0f, 0.3f, 200.0f);
  return v;
}

// Gives every shape the same unit box, so a lookup by any shape finds valid bounds.
engine::render::ShapeBoxes UnitBoxes() {
  engine::render::ShapeBoxes boxes;
  boxes.fill({glm::vec3(-0.5f), glm::vec3(0.5f)});
  return boxes;
}

// Neither scaled nor turned, so the solid reaches half a unit to each side of the given point.
engine::render::Solid BoxAt(glm::vec3 at) {
  engine::render::Solid s;
  s.shape = Shape::Box;
  s.model = glm::translate(glm::mat4(1), at);
  return s;
}

struct FootprintCase {
  const char* name;
  glm::vec3 at;
  // When false the footprint must be empty, and the test stops there.
  bool seen;
  bool wholeWidth;  // reaches both sides of the frame
};

class SolidFootprint : public ::testing::TestWithParam<FootprintCase> {};

}  // namespace

TEST_P(SolidFootprint, CoversWhatTheSolidCanDrawAndNoMore) {
  const FootprintCase& c = GetParam();
  const engine::render::View view = EyeAtOrigin();
  const PixelRect r = engine::render::SolidFootprint(view, kFrame, BoxAt(c.at), UnitBoxes());
  EXPECT_EQ(!r.empty(), c.seen);
  if (!c.seen) return;
  const glm::vec4 clip = view.projection * view.view * glm::vec4(c.at, 1);
  // clip.w is the depth in front of the eye. A centre nearer than the near plane has no useful
  // projection, so that case checks only the width.
  if (clip.w > 0.3f) {
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Clip space has y pointing up while pixel rows run down, hence 1 - ndc.y.
    const glm::vec2 centre((ndc.x + 1) * 0.5f * kFrame.x, (1 - ndc.y) * 0.5f * kFrame.y);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::vec2(r.min), centre)) &&
                glm::all(glm::greaterThanEqual(glm::vec2(r.max), centre)))
        << "the centre lies inside";
  }
  EXPECT_EQ(r.min.x == 0 && r.max.x == kFrame.x, c.wholeWidth) << r.min.x << ".." << r.max.x;
}

// At depth 5 the view reaches about 5.1 units sideways, so a box at x = 40 is well outside. The
// box at z = 0.2 spans -0.3 to 0.7, through both the eye and the near plane, and must claim the
// whole width.
INSTANTIATE_TEST_SUITE_P(
    Frame, SolidFootprint,
    ::testing::Values(FootprintCase{"InFrontSmallAroundItsCentre", {1, 0.5f, 10}, true, false},
                      FootprintCase{"FarAwayStillSeen", {0, 0, 150}, true, false},
                      FootprintCase{"WhollyBehindTheEye", {0, 0, -3}, false, false},
                      FootprintCase{"OffToTheSide", {40, 0, 5}, false, false},
                      FootprintCase{"ThroughTheNearPlaneAcrossTheFrame", {0, 0, 0.2f}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDamage, KeepsApartWhatIsApartAndMergesWhatTouchesOrOverflows) {
  FrameDamage d(kFrame);
  EXPECT_TRUE(d.none());
  d.Add({{700, 10}, {720, 20}});  // outside the frame
  EXPECT_TRUE(d.none());
  d.Add({{10, 10}, {20, 20}});
  d.Add({{100, 10}, {110, 20}});
  ASSERT_EQ(d.rects().size(), 2u);
  d.Add({{20, 10}, {30, 20}});  // touches the first
  ASSERT_EQ(d.rects().size(), 2u);
  // The two share an edge but no pixel, and that is enough: 10..20 and 20..30 become 10..30 in the
  // first one's place.
  EXPECT_EQ(d.rects()[0].min, glm::ivec2(10, 10));
  EXPECT_EQ(d.rects()[0].max, glm::ivec2(30, 20));
  d.Add({{300, 300}, {310, 310}});
  d.Add({{500, 10}, {510, 20}});
  d.Add({{600, 300}, {610, 310}});  // a fifth: the pair that grows least becomes one
  // Joining 10..30 with 100..110 makes 100 × 10 = 1000 pixels out of 300, a growth of 700; the
  // next cheapest pair, the two on rows 300..310, would add 2900.
  ASSERT_EQ(d.rects().size(), FrameDamage::kMaxRects);
  long area = 0;
  for (const PixelRect& r : d.rects()) area += static_cast<long>(r.max.x - r.min.x) * (r.max.y - r.min.y);
  // The expected merge leaves about 1300 pixels, so this fails if overflow falls back to the whole
  // frame.
  EXPECT_LT(area, 640 * 360 / 4);
  for (size_t i = 0; i < d.rects().size(); ++i)
    for (size_t j = i + 1; j < d.rects().size(); ++j)
      EXPECT_TRUE(d.rects()[i].Intersect(d.rects()[j]).empty()) << "no pixel drawn twice";
  EXPECT_FALSE(d.all());
  // Replaces the separate rectangles with a single one covering the frame.
  d.All();
  EXPECT_TRUE(d.all());
  ASSERT_EQ(d.rects().size(), 1u);
  EXPECT_EQ(d.rects()[0].max, kFrame);
}

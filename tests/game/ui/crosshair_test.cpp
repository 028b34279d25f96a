// The HUD's authored crosshair driven as the player's weapons system drives it (a stand-in here): its
// spread, its kick on every shot and its hit flash, however many player characters have been built.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/tween_system.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

// What the player's weapons system does to the crosshair: writes its weapon's recoil and spray, then
// initialises it (once per player character built); kicks it on every shot. The enemies' stats flash it.
struct StandInWeaponsSystem {
  game::CrosshairViewModel& crosshair;
  void Init(float recoil, float spray) {
    crosshair.RecoilForce.SetValue(recoil);
    crosshair.Spray.SetValue(spray);
    crosshair.Init();
  }
  void Shot() { crosshair.RecoilCommand.Execute(); }
  void Hit() { crosshair.HittedCommand.Execute(); }
};

struct Crosshair : test::MenuFixture {
  // Parts and markers as authored (anchored positions, y down).
  const std::vector<glm::vec2> kParts{{0, -18}, {18, 0}, {0, 18}, {-18, 0}};
  const std::vector<glm::vec2> kMarkers{{13, -13}, {13, 13}, {-13, 13}, {-13, -13}};
  static constexpr float kSprayScale = 6, kRecoilScale = 4, kHitScale = 8;

  Crosshair() {
    Start();
    hud->Open();
  }
  StandInWeaponsSystem Weapons() { return {*hud->CrosshairViewModel}; }
  glm::vec2 At(const char* part) {
    return engine::ui::RectOf(Obj((std::string("Canvas/HudWindow/Crosshair/") + part).c_str()))
        .anchoredPosition;
  }
  std::vector<glm::vec2> Parts() { return {At("Top"), At("Right"), At("Bottom"), At("Left")}; }
  std::vector<glm::vec2> Markers() {
    return {At("HitTopRight"), At("HitBottomRight"), At("HitBottomLeft"), At("HitTopLeft")};
  }
  float MarkerAlpha() { return Find<engine::ui::Image>("Canvas/HudWindow/Crosshair/HitTopRight")->color.a; }
  // The authored layout pushed out along each part's own up by `d`.
  std::vector<glm::vec2> Out(float d) {
    return {kParts[0] + glm::vec2(0, -d), kParts[1] + glm::vec2(d, 0), kParts[2] + glm::vec2(0, d),
            kParts[3] + glm::vec2(-d, 0)};
  }
  size_t Tweens() { return engine::Frame().Service<engine::tween::TweenSystem>().count(); }
};

void ExpectNear(const std::vector<glm::vec2>& got, const std::vector<glm::vec2>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << what << " " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << what << " " << i;
  }
}

}  // namespace

TEST_F(Crosshair, SpraySpreadsThePartsAlongTheirOwnUpAndASecondInitLeavesThemWhereTheFirstPutThem) {
  StandInWeaponsSystem weapons = Weapons();
  weapons.Init(1, 0);
  ExpectNear(Parts(), kParts, "spray 0");
  weapons.Init(1, 2);
  ExpectNear(Parts(), Out(2 * kSprayScale), "spray 2");
  weapons.Init(1, 2);
  ExpectNear(Parts(), Out(2 * kSprayScale), "again");
  weapons.Init(3, 0);
  ExpectNear(Parts(), kParts, "back to 0");
  EXPECT_EQ(MarkerAlpha(), 0);
}

TEST_F(Crosshair, OneShotKicksEachPartOnceAndOneHitFlashesOnceAfterSeveralBuilds) {
  StandInWeaponsSystem weapons = Weapons();
  for (int build = 0; build < 3; ++build) weapons.Init(1.5f, 1);
  Steps(1);
  const size_t before = Tweens();
  weapons.Shot();
  EXPECT_EQ(Tweens(), before + 4);  // one per part
  weapons.Hit();
  EXPECT_EQ(Tweens(), before + 12);  // a move and a fade per marker
  Steps(5);                          // 0.1 s: the kick and the markers at their farthest, the fade half in
  ExpectNear(Parts(), Out(kSprayScale + 1.5f * kRecoilScale), "kicked");
  const float d = kHitScale * std::sqrt(0.5f);  // along the diagonal, a canvas unit a pixel at 1280×720
  ExpectNear(Markers(),
             {kMarkers[0] + glm::vec2(d, -d), kMarkers[1] + glm::vec2(d, d), kMarkers[2] + glm::vec2(-d, d),
              kMarkers[3] + glm::vec2(-d, -d)},
             "markers out");
  Steps(5);  // 0.2 s: all back, the markers fully shown
  ExpectNear(Parts(), Out(kSprayScale), "back at rest");
  ExpectNear(Markers(), kMarkers, "markers back");
  EXPECT_FLOAT_EQ(MarkerAlpha(), 1);
  Steps(15);  // 0.5 s: the flash is over
  EXPECT_FLOAT_EQ(MarkerAlpha(), 0);
}

TEST_F(Crosshair, AShotDuringAKickStartsFromWhereThePartIsAndReturnsToTheSameRest) {
  StandInWeaponsSystem weapons = Weapons();
  weapons.Init(1, 0);
  Steps(1);
  weapons.Shot();
  Steps(3);
  const glm::vec2 displaced = At("Top");
  weapons.Shot();
  Steps(1);
  EXPECT_LT(At("Top").y, kParts[0].y - 1);  // not snapped back: the new kick begins out there
  EXPECT_NEAR(At("Top").y, displaced.y, 1.5f);
  Steps(14);
  ExpectNear(Parts(), kParts, "rest");
}

TEST_F(Crosshair, AnInitDuringAKickOrAFlashRecordsNoDisplacedRest) {
  StandInWeaponsSystem weapons = Weapons();
  weapons.Init(2, 0);
  Steps(1);
  weapons.Shot();
  weapons.Hit();
  Steps(3);
  ASSERT_NE(At("HitTopRight"), kMarkers[0]);
  weapons.Init(2, 0);  // the next player character
  ExpectNear(Parts(), kParts, "parts");
  ExpectNear(Markers(), kMarkers, "markers");
  EXPECT_EQ(MarkerAlpha(), 0);
  Steps(30);  // what ran before moves nothing any more
  ExpectNear(Parts(), kParts, "parts later");
  ExpectNear(Markers(), kMarkers, "markers later");
  weapons.Hit();
  Steps(10);
  ExpectNear(Markers(), kMarkers, "the next flash returns to the authored place");
}

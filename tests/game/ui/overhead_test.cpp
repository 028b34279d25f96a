// An enemy's authored overhead views: health bar, damage number and head-shot marker, over its head in the
// scene, driven as its stats system drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/ui/overhead_fixture.h"

namespace {

using game::BodyPartType;

struct DamageCase {
  const char* name;
  std::vector<std::pair<float, float>> hits;  // seconds after the one before, damage
  const char* shows;                          // "" when nothing shows
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

struct DamageNumbers : test::OverheadFixture, ::testing::WithParamInterface<DamageCase> {};
struct Overhead : test::OverheadFixture {};

}  // namespace

// What the number reads a moment after the last hit.
TEST_P(DamageNumbers, AddUpQuickHits) {
  test::StandInEnemyStats stats = Build(1000);
  for (const auto& [after, amount] : GetParam().hits) {
    Seconds(after);
    stats.Hit(amount);
  }
  Seconds(0.4f);
  const engine::ui::Text& number = *Child(Child(*head, "Damage"), "Number").GetComponent<engine::ui::Text>();
  const bool visible = number.color.a > 0;
  EXPECT_EQ(visible ? number.text() : std::string(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamageNumbers,
    ::testing::Values(DamageCase{"TwoQuickHitsOf25Show50", {{0, 25}, {0.1f, 25}}, "50"},
                      DamageCase{"AHitThreeSecondsLaterShows25Again", {{0, 25}, {0.1f, 25}, {3, 25}}, "25"},
                      DamageCase{"AFirstHitOfLessThanAHalfShowsNothing", {{0, 0.4f}}, ""},
                      DamageCase{"ASmallHitWhileShowingKeepsTheSumOnScreen", {{0, 25}, {2.5f, 0.4f}}, "25"},
                      DamageCase{"HalvesRoundToEven", {{0, 12.5f}, {0.1f, 13.5f}}, "26"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Overhead, TheBarFollowsTheHealthWithItsTrailBehindAndAnEmptyMaximumShowsEmpty) {
  test::StandInEnemyStats stats = Build(100);
  auto& fill = *Child(Child(Child(*head, "HpBar"), "Bars"), "Fill").GetComponent<engine::ui::Image>();
  auto& trail = *Child(Child(Child(*head, "HpBar"), "Bars"), "Trail").GetComponent<engine::ui::Image>();
  stats.Hit(50);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(trail.fillAmount(), 1);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(trail.fillAmount(), 0.5f);

  stats.Hit(60);  // the kill: no tween, the bar hidden
  EXPECT_FALSE(Child(Child(*head, "HpBar"), "Bars").activeSelf());
  stats.Revive();
  EXPECT_TRUE(Child(Child(*head, "HpBar"), "Bars").activeSelf());
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 1);

  bar->MaxHp = 0;
  bar->HitCommand.Execute();
  Seconds(0.6f);
  EXPECT_EQ(fill.fillAmount(), 0);
  EXPECT_EQ(trail.fillAmount(), 0);
}

TEST_F(Overhead, AfterSeveralInitsOneHitStartsOneTweenPerBarImage) {
  test::StandInEnemyStats stats = Build(100);
  bar->Init();
  bar->Init();
  loop.Step(kDt);
  const size_t before = engine::Frame().Service<engine::tween::TweenSystem>().count();
  stats.Hit(10);
  EXPECT_EQ(engine::Frame().Service<engine::tween::TweenSystem>().count(),
            before + 2 + 1);  // fill, trail, and the number's sequence
}

TEST_F(Overhead, AHeadShotKillPlaysTheMarkerOnceAndAnyOtherKillNothing) {
  test::StandInEnemyStats stats = Build(50);
  engine::Object& marker = Child(*head, "Headshot");
  stats.Hit(60, BodyPartType::Spline2);
  Seconds(0.5f);
  EXPECT_EQ(marker.transform().localScale(), glm::vec3(0));
  stats.Revive();
  stats.Hit(60, BodyPartType::Head);
  Seconds(0.5f);
  EXPECT_EQ(marker.transform().localScale(), glm::vec3(1));
}

// At death the overhead object is detached where it is and destroyed 3 s later, the body 6 s later:
// what runs on it ends with it.
TEST_F(Overhead, TheDetachedOverheadStaysWhereItIsAndItsTweensDieWithIt) {
  test::StandInEnemyStats stats = Build(100);
  stats.Hit(40);
  stats.Hit(70, BodyPartType::Head);
  const glm::vec3 where = head->transform().position();
  head->transform().SetParent(nullptr, true);
  engine::Destroy(*head, 3);
  engine::Destroy(*enemy, 6);
  enemy->transform().SetLocalPosition({5, 0, 8});  // a ragdoll's fall
  EXPECT_EQ(head->transform().position(), where);
  EXPECT_GT(engine::Frame().Service<engine::tween::TweenSystem>().count(), 0u);
  Seconds(3.1f);
  EXPECT_EQ(engine::Frame().Service<engine::tween::TweenSystem>().count(), 0u);
  Seconds(3.1f);
  EXPECT_EQ(scene.Find("Enemy"), nullptr);
}

/*
 * Pins down the edge cases of the GameExtensions helpers: scene lookup, rounding, number text,
 * layer masks, copying, searching, rotation and shuffling. Most pure functions run through a table
 * of inputs and expected results. Helpers that depend on engine state, such as scene lookup and
 * eased rotation, aren't handed the loop, so the tests create one first and step it where frame
 * time or a pending destruction matters. The fixture supplies a new loop and scene for the tests
 * that need objects.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "game/data/damage_data.h"
#include "game/data/stats/weapon_stats.h"
#include "game/data/types/weapon_name.h"
#include "game/tools/game_extensions.h"
#include "game/tools/round_to_int.h"

namespace {

using game::GameExtensions;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(GameExtensions, ASceneExistsOnlyUnderItsExactName) {
  engine::Loop loop;
  // Two entries are near misses on purpose: "level_2" differs in case and "Level_4 " ends in a
  // space, so asking for "Level_2" or "Level_4" must fail.
  loop.scenes().SetBuildList({"_Root", "Level_1", "Level_3", "level_2", "Level_4 "}, "assets/scenes");
  struct Case {
    const char* name;
    bool exists;
  };
  const Case cases[] = {{"Level_1", true},  {"Level_3", true},  {"_Root", true},         {"Level_2", false},
                        {"Level_4", false}, {"level_1", false}, {"Level_3.json", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(GameExtensions::IsSceneExists(c.name), c.exists) << c.name;
  // Setting the list replaces it, so a name found a moment ago is gone.
  loop.scenes().SetBuildList({}, "");
  EXPECT_FALSE(GameExtensions::IsSceneExists("Level_1"));
}

TEST(GameExtensions, NextElementTest) {
  const int max = std::numeric_limits<int>::max();
  struct Case {
    int id, count;
    bool next;
  };
  // The id is an index, and a next element exists when id + 1 is below the count: 1 of 3 has one,
  // 2 of 3 is the last. An id of -1 stands before the first element, so it has a next one only if
  // the list isn't empty. With both at the int maximum, id + 1 would overflow, yet the answer must
  // be false.
  const Case cases[] = {{2, 3, false},  {1, 3, true},  {0, 0, false},
                        {-1, 0, false}, {-1, 1, true}, {max, max, false}};
  for (const Case& c : cases) EXPECT_EQ(GameExtensions::HaveNextElementInList(c.id, c.count), c.next) << c.id;
}

TEST(GameExtensions, WholeNumbersRoundToEven) {
  struct Case {
    double value;
    int rounded;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values that aren't finite give
  // 0, while finite ones beyond the int range stop at its limits.
  const Case cases[] = {{2.5, 2},
                        {3.5, 4},
                        {-2.5, -2},
                        {0.49, 0},
                        {29.5, 30},
                        {kNaN, 0},
                        {INFINITY, 0},
                        {-INFINITY, 0},
                        {1e20, std::numeric_limits<int>::max()},
                        {-1e20, std::numeric_limits<int>::min()}};
  for (const Case& c : cases) EXPECT_EQ(game::RoundToInt(c.value), c.rounded) << c.value;

  // Even numbers stay as they are, and an odd number goes to the neighbour divisible by four, as
  // when half of it is rounded to even and doubled: 5 / 2 = 2.5, then 2, then 4. For the int
  // maximum that neighbour would be 2^31, which doesn't fit, so the result is the even number
  // below.
  const int pairs[][2] = {{3, 4},
                          {5, 4},
                          {7, 8},
                          {1, 0},
                          {-3, -4},
                          {-1, 0},
                          {6, 6},
                          {0, 0},
                          {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1},
                          {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
  for (auto [in, out] : pairs) EXPECT_EQ(GameExtensions::RoundIntToEven(in), out) << in;

  // The tie rule applies after scaling: 0.125 * 100 = 12.5 becomes 12, hence 0.12.
  EXPECT_FLOAT_EQ(GameExtensions::RoundToDecimalPlaces(0.125f, 2), 0.12f);
  EXPECT_FLOAT_EQ(GameExtensions::RoundToDecimalPlaces(2.5f, 0), 2.0f);
  EXPECT_FLOAT_EQ(GameExtensions::RoundToDecimalPlaces(1.2345f, 3),
                  1.234f);  // 1234.5 as a float is 1234.4999
  EXPECT_FLOAT_EQ(GameExtensions::CalculatePercentageOfTheNumber(25, 200), 50.0f);
}

TEST(GameExtensions, NumbersAreFormattedWithoutLocaleOrGrouping) {
  struct Case {
    int64_t number;
    const char* text;
  };
  // The unit is picked before rounding, so 999999 stays in thousands and reads "1000,00K". Ties
  // round away from zero here, unlike RoundToInt: 1.125 becomes "1,13". Negative numbers are
  // written plainly whatever their size, and TH is the largest unit, so its figure can grow long.
  const Case cases[] = {
      {999, "999"},          {1000, "1,00K"},           {1125, "1,13K"},
      {1500, "1,50K"},       {999999, "1000,00K"},      {2000000, "2,00M"},
      {-500, "-500"},        {-5000, "-5000"},          {0, "0"},
      {1234567890, "1,23B"}, {1000000000000, "1,00TH"}, {std::numeric_limits<int64_t>::max(), "9223372,04TH"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameExtensions::FormatNumber(c.number), c.text) << c.number;

  struct FloatCase {
    float number;
    const char* text;
  };
  // The float version writes two decimals even below 1000. A negative value that rounds to zero
  // loses its sign, and NaN reads as zero.
  const FloatCase floats[] = {
      {999.0f, "999,00"}, {1500.0f, "1,50K"}, {0.5f, "0,50"},      {0.125f, "0,13"}, {0.005f, "0,01"},
      {-0.5f, "-0,50"},   {-0.001f, "0,00"},  {12.3456f, "12,35"}, {kNaN, "0,00"},   {2.5e6f, "2,50M"},
  };
  for (const FloatCase& c : floats)
    EXPECT_EQ(GameExtensions::FormatNumberVersion2(c.number), c.text) << c.number;
}

TEST(GameExtensions, LayerBitsWrapAtThirtyTwo) {
  struct Case {
    uint32_t mask;
    int layer;
    bool in;
  };
  // The layer counts modulo 32: 32 tests bit 0, 33 tests bit 1 and -1 tests bit 31. A plain shift
  // by such amounts would be undefined in C++.
  const Case cases[] = {{0b100, 2, true}, {0b100, 1, false}, {0x80000000u, 31, true},
                        {0b1, 32, true},  {0b10, 33, true},  {0x80000000u, -1, true},
                        {0, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(GameExtensions::IsLayerInMask(c.mask, c.layer), c.in) << c.layer;
}

struct NotMarked {
  int x = 0;
};

TEST(GameExtensions, DeepCopyIsCompleteAndKeepsSharingShared) {
  auto a = std::make_shared<game::WeaponStat>(game::WeaponStatType::Damage, 10.0f);
  auto b = std::make_shared<game::WeaponStat>(game::WeaponStatType::FireRate, 0.2f);
  // The first object appears twice, so the copy must remember what it has already copied; copying
  // entry by entry would turn one object into two.
  const std::vector<std::shared_ptr<game::WeaponStat>> source = {a, a, b};
  const auto copy = GameExtensions::DeepCopy(source);
  ASSERT_EQ(copy.size(), 3u);
  EXPECT_NE(copy[0], a);
  EXPECT_EQ(copy[0], copy[1]) << "what the source shares stays shared";
  EXPECT_NE(copy[0], copy[2]);
  // Writing through the copy shows that the source's value is separate storage, not just a
  // different pointer.
  copy[0]->Value.SetValue(99);
  EXPECT_EQ(a->Value.Value(), 10.0f);
  EXPECT_EQ(copy[2]->Value.Value(), 0.2f);

  // A null pointer to a type that can be copied gives null back, whereas a refused type throws
  // even when the pointer is null.
  const std::shared_ptr<std::vector<game::WeaponStat>> none;
  EXPECT_EQ(GameExtensions::DeepCopy(none), nullptr);
}

TEST(GameExtensions, DeepCopyRefusesATypeThatIsNotSerialisable) {
  // Only std::invalid_argument with this exact text passes; another exception type escapes the
  // lambda and fails the test.
  const auto expectRefused = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "The type must be serializable.");
    }
  };
  expectRefused([] { GameExtensions::DeepCopy(NotMarked{}); });
  expectRefused([] { GameExtensions::DeepCopy(game::DamageData{}); });
  expectRefused([] { GameExtensions::DeepCopy(std::shared_ptr<game::DamageData>()); });  // even when null
  // The element type decides: a vector is refused when what it holds is not serialisable.
  expectRefused([] { GameExtensions::DeepCopy(std::vector<NotMarked>(2)); });
}

struct Marker : engine::Component {};

struct GameExtensionsScene : ::testing::Test {
  engine::Loop loop;
  // Initialised from the loop, so it must stay declared after it.
  engine::Scene& scene = loop.scenes().CreateScene("T");
};

TEST_F(GameExtensionsScene, TheNearestLiveEntryWinsAndTheEarlierOfATie) {
  engine::Object& from = scene.CreateObject("from");
  auto at = [&](const char* name, glm::vec3 p) {
    engine::Object& o = scene.CreateObject(name);
    o.transform().SetLocalPosition(p);
    return engine::Ref<engine::Transform>(&o.transform());
  };
  const engine::Ref<engine::Transform> far = at("far", {10, 0, 0});
  const engine::Ref<engine::Transform> left = at("left", {-2, 0, 0});
  const engine::Ref<engine::Transform> right = at("right", {2, 0, 0});
  // Left and right are both 2 away from the origin, so their order in the list decides. The null
  // entry has to be skipped.
  const std::vector<engine::Ref<engine::Transform>> all = {far, nullptr, left, right};
  EXPECT_EQ(GameExtensions::FindNearestCollider<engine::Transform>(from.transform(), all), left);

  engine::Destroy(left->object());
  // Destruction takes effect when the frame is stepped; after that the list still holds the dead
  // reference, which must be passed over.
  loop.Step(0.02f);
  EXPECT_EQ(GameExtensions::FindNearestCollider<engine::Transform>(from.transform(), all), right);

  // With no live entry the first one is returned as it is, so callers can get a dead reference
  // back. An empty list has no first entry and throws.
  const std::vector<engine::Ref<engine::Transform>> dead = {left, nullptr};
  EXPECT_EQ(GameExtensions::FindNearestCollider<engine::Transform>(from.transform(), dead), dead[0]);
  EXPECT_THROW(GameExtensions::FindNearestCollider<engine::Transform>(from.transform(), {}),
               std::out_of_range);
}

TEST_F(GameExtensionsScene, RotatesOnTheGroundPlaneAndIgnoresAZeroDirection) {
  engine::Transform& t = scene.CreateObject("t").transform();
  GameExtensions::RotateToDirection(t, {1, 5, 0});
  EXPECT_NEAR(glm::distance(t.forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f) << "pitch dropped";
  const glm::quat before = t.rotation();
  // A zero direction can't be normalised without producing NaN, so both the instant and the eased
  // form must leave the rotation untouched.
  GameExtensions::RotateToDirection(t, {0, 0, 0});
  GameExtensions::RotateToDirection(t, {0, 0, 0}, 5.0f);
  EXPECT_EQ(t.rotation(), before);
  EXPECT_FALSE(std::isnan(t.rotation().w));
}

TEST_F(GameExtensionsScene, EasedRotationTurnsByFrameTimeTimesSpeed) {
  engine::Transform& t = scene.CreateObject("t").transform();
  // Gives the loop a frame time of 0.02 before the first turn; with speed 10 the share per frame
  // is 0.2.
  loop.Step(0.02f);
  float lastGap = 180;
  for (int frame = 0; frame < 30; ++frame) {
    GameExtensions::RotateToDirection(t, {1, 0, 0}, 10.0f);  // a fifth of the way each frame
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN,
    // hence the clamp.
    const float gap =
        glm::degrees(std::acos(std::clamp(glm::dot(t.forward(), glm::vec3(1, 0, 0)), -1.0f, 1.0f)));
    EXPECT_LT(gap, lastGap);
    lastGap = gap;
    loop.Step(0.02f);
  }
  // A fifth of the remaining angle per frame leaves 0.8^30, about 0.12 percent, so even a start at
  // 180 degrees would end near 0.22.
  EXPECT_LT(lastGap, 0.5f);
}

TEST_F(GameExtensionsScene, ChildrenAreFoundDepthFirstWithoutTheParent) {
  engine::Object& root = scene.CreateObject("root");
  // The root carries a marker too, which shows that the search leaves out the object it starts
  // from.
  root.AddComponent<Marker>();
  engine::Object& a = scene.CreateObject("a", &root.transform());
  engine::Object& a1 = scene.CreateObject("a1", &a.transform());
  engine::Object& b = scene.CreateObject("b", &root.transform());
  Marker& ma1 = a1.AddComponent<Marker>();
  Marker& mb = b.AddComponent<Marker>();
  Marker& mb2 = b.AddComponent<Marker>();
  b.SetActive(false);
  const std::vector<Marker*> found = GameExtensions::FindAllChildrenOfType<Marker>(root.transform());
  EXPECT_EQ(found, (std::vector<Marker*>{&ma1, &mb})) << "first component per object, inactive ones too";
  (void)mb2;
}

TEST(GameExtensions, CollectionSearchGivesTheFirstMatchOrTheDefault) {
  engine::rx::ReactiveCollection<int> c;
  for (int v : {3, 8, 10}) c.Add(v);
  EXPECT_EQ(GameExtensions::FindInReactiveCollection<int>(c, [](const int& v) { return v % 2 == 0; }), 8);
  // No match gives a value-initialised int, which a caller can't tell from a stored 0.
  EXPECT_EQ(GameExtensions::FindInReactiveCollection<int>(c, [](const int& v) { return v > 20; }), 0);
}

TEST(GameExtensions, ShufflesArePermutationsAndRandomValuesAreMembers) {
  std::vector<int> one = {7};
  GameExtensions::ShuffleList(one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> many(50);
  std::iota(many.begin(), many.end(), 0);
  GameExtensions::ShuffleList(many);
  // Sorting a copy and comparing with 0 to 49 proves that nothing was lost or doubled, without
  // depending on the random order.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[i], i);
  int arr[3] = {1, 2, 3};
  GameExtensions::ShuffleArray(std::span<int>(arr));
  std::sort(arr, arr + 3);
  EXPECT_EQ(arr[2], 3);

  engine::Loop loop;
  bool seen[7] = {};
  for (int i = 0; i < 500; ++i) {
    const game::WeaponName w = GameExtensions::GetRandomEnumValue<game::WeaponName>();
    // Fatal, so an undefined value is never used as an index into the array below.
    ASSERT_TRUE(game::IsDefined(w));
    seen[static_cast<int>(w)] = true;
  }
  // With seven equally likely values, 500 draws miss a given one with a chance of (6/7)^500, so a
  // failure here points to a value that can't be drawn.
  EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; }));
}

TEST(GameExtensions, CopyValuesIsShallow) {
  struct Holder {
    int n = 0;
    std::shared_ptr<int> shared;
  };
  const Holder from{4, std::make_shared<int>(1)};
  Holder to;
  GameExtensions::CopyValues(from, to);
  EXPECT_EQ(to.n, 4);
  // Comparing shared_ptrs compares addresses: both holders own the same int.
  EXPECT_EQ(to.shared, from.shared);
}

}  // namespace

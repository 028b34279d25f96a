/*
 * Checks how a wrapper around a saved list keeps that list, its observable view and the saved JSON
 * in step. The fixture fills ListData with two shared items; UpdateCollection has to run before
 * the view holds them, and from then on additions and removals made through the view reach the
 * list. Other changes stay on their own side: pushing to the list later does not show in the view,
 * and replacing or clearing in the view does not touch the list.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/data/save/save_data.h"
#include "game/data/save/save_data_json.h"
#include "game/tools/reactive_collection_wrapper.h"

namespace {

using Item = std::shared_ptr<game::WeaponSaveData>;

Item Weapon(game::WeaponName name, int level = 0) {
  auto w = std::make_shared<game::WeaponSaveData>();
  w->Name = name;
  w->UpgradeLevel.SetValue(level);
  return w;
}

struct ReactiveCollectionWrapperTest : ::testing::Test {
  game::SaveData save;
  // A reference into save, so save has to stay declared above it. Changes made through it show up
  // in Stored(), which serialises the whole record afresh at each call.
  game::ReactiveCollectionWrapper<game::WeaponSaveData>& bought = save.PlayerSaveData.BoughtWeapons;
  Item colt = Weapon(game::WeaponName::Colt);
  Item mp5 = Weapon(game::WeaponName::MP5);
  ReactiveCollectionWrapperTest() { bought.ListData = {colt, mp5}; }
  nlohmann::json Stored() { return game::ToJson(save)["PlayerSaveData"]["BoughtWeapons"]["ListData"]; }
};

TEST_F(ReactiveCollectionWrapperTest, TheViewHoldsTheSameItemsAsTheList) {
  bought.UpdateCollection();
  ASSERT_EQ(bought.ReactiveCollection.Count(), 2u);
  EXPECT_EQ(bought.ReactiveCollection[0], colt);
  EXPECT_EQ(bought.ReactiveCollection[1], mp5);
  // An upgrade made through the view is the one that gets saved.
  bought.ReactiveCollection[1]->UpgradeLevel.SetValue(3);
  EXPECT_EQ(Stored()[1]["UpgradeLevel"], 3);
}

TEST_F(ReactiveCollectionWrapperTest, AdditionsAreAppendedToTheListWhereverTheyLand) {
  bought.UpdateCollection();
  Item awp = Weapon(game::WeaponName::AWP);
  Item deagle = Weapon(game::WeaponName::Deagle);
  bought.ReactiveCollection.Add(awp);
  // Position is not carried over: the view now reads deagle, colt, mp5, awp, while the list reads
  // colt, mp5, awp, deagle.
  bought.ReactiveCollection.Insert(0, deagle);
  EXPECT_EQ(bought.ListData, (std::vector<Item>{colt, mp5, awp, deagle}));
  EXPECT_EQ(bought.ReactiveCollection[0], deagle);
  EXPECT_EQ(Stored().size(), 4u);
  EXPECT_EQ(Stored()[3]["Name"], static_cast<int>(game::WeaponName::Deagle));
}

TEST_F(ReactiveCollectionWrapperTest, RemovalTakesThatVeryObject) {
  Item twin = Weapon(game::WeaponName::Colt);  // equal values, another object
  bought.ListData = {colt, mp5, twin};
  bought.UpdateCollection();
  // A removal that compared values would take colt, the first Colt in the list, and leave {mp5,
  // twin}.
  bought.ReactiveCollection.Remove(twin);
  EXPECT_EQ(bought.ListData, (std::vector<Item>{colt, mp5}));
  bought.ReactiveCollection.RemoveAt(0);
  EXPECT_EQ(bought.ListData, (std::vector<Item>{mp5}));
}

TEST_F(ReactiveCollectionWrapperTest, ReplacingOrClearingTheViewLeavesTheList) {
  bought.UpdateCollection();
  bought.ReactiveCollection.Replace(0, Weapon(game::WeaponName::M249));
  EXPECT_EQ(bought.ListData, (std::vector<Item>{colt, mp5}));
  bought.ReactiveCollection.Clear();
  EXPECT_EQ(bought.ListData, (std::vector<Item>{colt, mp5}));
}

TEST_F(ReactiveCollectionWrapperTest, ASecondUpdateBuildsNothingNew) {
  bought.UpdateCollection();
  size_t counted = 0;
  auto sub = bought.ReactiveCollection.ObserveCountChanged([&](size_t n) { counted = n; });
  // If this call connected the view a second time, the single Add below would be appended twice
  // and ListData would hold 4 items instead of 3.
  bought.UpdateCollection();
  bought.ReactiveCollection.Add(Weapon(game::WeaponName::AWP));
  EXPECT_EQ(counted, 3u) << "the observer still watches the same view";
  EXPECT_EQ(bought.ListData.size(), 3u) << "one copy of the addition";
}

TEST_F(ReactiveCollectionWrapperTest, TheListChangedDirectlyAfterwardsDoesNotShowInTheView) {
  bought.UpdateCollection();
  bought.ListData.push_back(Weapon(game::WeaponName::AWP));
  EXPECT_EQ(bought.ReactiveCollection.Count(), 2u);
}

TEST_F(ReactiveCollectionWrapperTest, BeforeTheFirstUpdateTheViewIsNotConnected) {
  EXPECT_FALSE(bought.isFirstUpdateDone());
  // The fixture's list already has two items here, so a count of 0 shows that filling the list
  // alone does not fill the view.
  EXPECT_EQ(bought.ReactiveCollection.Count(), 0u);
  bought.UpdateCollection();
  EXPECT_TRUE(bought.isFirstUpdateDone());
}

TEST_F(ReactiveCollectionWrapperTest, AMovedWrapperKeepsItsItemsAndStartsUnconnected) {
  bought.UpdateCollection();
  // The source is already connected when it is moved. The new wrapper carries the items but not
  // the connection, so it needs its own UpdateCollection before an Add reaches its list.
  game::ReactiveCollectionWrapper<game::WeaponSaveData> moved = std::move(bought);
  EXPECT_EQ(moved.ListData, (std::vector<Item>{colt, mp5}));
  EXPECT_FALSE(moved.isFirstUpdateDone());
  moved.UpdateCollection();
  moved.ReactiveCollection.Add(Weapon(game::WeaponName::AWP));
  EXPECT_EQ(moved.ListData.size(), 3u);
}

}  // namespace

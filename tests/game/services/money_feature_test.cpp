/*
 * Checks how money is added, taken and tested against the balances held in the live save record.
 * The fixture puts a SaveFeature on a scene object, gives it a starting record of 100 Cash and 5
 * Gold, and has a dependency injection scope construct the money service on top of it. The tests
 * call the money service but read the outcome through the save feature, so a change has to land in
 * the record itself.
 */
#include "game/services/money_feature.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/scope.h"
#include "game/services/save_feature.h"
#include "tests/game/services/save_records.h"

namespace {

using game::MoneyType;

// The services as the root scope wires them: the save feature as an instance, money as a singleton.
struct MoneyFeatureTest : ::testing::Test {
  // Members are destroyed in reverse order, so the scope that holds the money service goes before
  // the loop declared ahead of it. The raw pointers save and money own nothing.
  engine::Loop loop;
  game::SaveFeature* save = nullptr;
  std::unique_ptr<engine::di::Scope> scope;
  game::MoneyFeature* money = nullptr;

  MoneyFeatureTest() {
    loop.scenes().CreateScene("_Root");
    save = &engine::CreateObject("SaveFeature").AddComponent<game::SaveFeature>();
    save->SetStartingRecord(test::StartingRecord());
    engine::di::Builder builder;
    // The scope gets the component that already exists, so the money service and the tests work on
    // one and the same SaveFeature.
    builder.RegisterInstance(*save);
    builder.Register<game::MoneyFeature>(engine::di::Lifetime::Singleton);
    scope = std::make_unique<engine::di::Scope>(std::move(builder), nullptr, "Root");
    scope->Build();
    money = &scope->Resolve<game::MoneyFeature>();
  }
  // Looks the entry up in the live record on each call, so it follows a replaced record. The entry
  // must exist, because the lookup's result is dereferenced unchecked.
  engine::rx::ReactiveProperty<int>& Balance(MoneyType type) { return save->GetMoneySaveData(type)->Value; }
};

TEST_F(MoneyFeatureTest, ChangesAndTestsTheBalance) {
  enum Op { Increase, Decrease, Have, HaveSome };
  struct Case {
    const char* name;
    int balance;
    Op op;
    int amount;
    int after;
    bool result;  // for the tests
  };
  // Only a decrease has a floor of 0; an increase by a negative amount may end below it. Results
  // outside the range of int are clamped: 5 - INT_MIN would overflow, so that row expects INT_MAX.
  const Case cases[] = {
      {"decrease below zero stops at 0", 20, Decrease, 30, 0, false},
      {"decrease by the whole balance", 20, Decrease, 20, 0, false},
      {"decrease", 20, Decrease, 5, 15, false},
      {"increase", 20, Increase, 5, 25, false},
      {"increase saturates at the top", INT_MAX - 5, Increase, 10, INT_MAX, false},
      {"a negative increase may go below 0", 20, Increase, -50, -30, false},
      {"a negative increase saturates at the bottom", INT_MIN + 1, Increase, -10, INT_MIN, false},
      {"a negative decrease saturates at the top", 5, Decrease, INT_MIN, INT_MAX, false},
      {"decrease from the bottom stays at 0", INT_MIN, Decrease, INT_MAX, 0, false},
      {"have exactly the amount", 20, Have, 20, 20, true},
      {"have less than the amount", 19, Have, 20, 19, false},
      {"have some of zero", 0, HaveSome, 0, 0, false},
      {"have some of one", 1, HaveSome, 0, 1, true},
  };
  for (const Case& c : cases) {
    // All rows share one fixture, so each sets its own Gold balance first and does not depend on
    // the row before.
    Balance(MoneyType::Gold).SetValue(c.balance);
    bool result = false;
    switch (c.op) {
      case Increase:
        money->IncreaseMoney(MoneyType::Gold, c.amount);
        break;
      case Decrease:
        money->DecreaseMoney(MoneyType::Gold, c.amount);
        break;
      case Have:
        result = money->HaveMoney(MoneyType::Gold, c.amount);
        break;
      case HaveSome:
        result = money->HaveSomeMoney(MoneyType::Gold);
        break;
    }
    EXPECT_EQ(Balance(MoneyType::Gold).Value(), c.after) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(Balance(MoneyType::Cash).Value(), 100) << c.name;  // the other balance is never touched
  }
}

TEST_F(MoneyFeatureTest, WatchersHearOfEachChangeAndNotOfAnIncreaseByZero) {
  std::vector<int> seen;
  // Subscribing delivers the current value at once, which is why seen starts with 100. Adding 0
  // reports nothing, 50 gives 150, taking 500 stops at 0, and taking 1 more leaves 0 and reports
  // nothing.
  auto sub = Balance(MoneyType::Cash).Subscribe([&](int v) { seen.push_back(v); });
  money->IncreaseMoney(MoneyType::Cash, 0);
  money->IncreaseMoney(MoneyType::Cash, 50);
  money->DecreaseMoney(MoneyType::Cash, 500);
  money->DecreaseMoney(MoneyType::Cash, 1);
  EXPECT_EQ(seen, (std::vector<int>{100, 150, 0}));
}

TEST_F(MoneyFeatureTest, AMissingEntryLogsAnErrorAndChangesNothing) {
  engine::log::Capture log;
  engine::log::SetConsoleEnabled(false);
  save->GetPlayerSaveData().MoneySaveDataList.pop_back();  // no Gold
  money->IncreaseMoney(MoneyType::Gold, 10);
  money->DecreaseMoney(MoneyType::Gold, 10);
  // An amount of 0 would be covered by a balance of 0, so false here shows that a missing entry is
  // not treated as an empty balance.
  EXPECT_FALSE(money->HaveMoney(MoneyType::Gold, 0));
  EXPECT_FALSE(money->HaveSomeMoney(MoneyType::Gold));
  // Switched back on before the ASSERT, which returns from the test on failure and would otherwise
  // leave the console off.
  engine::log::SetConsoleEnabled(true);
  ASSERT_EQ(log.entries().size(), 4u);
  for (const auto& e : log.entries()) EXPECT_EQ(e.level, engine::log::Level::Error);
  EXPECT_EQ(log.entries()[0].text, "MoneyFeature.IncreaseMoney: the save record has no Gold entry");
  EXPECT_EQ(save->GetPlayerSaveData().MoneySaveDataList.size(), 1u);  // no entry is made up
  EXPECT_EQ(Balance(MoneyType::Cash).Value(), 100);
}

TEST_F(MoneyFeatureTest, WorksOnTheRecordLiveAtTheTimeOfTheCall) {
  auto stored = test::StartingRecord();
  // Index 1 is Gold in the starting record. The money service was resolved before this record came
  // in, so 40 + 2 = 42 is reached only if it asks for the record on each call.
  stored->PlayerSaveData.MoneySaveDataList[1]->Value.SetValue(40);
  save->SetStartingRecord(std::move(stored));  // as a load replaces the record
  money->IncreaseMoney(MoneyType::Gold, 2);
  EXPECT_EQ(Balance(MoneyType::Gold).Value(), 42);
}

}  // namespace

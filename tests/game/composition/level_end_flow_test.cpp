// The ends of a level on the real flow: the won window pays the level's reward (twice after an
// advertisement) and moves on; the lost window revives the player (after an advertisement) or restarts.
// A reward honours its own request once, only while its window is open.
#include <gtest/gtest.h>

#include <fstream>

#include "game/characters/player_character_facade.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/data/damage_data.h"
#include "game/flow/player_factory.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/money_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/level_end/lose_window_view_model.h"
#include "game/ui/level_end/won_window_view_model.h"
#include "tests/game/composition/flow_fixture.h"

namespace {

using game::GameState;
using game::MoneyType;

struct LevelEnd : test::FlowFixture {
  game::WonWindowViewModel& won() { return Resolve<game::WonWindowViewModel>(); }
  game::LoseWindowViewModel& lost() { return Resolve<game::LoseWindowViewModel>(); }
  game::SdkFeature& sdk() { return Resolve<game::SdkFeature>(); }
  int Money(MoneyType type) { return save().GetMoneySaveData(type)->Value.Value(); }
  int CurrentLevel() { return save().GetLevelSaveData().CurrentLevel.Value(); }

  // Start-up, the first level's menu, and play pressed.
  void ToPlay() {
    StartUp();
    for (int i = 0; i < kMaxLoadFrames && !overlay().IsOpend.Value(); ++i) StepFrame();
    ASSERT_TRUE(overlay().IsOpend.Value());
    Write(GameState::StartLevel);
  }
  void Write(GameState state) {
    states().SwitchGameState(state);
    StepFrame();
  }
  // The level's player: the one the flow built when play started, or a new one built as it does.
  game::PlayerCharacterFacade& Player() { return *levels().Level()->SpanwedPlayerFacade.Get(); }
  game::PlayerCharacterFacade& NewPlayer() { return *Resolve<game::PlayerFactory>().Create(); }
  // A shot that kills: the player's death switches the flow to LoseLevel, which opens the lost window.
  void Kill(game::PlayerCharacterFacade& player) {
    auto shot = std::make_shared<game::DamageData>();
    shot->Damage = 100000;
    player.StatsSystem->TakeDamage(shot);
    StepFrame();
  }
  static float Hp(game::PlayerCharacterFacade& player) {
    return player.StatsSystem->Stats().GetStatValue(game::CharacterStatType::CurrentHp);
  }
  static float MaxHp(game::PlayerCharacterFacade& player) {
    return player.StatsSystem->Stats().GetStatValue(game::CharacterStatType::MaxHp);
  }
  int Clicks() {
    int n = 0;
    for (engine::Transform* t : root->object().scene().Find("SoundContainer")->transform().children())
      n += t->object().name() == "ui_button_click";
    return n;
  }
  // The money of the record stored last.
  int StoredMoney(MoneyType type) {
    std::ifstream in(dir.data() / "Saves.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& entry : doc["PlayerSaveData"]["MoneySaveDataList"])
      if (entry["Type"] == static_cast<int>(type)) return entry["Value"];
    return -1;
  }
};

struct RewardCase {
  const char* name;
  bool doubled;
  int cash, gold;  // added
  int clicks;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
struct WonRewards : LevelEnd, ::testing::WithParamInterface<RewardCase> {};

}  // namespace

TEST_P(WonRewards, PayTheLevelsRewardAndMoveOnWithTheMoneySaved) {
  const RewardCase& c = GetParam();
  ToPlay();
  levels().Level()->Config.GoldRewardAmount = 100;
  levels().Level()->Config.CashRewardAmount = 250;
  const int cash = Money(MoneyType::Cash), gold = Money(MoneyType::Gold), clicks = Clicks();
  Write(GameState::WonLevel);
  ASSERT_TRUE(won().IsOpend.Value());
  EXPECT_EQ(won().GoldAmount.Value(), 100);
  EXPECT_EQ(won().CashAmount.Value(), 250);

  if (c.doubled) {
    won().GetX2Command.Execute();
    EXPECT_EQ(Money(MoneyType::Cash), cash) << "nothing moves before the reward";
    EXPECT_TRUE(won().IsOpend.Value());
    sdk().GetReward(0);
  } else {
    won().NoThanksCommand.Execute();
  }
  EXPECT_EQ(Money(MoneyType::Cash), cash + c.cash);
  EXPECT_EQ(Money(MoneyType::Gold), gold + c.gold);
  EXPECT_EQ(StoredMoney(MoneyType::Cash), cash + c.cash) << "saved with the next level";
  EXPECT_EQ(Clicks() - clicks, c.clicks);
  EXPECT_FALSE(won().IsOpend.Value());
  EXPECT_EQ(CurrentLevel(), 1);
  FinishLevelUnload();
  EXPECT_EQ(state(), GameState::LoadLevel);
  EXPECT_EQ(won().CashAmount.Value(), 250) << "the texts keep the single amounts";
}

INSTANTIATE_TEST_SUITE_P(Table, WonRewards,
                         ::testing::Values(RewardCase{"NoThanksPaysOnceWithAClick", false, 250, 100, 1},
                                           RewardCase{"TheAdvertisementsRewardPaysTwiceSilently", true, 500,
                                                      200, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The platform reporting after no thanks has moved on, or twice: no second payment, no second level.
TEST_F(LevelEnd, ALateOrRepeatedRewardNeitherPaysTwiceNorLoadsTheNextLevelTwice) {
  ToPlay();
  Write(GameState::WonLevel);
  const int cash = Money(MoneyType::Cash);
  won().GetX2Command.Execute();
  won().NoThanksCommand.Execute();
  sdk().GetReward(0);
  FinishLevelUnload();
  EXPECT_EQ(Money(MoneyType::Cash), cash + 150);
  EXPECT_EQ(CurrentLevel(), 1);
  // The next level's won window, open again: the old request still does nothing.
  StepFrame();  // the load begins
  FinishLevelLoad();
  StepFrame();  // the menu
  Write(GameState::StartLevel);
  Write(GameState::WonLevel);
  ASSERT_TRUE(won().IsOpend.Value());
  sdk().GetReward(0);
  EXPECT_TRUE(won().IsOpend.Value());
  EXPECT_EQ(CurrentLevel(), 1);
}

// A revive moves the flow back to RunLevel, so the next death is a new loss that opens the window again.
TEST_F(LevelEnd, ARevivedPlayersSecondDeathOpensTheLostWindowAgain) {
  ToPlay();
  game::PlayerCharacterFacade& player = Player();
  Kill(player);
  EXPECT_EQ(state(), GameState::LoseLevel);
  ASSERT_TRUE(lost().IsOpend.Value());
  EXPECT_FALSE(hud().IsOpend.Value());
  lost().ReviveCommand.Execute();
  EXPECT_TRUE(player.StatsSystem->IsKilled()) << "only an advertisement is asked for";
  sdk().GetReward(0);
  EXPECT_FALSE(player.StatsSystem->IsKilled());
  EXPECT_EQ(Hp(player), MaxHp(player)) << "back at full health";
  EXPECT_TRUE(hud().IsOpend.Value());
  EXPECT_FALSE(lost().IsOpend.Value());
  EXPECT_EQ(state(), GameState::RunLevel);
  EXPECT_EQ(levels().Level()->SpanwedPlayerFacade.Get(), &player) << "the level goes on, not reloaded";
  StepFrame();
  Kill(player);
  EXPECT_TRUE(lost().IsOpend.Value()) << "the second death";
  EXPECT_FALSE(hud().IsOpend.Value());
  sdk().GetReward(0);
  EXPECT_TRUE(player.StatsSystem->IsKilled()) << "the old request is spent";
}

TEST_F(LevelEnd, ARewardForAPlayerThatIsNoLongerTheLevelsRevivesNobody) {
  ToPlay();
  game::PlayerCharacterFacade& died = Player();
  Kill(died);
  lost().ReviveCommand.Execute();
  game::PlayerCharacterFacade& next = NewPlayer();
  Kill(next);  // so a revive would show
  sdk().GetReward(0);
  EXPECT_TRUE(died.StatsSystem->IsKilled());
  EXPECT_TRUE(next.StatsSystem->IsKilled());
  EXPECT_TRUE(lost().IsOpend.Value());
}

TEST_F(LevelEnd, NoThanksRestartsTheSameLevelWithAClickAndALateRewardRevivesNothing) {
  ToPlay();
  game::PlayerCharacterFacade& player = Player();
  engine::Ref<game::PlayerCharacterFacade> alive = &player;
  Kill(player);
  lost().ReviveCommand.Execute();
  const int clicks = Clicks();
  lost().NoThanksCommand.Execute();
  EXPECT_EQ(Clicks() - clicks, 1);
  EXPECT_FALSE(lost().IsOpend.Value());
  sdk().GetReward(0);
  EXPECT_TRUE(player.StatsSystem->IsKilled());
  FinishLevelUnload();
  EXPECT_EQ(state(), GameState::LoadLevel);
  EXPECT_EQ(CurrentLevel(), 0) << "the same level again";
  EXPECT_EQ(alive.Get(), nullptr) << "the player went with the level";
}

TEST_F(LevelEnd, AWinWhileTheLostWindowIsUpClosesIt) {
  ToPlay();
  Write(GameState::LoseLevel);
  ASSERT_TRUE(lost().IsOpend.Value());
  Write(GameState::WonLevel);
  EXPECT_FALSE(lost().IsOpend.Value());
  EXPECT_TRUE(won().IsOpend.Value());
}

// A guide's circle left on screen when play starts would sit over the HUD.
TEST_F(LevelEnd, StartingALevelTakesAGuidesCircleOffTheScreen) {
  StartUp();
  for (int i = 0; i < kMaxLoadFrames && !overlay().IsOpend.Value(); ++i) StepFrame();
  game::GuidFeature& guides = Resolve<game::GuidFeature>();
  game::GuidCircleSettings circle;
  circle.ActiveMode = true;
  circle.LockToUiElement = &overlay().transform();
  guides.HandleGuidCircle(circle);
  ASSERT_TRUE(guides.IsCircleShown());
  Write(GameState::StartLevel);
  EXPECT_FALSE(guides.IsCircleShown());
}

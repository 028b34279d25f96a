// The developer cheats on the real game: money, the kill straight into the player's stats, the move on by
// the waves' own rule, and the developer keys behind the developer option.
#include "game/services/cheats_feature.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/developer_options.h"
#include "engine/input/input_system.h"
#include "game/services/save_feature.h"
#include "tests/case_name.h"
#include "tests/game/flow/level_play.h"

namespace {

using game::CharacterStateType;
using game::CharacterStatType;
using game::GameState;
using game::MoneyType;

// Shared fixture for the cheat tests. Its helpers look up the features and the player anew on each
// call, so a test calls Boot before it reads a balance or uses a cheat, and Start before it reads
// the level player.
struct Cheats : test::LevelPlay {
  game::CheatsFeature& cheats() { return root->container().Resolve<game::CheatsFeature>(); }
  int Balance(MoneyType type) {
    return root->container().Resolve<game::SaveFeature>().GetMoneySaveData(type)->Value.Value();
  }
  float Hp() { return Player().StatsSystem->Stats().GetStatValue(CharacterStatType::CurrentHp); }
  // The key is held for one Step and released for another, so the next Press begins with the key
  // up. A failed ASSERT_TRUE returns from this helper alone: the calling test runs on without the
  // key press.
  void Press(const char* keyName) {
    engine::input::Key key = 0;
    ASSERT_TRUE(engine::input::KeyFromName(keyName, key)) << keyName;
    engine::Frame().Service<engine::input::InputSystem>().KeyChange(key, true);
    Step();
    engine::Frame().Service<engine::input::InputSystem>().KeyChange(key, false);
    Step();
  }
};

TEST_F(Cheats, MoneyGrowsByTheAmountAndANegativeAmountLowersItWithoutAFloor) {
  Boot();
  const int cash = Balance(MoneyType::Cash), gold = Balance(MoneyType::Gold);
  cheats().IncreaseMoney(MoneyType::Cash, 500);
  cheats().IncreaseMoney(MoneyType::Gold, 7);
  EXPECT_EQ(Balance(MoneyType::Cash), cash + 500);
  EXPECT_EQ(Balance(MoneyType::Gold), gold + 7);
  // The balance here is gold + 7, so adding -(gold + 7) - 30 ends at -30 whatever the game started
  // with. Staying at 0 would mean that a floor had been applied.
  cheats().IncreaseMoney(MoneyType::Gold, -(gold + 7) - 30);
  EXPECT_EQ(Balance(MoneyType::Gold), -30) << "no lower bound here";
}

struct KillCase {
  std::string name;
  float hp;
  bool dies;
};
// GoogleTest finds this overload through the argument's type and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

struct KillTable : Cheats, ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTable, OneHitOf99999GoesStraightIntoThePlayersStats) {
  const KillCase& c = GetParam();
  Boot({{false, {"Gangster_1@Enemy_1_1"}}});
  Start();
  // Health is set once the level runs, because the player whose stats are changed exists only from
  // then on.
  Player().StatsSystem->Stats().SetStatValue(CharacterStatType::CurrentHp, c.hp);
  cheats().KillPlayer();
  Step(3);
  EXPECT_EQ(Player().StatsSystem->IsKilled(), c.dies);
  EXPECT_EQ(State(), c.dies ? GameState::LoseLevel : GameState::StartLevel);
  if (!c.dies) {
    // The survivor shows that the hit arrives whole: 100500 - 99999 leaves 501. The row with
    // exactly 99999 reaches 0, which already counts as dead.
    EXPECT_FLOAT_EQ(Hp(), c.hp - 99999);
  }
}

INSTANTIATE_TEST_SUITE_P(Hp, KillTable,
                         ::testing::Values(KillCase{"a player at full health dies and the level is lost", 300,
                                                    true},
                                           KillCase{"a player with exactly 99999 dies", 99999, true},
                                           KillCase{"a player with more than 99999 lives on", 100500, false}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

TEST_F(Cheats, WithoutALevelPlayerThePlayerCheatsDoNothing) {
  // The second wave does ask for a move, so it is the absence of a level player, not the wave
  // rule, that stops the move cheat. Start is left out on purpose: the state must still be
  // PreStartLevel after 40 steps.
  Boot({{false, {"Gangster_1@Enemy_1_1"}}, {true, {"Gangster_1@Enemy_2_1"}}});
  // In the menu: only the preview player stands there.
  cheats().KillPlayer();
  cheats().PlayerMoveToNextPoint();
  Step(40);
  EXPECT_EQ(State(), GameState::PreStartLevel);
  EXPECT_EQ(Level().SpanwedPlayerFacade.Get(), nullptr);
}

struct MoveCase {
  std::string name;
  std::vector<test::WaveSpec> waves;
  int movesFirst;  // cheat moves made (each followed by 1.5 s) before the one under test
  // Whether the cheat under test is expected to move the player; the input lock and the cover
  // point are both checked against it.
  bool moves;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

struct MoveTable : Cheats, ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTable, MovesThePlayerOnExactlyWhenTheNextWaveWillAskForIt) {
  const MoveCase& c = GetParam();
  Boot(c.waves);
  Start();
  for (int i = 0; i < c.movesFirst; ++i) {
    cheats().PlayerMoveToNextPoint();
    // 45 steps make up the 1.5 s, so a step is 1/30 s. The earlier move has to be over by then, or
    // its input lock would still be on when the refused move is checked.
    Step(45);
  }
  // These are read after the preparatory moves, so the checks below measure just the one move
  // under test.
  const int point = Player().CoverSystem->CurrentPointId();
  const size_t enemies = Enemies().size();
  const int wave = Level().CurrentWave;
  cheats().PlayerMoveToNextPoint();
  // Checked before any Step: the lock is taken inside the call itself, while the arrival at the
  // next point is checked 31 steps later, a little over a second.
  EXPECT_EQ(Player().PlayerInput->IsInputLocked(), c.moves);
  Step(31);
  EXPECT_EQ(Player().CoverSystem->CurrentPointId(), c.moves ? point + 1 : point);
  EXPECT_EQ(Enemies().size(), enemies) << "no wave is spawned";
  EXPECT_EQ(Level().CurrentWave, wave) << "nor skipped";
}

// The flag that counts is the next wave's, not the current one's: the single wave of the third row
// has it set and still gives no move. The last row uses the waves of the first, but one move has
// already brought the player to the end of the route.
INSTANTIATE_TEST_SUITE_P(
    Waves, MoveTable,
    ::testing::Values(MoveCase{"the next wave asks for a move",
                               {{false, {"Gangster_1@Enemy_1_1"}}, {true, {"Gangster_1@Enemy_2_1"}}},
                               0,
                               true},
                      MoveCase{"the next wave does not ask",
                               {{false, {"Gangster_1@Enemy_1_1"}}, {false, {"Gangster_1@Enemy_2_1"}}},
                               0,
                               false},
                      MoveCase{"the last wave is being fought", {{true, {"Gangster_1@Enemy_1_1"}}}, 0, false},
                      MoveCase{"the player stands at its route's last point",
                               {{false, {"Gangster_1@Enemy_1_1"}}, {true, {"Gangster_1@Enemy_2_1"}}},
                               1,
                               false}),
    [](const auto& info) { return test::CaseName(info.param.name); });

TEST_F(Cheats, TheDeveloperKeysWorkOnlyWithTheDeveloperOption) {
  Boot({{false, {"Gangster_1@Enemy_1_1"}}});
  Start();
  const int cash = Balance(MoneyType::Cash), gold = Balance(MoneyType::Gold);
  for (const char* key : {"f5", "f6", "f8"}) Press(key);
  EXPECT_EQ(Balance(MoneyType::Cash), cash);
  EXPECT_EQ(Balance(MoneyType::Gold), gold);
  EXPECT_FALSE(Player().StatsSystem->IsKilled()) << "the option is off by default";

  // The option is switched on in the running level, so the keys must take notice of it without a
  // new Boot. The balances read above still serve as the base, as the earlier presses changed
  // nothing.
  loop->context().Service<engine::DeveloperOptions>().enabled = true;
  Press(game::CheatsFeature::kCashKey);
  Press(game::CheatsFeature::kGoldKey);
  EXPECT_EQ(Balance(MoneyType::Cash), cash + game::CheatsFeature::kCashPerKey);
  EXPECT_EQ(Balance(MoneyType::Gold), gold + game::CheatsFeature::kGoldPerKey);
  // The kill comes last because it ends the level.
  Press(game::CheatsFeature::kKillKey);
  Step(3);
  EXPECT_TRUE(Player().StatsSystem->IsKilled());
  EXPECT_EQ(State(), GameState::LoseLevel);
}

}  // namespace

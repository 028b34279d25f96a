// Waves on the first level's ground with waves of the test's own.
#include <gtest/gtest.h>

#include "game/flow/player_factory.h"
#include "game/services/camera_feature.h"
#include "tests/game/flow/level_play.h"

namespace {

using game::CharacterStateType;
using game::GameState;
using Waves = test::LevelPlay;

}  // namespace

// Enemies stay in the level's list after death, so its size counts everyone spawned so far: 2,
// then 2 + 3 = 5, then 5 + 1 = 6. CurrentWave likewise counts the waves already spawned and is 1
// while the first is being fought.
TEST_F(Waves, EachWaveSpawnsWhenTheLastEnemyBeforeItDiesAndTheLastDeathWinsTheLevel) {
  // Each wave is a flag, whether its arrival sends the player to the next cover point, and its
  // spawners written as kind@place. Here the second wave alone moves the player.
  Boot({{false, {"Gangster_1@Enemy_1_1", "Police_1@Enemy_1_2"}},
        {true, {"Gangster_2@Enemy_2_1", "Swat_1@Enemy_2_2", "Gangster_3@Enemy_1_1"}},
        {false, {"Gangster_1@Enemy_1_2"}}});
  Start();
  // Wave A, in its spawners' order, at their poses under the level's characters, on their routes, acting.
  ASSERT_EQ(Enemies().size(), 2u);
  EXPECT_EQ(Level().CurrentWave, 1);
  const auto& spawnersA = Level().EnemiesWavies[0].EnemiesSpawners;
  for (size_t i = 0; i < 2; ++i) {
    game::EnemyFacade& enemy = *Enemies()[i];
    const game::EnemySpawner& spawner = *spawnersA[i];
    EXPECT_LT(glm::distance(enemy.transform().position(), spawner.transform().position()), 0.3f) << i;
    EXPECT_EQ(enemy.transform().parent(), Level().AllCharactersContainer.Get());
    EXPECT_EQ(enemy.CoverSystem->CurrentCoverPoint().Get(), spawner.CoverPoints[0].Get());
    EXPECT_TRUE(enemy.Model->BehaviourTreeOwner()->running());
  }
  EXPECT_EQ(Enemies()[0]->AllEnemiesConfig->GetEnemyConfig(game::EnemyType::Police_1)->TemplateBuilder,
            "templates/characters/Police_1.json");

  // One death out of two must not bring the next wave; the second death does, with no Step in the
  // test between the kill and the check.
  Kill(*Enemies()[0]);
  EXPECT_EQ(Enemies().size(), 2u) << "one of wave A still lives";
  // Empty the player's weapon, to see the move refill it.
  PlayerWeapon().Stats().SetStatValue(game::WeaponStatType::CurrentAmmo, 0);
  Kill(*Enemies()[1]);
  ASSERT_EQ(Enemies().size(), 5u) << "wave B spawned within the death";
  EXPECT_EQ(Level().CurrentWave, 2);
  // The move: inputs locked, weapon full, back into cover at once...
  EXPECT_TRUE(Player().PlayerInput->IsInputLocked());
  EXPECT_EQ(Ammo(), PlayerWeapon().Stats().GetStatValue(game::WeaponStatType::MaxAmmo));
  EXPECT_EQ(PlayerState(), CharacterStateType::BackToCover);
  EXPECT_EQ(Player().CoverSystem->CurrentPointId(), 0);
  // ...and 1 s later on to the next point of the route.
  for (int frame = 0; frame < 29; ++frame) {
    Step();
    ASSERT_TRUE(Player().PlayerInput->IsInputLocked()) << "frame " << frame;
    ASSERT_NE(PlayerState(), CharacterStateType::MoveToCover) << "frame " << frame;
  }
  Step();
  EXPECT_EQ(PlayerState(), CharacterStateType::MoveToCover);
  EXPECT_EQ(Player().CoverSystem->CurrentPointId(), 1);
  EXPECT_FALSE(Player().PlayerInput->IsInputLocked());

  Kill(*Enemies()[2]);
  Kill(*Enemies()[3]);
  EXPECT_EQ(Enemies().size(), 5u);
  Kill(*Enemies()[4]);
  ASSERT_EQ(Enemies().size(), 6u) << "wave C";
  // One step more than the thirty a move waits for, so a move wrongly started by this wave would
  // have changed the cover point by now.
  Step(31);
  EXPECT_EQ(Player().CoverSystem->CurrentPointId(), 1) << "wave C does not move the player";
  EXPECT_EQ(State(), GameState::StartLevel);
  Kill(*Enemies()[5]);
  EXPECT_EQ(State(), GameState::WonLevel) << "within the last death";
  EXPECT_EQ(Level().CurrentWave, 3);
}

// The wave's flag is set, yet it is the first, so nothing is locked. MoveToCover here is the
// player's walk to its starting point 0, and 45 steps are well past the thirty after which a move
// would have made it 1.
TEST_F(Waves, TheFirstWaveNeverMovesThePlayer) {
  Boot({{true, {"Gangster_1@Enemy_1_1"}}});
  Start();
  EXPECT_FALSE(Player().PlayerInput->IsInputLocked());
  EXPECT_EQ(PlayerState(), CharacterStateType::MoveToCover);
  Step(45);
  EXPECT_EQ(Player().CoverSystem->CurrentPointId(), 0);
}

// With no wave there is no death to trigger the win, so the start itself has to see that nothing
// is left to fight.
TEST_F(Waves, ALevelWithoutWavesIsWonAtItsStart) {
  Boot({});
  Start();
  EXPECT_EQ(State(), GameState::WonLevel);
  EXPECT_TRUE(Level().SpawnedEnemies.empty());
}

// The spawner without a configuration sits between two good ones, which shows that the wave goes
// on past it. It leaves no entry in the enemy list, so two deaths are enough to win.
TEST_F(Waves, ASpawnerOfAKindWithoutAConfigurationIsSkippedWithAnError) {
  Boot({{false, {"Gangster_1@Enemy_1_1", "Swat_1@Enemy_1_2", "Police_1@Enemy_2_1"}}}, [this] {
    // Taken by reference, so the erase changes the list the container hands out and not a copy. It
    // has to happen before the wave spawns.
    auto& configs = root->container().Resolve<game::AllEnemiesConfig>().EnemeisConfigs;
    std::erase_if(configs, [](const auto& c) { return c->Type == game::EnemyType::Swat_1; });
  });
  Start();
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "Swat_1"));
  ASSERT_EQ(Enemies().size(), 2u);
  Kill(*Enemies()[0]);
  Kill(*Enemies()[1]);
  EXPECT_EQ(State(), GameState::WonLevel);
}

// A removed body leaves an empty handle in the list instead of shortening it. The check for a
// finished wave must count such a handle as dead, or the second kill would never bring the next
// wave.
TEST_F(Waves, DeadEnemiesWhoseBodiesAreGoneStillCountAsDead) {
  Boot({{false, {"Gangster_1@Enemy_1_1", "Gangster_1@Enemy_1_2"}}, {false, {"Gangster_1@Enemy_2_1"}}});
  Start();
  Kill(*Enemies()[0]);
  // At thirty steps a second this is about 6.7 s, just past the removal.
  Step(200);  // the body is removed 6 s after the death
  EXPECT_EQ(Level().SpawnedEnemies[0].Get(), nullptr);
  ASSERT_EQ(Enemies().size(), 2u);
  Kill(*Enemies()[1]);
  EXPECT_EQ(Enemies().size(), 3u) << "the next wave came";
}

// The preview stands at its own spawn point but already has the first cover point of the real
// player's spawner. Its behaviour tree is not running, so it keeps its first state, MoveToCover,
// without walking there.
TEST_F(Waves, ThePreviewPlayerStandsInTheMenuWithoutActingAndGivesWayToThePlayerAtTheStart) {
  Boot({{false, {"Gangster_1@Enemy_1_1"}}});
  auto& players = root->container().Resolve<game::PlayerFactory>();
  // A handle of the test's own, apart from the factory's, so that both can be seen to turn empty
  // once the preview is destroyed.
  engine::Ref<game::PlayerCharacterFacade> preview = players.PreviewPlayerCharacterFacade;
  ASSERT_TRUE(preview);
  EXPECT_LT(glm::distance(preview->transform().position(), Level().PreviewPlayerSpawnPoint->position()),
            0.3f);
  EXPECT_EQ(preview->transform().parent(), Level().AllCharactersContainer.Get());
  EXPECT_EQ(preview->CoverSystem->CurrentCoverPoint().Get(), Level().PlayerSpawner->CoverPoints[0].Get());
  EXPECT_FALSE(preview->Model->BehaviourTreeOwner()->running());
  // Before the start neither the level nor the factory may present the preview as the player.
  EXPECT_EQ(Level().SpanwedPlayerFacade.Get(), nullptr);
  EXPECT_FALSE(players.PlayerCharacterFacade);
  Step(30);
  EXPECT_EQ(preview->StateSystem->CurrentStateType(), CharacterStateType::MoveToCover) << "it never acts";
  EXPECT_LT(glm::distance(preview->transform().position(), Level().PreviewPlayerSpawnPoint->position()),
            0.3f);
  auto& camera = root->container().Resolve<game::CameraFeature>();
  EXPECT_NE(camera.VirtualCamera->follow.Get(), &preview->transform()) << "the camera does not follow it";

  Start();
  EXPECT_FALSE(preview) << "gone at the end of the level's first frame";
  EXPECT_FALSE(players.PreviewPlayerCharacterFacade) << "the factory's handle reads as gone";
  // Read after the start, since the factory's handle is empty until then. The level, the factory
  // and the camera must agree on this one object.
  game::PlayerCharacterFacade* player = players.PlayerCharacterFacade.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(Level().SpanwedPlayerFacade.Get(), player);
  EXPECT_TRUE(player->Model->BehaviourTreeOwner()->running());
  EXPECT_EQ(camera.VirtualCamera->follow.Get(), &player->transform());
  EXPECT_LT(glm::distance(player->transform().position(), Level().PlayerSpawner->transform().position()),
            0.3f);
}

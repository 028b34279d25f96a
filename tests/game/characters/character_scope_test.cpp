// Characters built from their templates as the factories build them: what their scopes resolve to, the
// order their systems come up in, and what each character owns.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/di/resolver.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/task.h"
#include "engine/graph/task_registry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/rx/subscription.h"
#include "game/characters/builders/character_builder.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/player_character_cover_system.h"
#include "game/characters/input/player_mobile_input.h"
#include "game/characters/input/player_pc_input.h"
#include "game/characters/player_character_model.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/flow/cover_point.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"
#include "tests/case_name.h"
#include "tests/game/characters/character_world.h"

namespace {

using game::CharacterBuilder;

// The builder sits on the same object as the facade and holds the character's container. Looking
// it up by the base class serves player and enemy alike. Neither lookup is checked for null, so
// the facade must belong to a character made by a builder.
engine::di::Resolver& ScopeOf(const game::CharacterFacade& facade) {
  return facade.object().GetComponent<CharacterBuilder>()->container();
}

// GoogleTest constructs a new fixture for each test, so each one starts with its own world and no
// characters left from another.
struct CharacterScopeTest : ::testing::Test {
  test::CharacterWorld world;
};

TEST_F(CharacterScopeTest, APlayerScopeHasOneCoverSystemBehindTheInterfaceTheClassAndTheFacade) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  engine::di::Resolver& scope = ScopeOf(player);
  // The concrete pointer is cast to the interface before comparing, as the two may differ in
  // address within one object. Equal addresses then prove that a single instance answers to the
  // class, the interface and the facade's field; a second registration would create two cover
  // systems with separate state.
  auto* asClass = &scope.Resolve<game::PlayerCharacterCoverSystem>();
  EXPECT_EQ(static_cast<game::ICharacterCoverSystem*>(asClass),
            &scope.Resolve<game::ICharacterCoverSystem>());
  EXPECT_EQ(static_cast<game::ICharacterCoverSystem*>(asClass), player.CoverSystem);
  EXPECT_EQ(player.WeaponsSystem, player.CharacterWeaponsSystem);
  EXPECT_EQ(player.WeaponsSystem, &scope.Resolve<game::ICharacterWeaponsSystem>());
  EXPECT_EQ(player.StatsSystem, &scope.Resolve<game::ICharacterStatsSystem>());
  EXPECT_EQ(player.CameraSystem, &scope.Resolve<game::PlayerCameraSystem>());
  // The player's model is also reachable under the base model type, and it must be the same object
  // the facade holds.
  EXPECT_EQ(player.Model, &scope.Resolve<game::CharacterModel>());
}

struct InputCase {
  const char* name;
  // Three-valued on purpose: an empty value spawns the player with no choice made, which is
  // expected to end in mouse input, the same as an explicit false.
  std::optional<bool> mobile;
  bool expectMobileInput;
};
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

struct InputVariantTest : ::testing::TestWithParam<InputCase> {
  test::CharacterWorld world;
};

TEST_P(InputVariantTest, TheInputFollowsTheMobileFlag) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer(GetParam().mobile);
  // Both casts are checked, so the input must be exactly the expected kind and not merely fail to
  // be the other. The model's flag has to agree with the input that was created.
  EXPECT_EQ(dynamic_cast<game::PlayerMobileInput*>(player.PlayerInput) != nullptr,
            GetParam().expectMobileInput);
  EXPECT_EQ(dynamic_cast<game::PlayerPCInput*>(player.PlayerInput) != nullptr, !GetParam().expectMobileInput);
  EXPECT_EQ(player.PlayerCharacterModel->IsMobileInput(), GetParam().expectMobileInput);
}

INSTANTIATE_TEST_SUITE_P(Flags, InputVariantTest,
                         ::testing::Values(InputCase{"MobileGetsTouch", true, true},
                                           InputCase{"DesktopGetsMouse", false, false},
                                           InputCase{"UnsetGetsMouse", std::nullopt, false}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

// Seen at the moment the weapons system binds the HUD (the fourth system to come up): the three before it
// have done their part, the camera system (after all four) has not.
TEST_F(CharacterScopeTest, SystemsComeUpStatsMovementCoverThenWeaponsAndTheCameraLast) {
  // The starting values are ones that fail the checks below, cameraOnPlayer being true for that
  // reason, so a callback that never ran could not pass for a correct order.
  struct {
    int binds = 0;
    float hpBarMax = 0, agentSpeed = 0;
    bool coverPoint = false, cameraOnPlayer = true;
  } seen;
  test::CharacterWorld& w = world;
  // The ammo value serves as a probe into the middle of the build: the callback runs while
  // SpawnPlayer is still working and copies what each system has done so far. The subscription is
  // kept in a local so that it lasts through the spawn.
  engine::rx::Subscription s = w.hud().MaxAmmoAmount.Subscribe([&](const int& ammo) {
    engine::Transform* container = w.level->AllCharactersContainer.Get();
    // Skips a zero amount and any value that comes while no character is in the container, so only
    // the bind made for the spawned player is counted.
    if (ammo == 0 || container->childCount() == 0) return;
    // The player is the only character spawned in this test, so it is the container's first child.
    auto* player = container->GetChild(0)->object().GetComponent<game::PlayerCharacterFacade>();
    ++seen.binds;
    seen.hpBarMax = w.hud().CharacterHpBarViewModel->MaxHp;
    seen.agentSpeed = player->Model->NavMeshAgent()->speed;
    seen.coverPoint = static_cast<bool>(player->CoverSystem->CurrentCoverPoint());
    seen.cameraOnPlayer = player->CameraSystem->MainCamera != nullptr;
  });
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  // Exactly one bind: none would leave the snapshot empty, and a second would overwrite it with a
  // later moment.
  EXPECT_EQ(seen.binds, 1);
  EXPECT_FLOAT_EQ(seen.hpBarMax, 300.0f) << "the stats came first";
  EXPECT_FLOAT_EQ(seen.agentSpeed, 5.0f) << "the movement system came before the weapons";
  EXPECT_TRUE(seen.coverPoint) << "the cover system came before the weapons";
  EXPECT_FALSE(seen.cameraOnPlayer) << "the camera system comes after the weapons";
  // Once the spawn has returned the camera system is up too, and its camera follows the target
  // held by the player's model.
  EXPECT_EQ(player.CameraSystem->MainCamera->follow.Get(),
            player.PlayerCharacterModel->CameraFollowTarget().Get());
  EXPECT_FLOAT_EQ(world.hud().CharacterHpBarViewModel->CurrentHp, 300.0f);
  EXPECT_EQ(player.StateSystem->CurrentStateType(), game::CharacterStateType::MoveToCover);
}

TEST_F(CharacterScopeTest, APlayersGraphWaitsForItsFactoryAnEnemysRunsFromItsBuild) {
  // Set before the enemy is spawned, since the check is about what its build starts.
  world.enemyAi = true;
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  // Nothing has been stepped yet, so these show what the builds alone leave behind: the player's
  // graph is stopped until someone starts it, the enemy's already runs.
  EXPECT_FALSE(player.Model->BehaviourTreeOwner()->running());
  EXPECT_TRUE(enemy.Model->BehaviourTreeOwner()->running());
}

// A task of the player's graph that builds an enemy (as a death that spawns the next wave does) and
// starts the new enemy's graph.
class SpawnEnemyAction final : public engine::graph::ActionTask<game::CharacterFacade> {
 protected:
  void OnExecute() override { test::CharacterWorld::RunHoldGraph(world->SpawnEnemy(world->Spawner(0, 0))); }

 public:
  // Static because the graph creates the task from its registered name, which leaves no place to
  // pass the world in. It must be set before the graph ticks, or OnExecute would dereference null.
  static inline test::CharacterWorld* world = nullptr;
};

TEST_F(CharacterScopeTest, AGraphStartedDuringABuildInAGraphsTickFirstTicksInTheNextFrame) {
  // The registration has to come before Load, as the JSON refers to the task by this name.
  world.loop.context().Service<engine::graph::TaskRegistry>().Register<SpawnEnemyAction>("SpawnEnemyAction");
  SpawnEnemyAction::world = &world;
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  engine::graph::GraphOwner& owner = *player.Model->BehaviourTreeOwner();
  owner.Load(nlohmann::json::parse(R"({"root": {"type": "Action", "task": "SpawnEnemyAction"}})"),
             "spawn.json");
  owner.StartGraph();
  // This frame ticks the player's graph, whose action builds the enemy and starts its graph inside
  // the same pass. The enemy exists afterwards, but its own action has not executed; the second
  // step brings the count to 1.
  world.Step();
  ASSERT_EQ(world.level->SpawnedEnemies.size(), 1u);
  EXPECT_EQ(test::HoldAction::executes, 0) << "not in the pass that built it";
  world.Step();
  EXPECT_EQ(test::HoldAction::executes, 1);
}

TEST_F(CharacterScopeTest, TheRouteIsCopiedAtTheBuild) {
  game::Level& level = *world.level;
  // A copy, because the spawner's list is emptied below and the original route is still needed for
  // comparison.
  const std::vector<engine::Ref<game::CoverPoint>> authored = level.PlayerSpawner->CoverPoints;
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  // The spawner's route is cut down to its last point after the build. A model that merely
  // referred to the list would now see one point, while the player must keep the whole route in
  // order and still stand at its first point.
  level.PlayerSpawner->CoverPoints.clear();
  level.PlayerSpawner->CoverPoints.push_back(authored.back());
  // Asserted so that the loop below cannot index past the end of a shorter route.
  ASSERT_EQ(player.Model->CoverPoints().size(), authored.size());
  for (size_t i = 0; i < authored.size(); ++i) EXPECT_EQ(player.Model->CoverPoints()[i], authored[i]);
  EXPECT_EQ(player.CoverSystem->CurrentCoverPoint(), authored.front());
}

TEST_F(CharacterScopeTest, TwoEnemiesOfOneTemplateShareNothing) {
  // Two spawners of the same group, each with its own cover points, so the first point of each
  // enemy also shows that the routes were not mixed up.
  game::EnemyFacade& a = world.SpawnEnemy(world.Spawner(0, 0));
  game::EnemyFacade& b = world.SpawnEnemy(world.Spawner(0, 1));
  EXPECT_NE(a.Model, b.Model);
  EXPECT_NE(a.StatsSystem, b.StatsSystem);
  EXPECT_NE(a.CoverSystem, b.CoverSystem);
  EXPECT_NE(a.MovementSystem, b.MovementSystem);
  EXPECT_NE(a.StateSystem, b.StateSystem);
  EXPECT_NE(a.WeaponsSystem, b.WeaponsSystem);
  // Compares addresses, not values: both enemies start with equal stats.
  EXPECT_NE(&a.StatsSystem->Stats(), &b.StatsSystem->Stats());
  EXPECT_NE(a.Model->Transform(), b.Model->Transform());
  EXPECT_EQ(a.CoverSystem->CurrentCoverPoint(), world.Spawner(0, 0).CoverPoints.front());
  EXPECT_EQ(b.CoverSystem->CurrentCoverPoint(), world.Spawner(0, 1).CoverPoints.front());
  // Proves the separation by effect as well: one enemy drops to 1 hit point and the other must
  // still have its 60.
  a.StatsSystem->Stats().SetStatValue(game::CharacterStatType::CurrentHp, 1);
  EXPECT_FLOAT_EQ(b.StatsSystem->Stats().GetStatValue(game::CharacterStatType::CurrentHp), 60.0f);
}

TEST_F(CharacterScopeTest, TheSpawnPoseIsTheSpawnersUnderTheLevelsCharacters) {
  const game::EnemySpawner& spawner = world.Spawner(0, 0);
  game::EnemyFacade& enemy = world.SpawnEnemy(spawner);
  const engine::Transform& body = enemy.transform();
  EXPECT_EQ(body.parent(), world.level->AllCharactersContainer.Get());
  // On the nearest point of the navigation mesh (its cells are 12.5 cm).
  const glm::vec3 offset = body.position() - spawner.transform().position();
  // Only the horizontal distance, with height checked on its own. Half a cell along both axes is
  // 6.25 cm each way, about 8.8 cm diagonally, which fits within the 0.1 tolerance.
  EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 0.0f, 0.1f);
  EXPECT_NEAR(offset.y, 0.0f, 0.1f);
  // A quaternion and its negative describe the same rotation, so the sign of the dot product is
  // dropped; 1 means the orientations match.
  EXPECT_NEAR(std::abs(glm::dot(body.rotation(), spawner.transform().rotation())), 1.0f, 1e-4f);
}

}  // namespace

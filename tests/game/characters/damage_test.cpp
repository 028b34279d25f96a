// Shots reaching characters through their body parts: the damage by part, the shots that do nothing, the
// kill over its two frames, and the player's revive.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/frame_context.h"
#include "engine/graph/graph_owner.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/rig/ragdoll.h"
#include "game/characters/body/character_body_part.h"
#include "game/characters/builders/enemy_builder.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/composition/game_state_feature.h"
#include "game/data/configs/characters/all_characters_config.h"
#include "game/data/damage_data.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/ui/overhead/character_damage_view_model.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"
#include "game/ui/overhead/character_view_model.h"
#include "game/ui/overhead/screen_marker.h"
#include "tests/case_name.h"
#include "tests/game/characters/body_world.h"
#include "tests/game/characters/character_world.h"

namespace {

using game::BodyPartType;
using game::CharacterStatType;

// The enemy's body part of `bone` ("Head", "Upperarm_R", ...).
game::CharacterBodyPart& Part(game::CharacterFacade& c, const std::string& bone) {
  // The bone must name an object below the character that carries a CharacterBodyPart, as the
  // result is a reference. A missing bone is reported by its name first.
  engine::Transform* t = test::BodyWorld::Find(c.object(), bone);
  EXPECT_NE(t, nullptr) << bone;
  return *t->object().GetComponent<game::CharacterBodyPart>();
}

// Builds a shot without a hit body or a point of origin. Tests that look at the push fill in
// HittedRb and DamageFromPoint themselves. The owner matters even for plain damage, as a
// character's own shot is ignored.
std::shared_ptr<game::DamageData> Shot(float damage, engine::Object* owner) {
  auto d = std::make_shared<game::DamageData>();
  d->Damage = damage;
  d->KillForce = 50;
  d->Owner = owner;
  return d;
}

// The raw stat, which is not clamped at zero: a killing shot can leave it negative.
float Hp(game::CharacterFacade& c) {
  return c.StatsSystem->Stats().GetStatValue(CharacterStatType::CurrentHp);
}

// What the hit showed: health bar hits and kills, the damage number, the crosshair's hit mark.
struct Shown {
  int barHits = 0, barKills = 0, crosshairHits = 0, numbers = 0;
  float lastNumber = 0;
  // The callbacks capture this, so a Shown must stay where it is once Watch has run.
  engine::rx::CompositeSubscription subs;
  // Counts from the moment of the call, so whatever happened to the enemy before is left out. The
  // bar and the number are resolved from the enemy's own container, the crosshair from the hud of
  // the world.
  void Watch(game::EnemyFacade& enemy, test::CharacterWorld& world) {
    auto& scope = enemy.object().GetComponent<game::CharacterBuilder>()->container();
    subs.Add(scope.Resolve<game::CharacterHpBarViewModel>().HitCommand.Subscribe([this] { ++barHits; }));
    subs.Add(scope.Resolve<game::CharacterHpBarViewModel>().KillCommand.Subscribe([this] { ++barKills; }));
    subs.Add(scope.Resolve<game::CharacterDamageViewModel>().Damage.Subscribe([this](const float& v) {
      ++numbers;
      lastNumber = v;
    }));
    numbers = 0;  // the value pushed at subscription is not a hit
    subs.Add(world.hud().CrosshairViewModel->HittedCommand.Subscribe([this] { ++crosshairHits; }));
  }
};

// One shot and what it must leave behind. The hits value is expected of the bar, the crosshair and
// the damage number alike, and is 0 for a killing shot, which shows as a kill instead. For a chest
// hit of 10 the scaled damage is 10 * 1.1 = 11, so hpAfter is 60 - 11 = 49.
struct DamageCase {
  const char* name;
  std::string bone;
  float damage;
  bool ownShot;
  bool alreadyDead;
  bool dropHeadFactor;  // the part has no factor in the table
  float hpAfter;
  bool killed;
  int hits;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

struct DamageTableTest : ::testing::TestWithParam<DamageCase> {
  test::CharacterWorld world;
};

TEST_P(DamageTableTest, ABodyPartScalesTheShotAndPassesItOn) {
  const DamageCase& c = GetParam();
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  // The factor is erased after the enemy is built, so the row holds only if the table is still
  // consulted after the build. The table belongs to this row's world, so the other rows keep their
  // head factor.
  if (c.dropHeadFactor)
    world.root->container().Resolve<game::AllCharactersConfig>().BodyPartsDamageScale.erase(
        BodyPartType::Head);
  // The pelvis has factor 1, so 60 takes exactly all the health. This comes before Watch, which
  // keeps the first death out of the counters.
  if (c.alreadyDead) Part(enemy, "Spline1").TakeDamage(Shot(60, &player.object()));
  Shown shown;
  shown.Watch(enemy, world);
  const float before = Hp(enemy);

  // A shot is the character's own when its owner is the object that gets hit, so the same bone and
  // damage give both outcomes.
  auto shot = Shot(c.damage, c.ownShot ? &enemy.object() : &player.object());
  Part(enemy, c.bone).TakeDamage(shot);

  // For the dead row the health must stay as it was just before the shot, so its hpAfter isn't
  // used.
  EXPECT_NEAR(Hp(enemy), c.alreadyDead ? before : c.hpAfter, 1e-4f);
  EXPECT_EQ(enemy.StatsSystem->IsKilled(), c.killed);
  EXPECT_EQ(shown.barHits, c.hits);
  EXPECT_EQ(shown.crosshairHits, c.hits)
      << "the player's crosshair marks every enemy hit that leaves it alive";
  EXPECT_EQ(shown.numbers, c.hits);
  if (c.hits > 0) {
    // A head hit of 10 shows 60 - 30 = 30. Without a factor the number shown is 0, yet it still
    // counts as one hit.
    EXPECT_NEAR(shown.lastNumber, 60 - c.hpAfter, 1e-4f) << "the number shows the scaled damage";
  }
}

// Gangster_1 has 60 health; the head's factor is 3, the chest's 1.1, the pelvis's 1.
INSTANTIATE_TEST_SUITE_P(
    Shots, DamageTableTest,
    ::testing::Values(
        DamageCase{"a head hit counts three times", "Head", 10, false, false, false, 30, false, 1},
        DamageCase{"a chest hit counts 1.1 times", "Spline2", 10, false, false, false, 49, false, 1},
        DamageCase{"a part without a factor does no damage but is a hit", "Head", 10, false, false, true, 60,
                   false, 1},
        DamageCase{"a character's own shot does nothing", "Head", 10, true, false, false, 60, false, 0},
        DamageCase{"a shot at the dead does nothing", "Head", 10, false, true, false, 0, true, 0},
        DamageCase{"exactly no health left kills", "Spline1", 60, false, false, false, 0, true, 0},
        DamageCase{"a tenth left is a hit", "Spline1", 59.9f, false, false, false, 0.1f, false, 1}),
    [](const auto& info) { return test::CaseName(info.param.name); });

struct KillTest : ::testing::Test {
  test::CharacterWorld world;
};

TEST_F(KillTest, TheGraphStopsAndTheBodyFallsAtOnceThePushAndTheLayersComeInTheNextFrame) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  // SpawnEnemy has stopped the enemy's own graph, so the death needs this one to have something to
  // stop. The step after it lets the task execute once.
  test::CharacterWorld::RunHoldGraph(enemy);
  world.Step();
  ASSERT_EQ(test::HoldAction::executes, 1);
  Shown shown;
  shown.Watch(enemy, world);
  // Both layers are read before the shot, as the kill changes the object's layer.
  const int enemyLayer = enemy.object().layer();
  const int ragdollLayer = engine::Frame().layers.NameToLayer("Ragdoll");
  auto& chest =
      *test::BodyWorld::Find(enemy.object(), "Spline2")->object().GetComponent<engine::physics::RigidBody>();
  auto shot = Shot(100, &player.object());
  // The body to push. The chest's velocity is checked twice below: still zero right after the
  // shot, and along +z one frame later.
  shot->HittedRb = &chest;
  shot->DamageFromPoint = chest.transform().position() + glm::vec3(0, 0, -5);  // shot from behind: pushed +z

  Part(enemy, "Spline2").TakeDamage(shot);
  // If it counted, this head shot would take another 100 * 3 = 300 health and ask for a second
  // wave.
  Part(enemy, "Head").TakeDamage(Shot(100, &player.object()));  // the same frame: the body is already dead

  EXPECT_TRUE(enemy.StatsSystem->IsKilled());
  EXPECT_FALSE(enemy.Model->BehaviourTreeOwner()->running());
  EXPECT_EQ(test::HoldAction::stops, 1);
  EXPECT_TRUE(enemy.Model->Ragdoll()->dead());
  EXPECT_EQ(shown.barKills, 1);
  EXPECT_EQ(shown.barHits, 0) << "the killing shot shows no hit";
  EXPECT_EQ(world.scope->waves.calls, 1) << "the second shot did not die again";
  // The chest's factor makes 110 of the 100, so the health ends at -50.
  EXPECT_NEAR(Hp(enemy), 60 - 110, 1e-3f) << "only the first shot counted";
  EXPECT_EQ(enemy.object().layer(), enemyLayer) << "the layers change a frame later";
  EXPECT_NEAR(glm::length(chest.velocity()), 0.0f, 1e-4f);

  world.Step();
  EXPECT_GT(chest.velocity().z, 1.0f) << "pushed away from the shooter";
  EXPECT_EQ(enemy.object().layer(), ragdollLayer);
  // The ragdoll's colliders sit on objects of their own, so the layer is checked on each of them
  // and not just on the root.
  for (const auto& collider : enemy.Model->RagdollColliders())
    EXPECT_EQ(collider->object().layer(), ragdollLayer) << collider->object().name();
  // The later part of the kill must not announce the death a second time.
  EXPECT_EQ(shown.barKills, 1);
}

TEST_F(KillTest, AnEnemysDeathDetachesItsViewAndRemovesViewAndBodyLater) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  // These references don't keep their objects alive. They turn false when the object is destroyed,
  // which is how the checks below see the removal.
  engine::Ref<engine::Object> body = &enemy.object();
  engine::Ref<game::CharacterViewModel> overhead =
      enemy.object().GetComponent<game::EnemyBuilder>()->_characterViewModel;
  engine::Ref<game::ScreenMarker> marker = enemy.object().GetComponent<game::EnemyBuilder>()->_screenMarker;
  ASSERT_TRUE(overhead && marker);
  int headShots = 0;
  engine::rx::Subscription s = overhead->PlayHeadShotAnimCommand.Subscribe([&] { ++headShots; });
  // Taken before the shot: the view loses its parent at death and must keep its place in the
  // world, not jump to its local position.
  const glm::vec3 at = overhead->transform().position();

  Part(enemy, "Head").TakeDamage(Shot(100, &player.object()));
  EXPECT_EQ(overhead->transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(overhead->transform().position(), at), 0.0f, 1e-5f);
  EXPECT_FALSE(marker->object().activeSelf());
  EXPECT_EQ(headShots, 1);
  EXPECT_EQ(world.scope->waves.calls, 1);

  // The frames add up from the death: 149 are 2.98 s, two more make 3.02 s, and the 150 after
  // those make 6.02 s. Each check so falls within a frame or two of its limit.
  world.Step(149);  // 2.98 s
  EXPECT_TRUE(overhead);
  world.Step(2);
  EXPECT_FALSE(overhead) << "the view goes 3 s after the death";
  EXPECT_TRUE(body);
  world.Step(150);
  EXPECT_FALSE(body) << "the body goes 6 s after the death";
  world.Step(2);  // nothing aimed at the gone body (its kill routine, its tweens) runs into it
}

TEST_F(KillTest, ADeathByAnyPartButTheHeadMarksNoHeadShot) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  int headShots = 0;
  engine::rx::Subscription s =
      enemy.object()
          .GetComponent<game::EnemyBuilder>()
          ->_characterViewModel->PlayHeadShotAnimCommand.Subscribe([&] { ++headShots; });
  // 1000 kills with any factor from 0.06 up, so the test doesn't depend on the exact entry for the
  // foot.
  Part(enemy, "Foot_L").TakeDamage(Shot(1000, &player.object()));
  EXPECT_TRUE(enemy.StatsSystem->IsKilled());
  EXPECT_EQ(headShots, 0);
}

TEST_F(KillTest, APlayersDeathLosesTheLevelAndARevivedPlayerCanBeHitAgain) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  test::CharacterWorld::RunHoldGraph(player);
  world.Step();
  auto& states = world.root->container().Resolve<game::GameStateFeature>();
  const int playerLayer = player.object().layer();
  // CursorLocks counts all lock requests since the start, so only the difference to this number
  // tells what the revive added.
  const size_t locksBefore = world.CursorLocks();

  Part(player, "Spline2").TakeDamage(Shot(1000, &enemy.object()));
  EXPECT_EQ(states.GetGameStateVariable(game::GlobalBackboardType::CurrentGameState),
            game::GameState::LoseLevel);
  EXPECT_FALSE(world.hud().CharacterHpBarViewModel->CurrentHp > 0);
  // The layers change a frame after the kill. Without the assertion that they did, finding the old
  // layer after the revive would prove nothing.
  world.Step(2);
  ASSERT_NE(player.object().layer(), playerLayer);

  // Undoes both halves of the kill in the call itself: health, bar, graph, ragdoll and layers are
  // checked before the next frame.
  player.StatsSystem->Revive();
  EXPECT_FALSE(player.StatsSystem->IsKilled());
  EXPECT_FLOAT_EQ(Hp(player), 300);
  EXPECT_FLOAT_EQ(world.hud().CharacterHpBarViewModel->CurrentHp, 300);
  EXPECT_TRUE(player.Model->BehaviourTreeOwner()->running());
  EXPECT_FALSE(player.Model->Ragdoll()->dead());
  EXPECT_EQ(player.object().layer(), playerLayer) << "the kill's layers are given back";
  for (const auto& collider : player.Model->RagdollColliders())
    EXPECT_EQ(collider->object().layer(), playerLayer) << collider->object().name();
  // The lock request and the restarted task are looked for only after a frame has run. The task's
  // count goes from 1, its run before the death, to 2.
  world.Step();
  EXPECT_EQ(world.CursorLocks(), locksBefore + 1) << "the revive asks for the cursor lock";
  EXPECT_EQ(test::HoldAction::executes, 2) << "the graph runs again";

  Part(player, "Spline2").TakeDamage(Shot(10, &enemy.object()));
  // 10 * 1.1 = 11 off the full 300. A player still taken for dead would have kept all 300.
  EXPECT_NEAR(Hp(player), 289, 1e-4f);
}

TEST_F(KillTest, DestroyingACharacterStopsItsGraphWhileItsSystemsLiveAndLeavesNothingAimedAtIt) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  test::CharacterWorld::RunHoldGraph(enemy);
  world.Step();
  // Tweens on its body and aim, then a death: its kill routine and its delayed destroys are pending.
  enemy.CoverSystem->GoToCover();
  // The aim goes through two systems: the cover system moves the body and the weapons system
  // handles the weapon's side, so both have work under way when the shot lands.
  enemy.CoverSystem->GoToAim(true);
  enemy.WeaponsSystem->GoToAim(true);
  Part(enemy, "Spline2").TakeDamage(Shot(100, &player.object()));
  EXPECT_EQ(test::HoldAction::stops, 1) << "the death stopped it";
  // Loaded and started anew, because the death has already used up the first stop. The next stop
  // can then only come from the destroy.
  test::CharacterWorld::RunHoldGraph(enemy);  // running again, for the destroy to stop
  world.Step();
  // The object is destroyed with its graph running, and the results are read after the next frame.
  engine::Destroy(enemy.object());
  world.Step();
  EXPECT_EQ(test::HoldAction::stops, 2);
  // The flag is written anew at each stop, so it tells about the last one: the character's systems
  // still answered while the destroy stopped the graph.
  EXPECT_TRUE(test::HoldAction::sawSystems);
  // 350 frames are 7 s, so both delayed removals come due for an object that is already gone.
  world.Step(350);  // past the 3 s and 6 s the death scheduled
}

TEST_F(KillTest, AKillRoutineWhoseCharacterIsGoneDoesNothing) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  auto shot = Shot(100, &player.object());
  // The shot outlives the enemy, as the test holds it too, but its reference to the body doesn't
  // keep that body alive.
  shot->HittedRb =
      test::BodyWorld::Find(enemy.object(), "Spline2")->object().GetComponent<engine::physics::RigidBody>();
  Part(enemy, "Spline2").TakeDamage(shot);
  // Removed at once, between the shot and the next frame, where the push and the layer change
  // would come. The two frames that follow give the pending routine its chance to run.
  engine::DestroyImmediate(enemy.object());
  world.Step(2);
  EXPECT_FALSE(shot->HittedRb);
}

}  // namespace

/*
 * Checks what a shot or a reload sound leaves in the world, where each spawned object hangs, and
 * the exact frame on which it disappears. The weapon tests fire through the facade's weapon and
 * then look for the flash under the weapon, the bullet among the level's root objects and the
 * sound under the world's sound parent. The last test calls the effect factory directly with a
 * small template of its own. Lifetimes are measured by stepping the world to one frame before the
 * expected end, checking that the object still lives, and stepping once more. The frame counts
 * within a test add up, so an extra step anywhere shifts the later checks.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_source.h"
#include "engine/di/injectable.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/io/scene_loader.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/configs/weapon_config.h"
#include "game/weapons/bullet_muzzle.h"
#include "tests/engine/audio/test_clip.h"
#include "tests/game/weapons/weapon_world.h"

namespace {

// One frame is 1/64 s, which binary floating point holds exactly, so 64 of them add up to 1 s with
// no rounding and the lifetime checks can name a single frame.
constexpr int kFramesPerSecond = 64;  // WeaponWorld::kDt

// Positions that went through a rotated parent carry rounding error, so they are compared by
// distance and not for equality.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-5f; }

// Looks at direct children only and returns the first with that name, or null when there is none.
engine::Object* FindChild(engine::Transform& parent, const std::string& name) {
  for (engine::Transform* c : parent.children())
    if (c->object().name() == name) return &c->object();
  return nullptr;
}

TEST(WeaponEffects, AShotFlashesAtTheMuzzleSoundsThereAndLaunchesABullet) {
  test::WeaponWorld world;
  game::WeaponFacade& facade = world.Hold(game::WeaponName::M4A4);
  engine::Transform& root = facade.object().transform();
  // The weapon is moved and turned so that local and world poses differ. At the origin, a flash
  // placed with the wrong one of the two would still pass.
  root.SetLocalPositionAndRotation({2, 1, 0}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
  const engine::Transform& muzzle = *facade.Model->ShootPoint;

  facade.Weapon->Attack(muzzle.position() + root.forward() * 20.0f, nullptr, false);

  engine::Object* flash = FindChild(root, "MuzzleFlash");
  ASSERT_NE(flash, nullptr) << "parented under the weapon's root";
  EXPECT_EQ(flash->transform().localPosition(), muzzle.localPosition());
  EXPECT_EQ(flash->transform().localRotation(), muzzle.localRotation());
  // Moving the weapon after the shot tells a parented flash from one merely spawned at the
  // muzzle's position.
  root.SetLocalPosition({-1, 1, 4});
  EXPECT_TRUE(Near(flash->transform().position(), muzzle.position())) << "it follows the weapon";

  ASSERT_EQ(world.CountInLevel("BulletMuzzle_Rifle"), 1) << "the bullet is at the top of the level";
  engine::Object* bullet = nullptr;
  for (engine::Object* o : world.level->rootObjects())
    if (o->name() == "BulletMuzzle_Rifle") bullet = o;
  const auto& own = bullet->GetComponent<game::BulletMuzzle>()->_config;
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Template, facade.Config->MuzzleConfig->Template) << "the bullet knows its own config";
  EXPECT_EQ(own->Speed, facade.Config->MuzzleConfig->Speed);

  ASSERT_EQ(world.sounds->childCount(), 1);
  engine::Object& shot = world.sounds->GetChild(0)->object();
  EXPECT_EQ(shot.name(), "shot_m4a4");
  EXPECT_TRUE(shot.GetComponent<engine::audio::AudioSource>()->isPlaying());

  // A short burst, then hidden until its weapon's factory removes it; the sound and the bullet go too.
  world.Step();
  EXPECT_TRUE(flash->activeSelf()) << "seen in the frame of the shot";
  // Seven frames have now run since the shot, 7/64 = 0.109 s.
  world.Step(6);
  // The checks below outlive the objects, so they go through references that turn false on
  // destruction. The raw pointers must not be used past that point.
  engine::Ref<engine::Object> flashRef(flash), bulletRef(bullet), shotRef(&shot);
  EXPECT_FALSE(flash->activeSelf()) << "gone from sight within a tenth of a second";
  // 7 + 56 = 63 frames, one short of the sound's 1 s. The single step after the next check is the
  // 64th.
  world.Step(kFramesPerSecond - 7 - 1);
  EXPECT_TRUE(shotRef);
  world.Step();
  EXPECT_FALSE(shotRef) << "the shot sound lasts 1 s";
  // 64 + 63 = 127 frames, one short of the 2 s that the flash and the bullet last.
  world.Step(kFramesPerSecond - 1);
  EXPECT_TRUE(flashRef);
  EXPECT_TRUE(bulletRef);
  world.Step();
  EXPECT_FALSE(flashRef) << "the flash lasts 2 s";
  EXPECT_FALSE(bulletRef) << "the bullet lasts 2 s";
}

TEST(WeaponEffects, ShotsInQuickSuccessionEachLeaveTheirOwnFlashBulletAndSound) {
  test::WeaponWorld world;
  game::IWeapon& weapon = *world.Hold(game::WeaponName::M249).Weapon;
  // The shots are one frame apart, far less than any effect's lifetime, so all three bullets and
  // sounds must exist together.
  for (int i = 0; i < 3; ++i) {
    weapon.Attack({0, 0, 30}, nullptr, false);
    world.Step();
  }
  EXPECT_EQ(world.CountInLevel("BulletMuzzle_Rifle"), 3);
  EXPECT_EQ(world.sounds->childCount(), 3);
}

TEST(WeaponEffects, TheReloadSoundPlaysAtTheMuzzleForFiveSecondsAndRefillsNothing) {
  test::WeaponWorld world;
  game::WeaponFacade& facade = world.Hold(game::WeaponName::AWP);
  facade.object().transform().SetLocalPosition({0, 1.5f, 3});
  // With one round left, a refill by the sound call would show in the count.
  test::StatOf(*facade.Weapon, game::WeaponStatType::CurrentAmmo).SetValue(1);
  facade.Weapon->ReloadSound();
  EXPECT_EQ(facade.Weapon->Stats().GetStatValue(game::WeaponStatType::CurrentAmmo), 1);
  ASSERT_EQ(world.sounds->childCount(), 1);
  engine::Ref<engine::Object> sound(&world.sounds->GetChild(0)->object());
  EXPECT_EQ(sound->name(), "reload_awp");
  EXPECT_TRUE(Near(sound->transform().position(), facade.Model->ShootPoint->position()));
  // 5 * 64 - 1 = 319 frames, the last on which the sound still exists.
  world.Step(5 * kFramesPerSecond - 1);
  EXPECT_TRUE(sound);
  world.Step();
  EXPECT_FALSE(sound);
}

// What a spawned effect's components take from the scope that spawns it.
struct InjectProbe : engine::Component, engine::di::Injectable {
  // Stays null unless Inject runs, so a component the spawn passed over is noticed.
  const game::AllWeaponsConfig* weapons = nullptr;
  void Inject(engine::di::Resolver& resolver) override {
    weapons = &resolver.Resolve<game::AllWeaponsConfig>();
  }
};

TEST(VfxFactory, SpawnsAnInjectedEffectAtAWorldPoseUnderItsParentForItsTime) {
  test::WeaponWorld world;
  // The loader builds components by their registered name, so this has to come before the template
  // that names InjectProbe is spawned.
  world.loop.context().Service<engine::io::SceneLoader>().registry().Register<InjectProbe>("InjectProbe");
  test::ClipFolder folder;
  // The authored position (5, 5, 5) matches neither pose asked for below, so a spawn that kept it
  // would fail.
  const std::string blood = folder.Text("blood.json", R"({"object": {"name": "Blood", "position": [5, 5, 5],
      "components": [{"type": "InjectProbe"}], "children": [{"name": "Drop", "active": false,
      "components": [{"type": "InjectProbe"}]}]}})");
  // The parent is moved and turned so that a world pose taken as a local one would show: (0, 2, 3)
  // under this body would end up at (4, 2, 0).
  engine::Object& body = world.level->CreateObject("Body");
  body.transform().SetLocalPositionAndRotation({1, 0, 0},
                                               glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  const glm::quat tilt = glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));

  game::VfxFactory& vfx = world.Resolve<game::VfxFactory>();
  engine::Ref<engine::Object> under(vfx.SpawnEffect(blood, &body.transform(), {0, 2, 3}, tilt, 0.5f));
  engine::Ref<engine::Object> loose(vfx.SpawnEffect(blood, nullptr, {0, 1, 0}, glm::quat(1, 0, 0, 0), 1));
  ASSERT_TRUE(under && loose);
  EXPECT_EQ(under->transform().parent(), &body.transform());
  EXPECT_TRUE(Near(under->transform().position(), {0, 2, 3}));
  // A quaternion and its negation are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_GT(std::abs(glm::dot(under->transform().rotation(), tilt)), 1 - 1e-5f);
  EXPECT_EQ(&loose->scene(), world.level);
  EXPECT_EQ(loose->transform().parent(), nullptr);
  EXPECT_EQ(under->GetComponent<InjectProbe>()->weapons, world.configs.allWeapons.get());
  EXPECT_EQ(FindChild(under->transform(), "Drop")->GetComponent<InjectProbe>()->weapons,
            world.configs.allWeapons.get())
      << "children and inactive objects are injected too";

  // 31 frames, then one more to reach the 0.5 s of the parented effect. The loose one was given 1
  // s and goes after another 32.
  world.Step(kFramesPerSecond / 2 - 1);
  EXPECT_TRUE(under);
  world.Step();
  EXPECT_FALSE(under);
  EXPECT_TRUE(loose);
  world.Step(kFramesPerSecond / 2);
  EXPECT_FALSE(loose);
}

}  // namespace

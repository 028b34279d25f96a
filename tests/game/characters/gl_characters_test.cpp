// The characters drawn for real in the first level, under Xvfb by Mesa's software GL: the frames are
// written as PNGs and looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/image_file.h"
#include "engine/render/render_system.h"
#include "engine/rig/ragdoll.h"
#include "game/characters/body/character_body_part.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/damage_data.h"
#include "game/services/camera_feature.h"
#include "tests/engine/render/shot.h"
#include "tests/game/characters/body_world.h"
#include "tests/game/characters/character_world.h"

namespace {

struct GlCharacters : ::testing::Test {
  test::CharacterWorld world;
  ~GlCharacters() override {
    world.loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
  }
  game::CameraFeature& cameras() { return world.root->container().Resolve<game::CameraFeature>(); }
  // A still camera at `eye` looking at `at`, made live.
  void LookFrom(glm::vec3 eye, glm::vec3 at) {
    engine::Object& o = world.level->object().scene().CreateObject("TestCamera");
    auto& cam = o.AddComponent<engine::VirtualCamera>();
    cam.transform().SetPosition(eye);
    cam.transform().SetRotation(glm::quatLookAtLH(glm::normalize(at - eye), glm::vec3(0, 1, 0)));
    cameras().SwitchCamera(&cam);
  }
  std::string Capture(engine::render::GlRenderer& gl, const char* name) {
    test::Shot shot;
    EXPECT_TRUE(gl.Capture(shot.rgba, shot.width, shot.height));
    const std::string png = (std::filesystem::path(::testing::TempDir()) / name).string();
    EXPECT_TRUE(engine::render::WritePng(png, shot.rgba, shot.width, shot.height)) << png;
    std::printf("%s: %s\n", name, png.c_str());
    return png;
  }
};

bool Teal(glm::vec3 p) { return p.x < 0.3f && p.y > 0.45f && p.z > 0.4f && p.y > p.x + 0.2f; }
bool ShirtRed(glm::vec3 p) { return p.x > 0.45f && p.y < 0.3f && p.z < 0.3f && p.x > p.y + 0.25f; }

// The player sits in its first cover seen through its idle camera, as in the game; one enemy steps out of
// its cover ahead, the other lies shot as a ragdoll in front of its cover.
TEST_F(GlCharacters, ThePlayerInCoverAndAnEnemysRagdoll) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("characters test", 1280, 720);
  if (!target.window) GTEST_SKIP() << target.whyNot;
  cameras().HideRootCamera();
  cameras().Init();
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& standing = world.SpawnEnemy(world.Spawner(0, 0));
  game::EnemyFacade& shot = world.SpawnEnemy(world.Spawner(0, 1));
  player.CameraSystem->SetToMainCamera();
  for (game::CharacterFacade* c :
       {static_cast<game::CharacterFacade*>(&player), static_cast<game::CharacterFacade*>(&standing),
        static_cast<game::CharacterFacade*>(&shot)})
    c->MovementSystem->RunToCurrentCoverPoint();
  for (int i = 0; i < 400 && !(player.MovementSystem->CheckIfNavMeshStopped() &&
                               standing.MovementSystem->CheckIfNavMeshStopped() &&
                               shot.MovementSystem->CheckIfNavMeshStopped());
       ++i)
    world.Step();
  for (game::CharacterFacade* c :
       {static_cast<game::CharacterFacade*>(&player), static_cast<game::CharacterFacade*>(&standing),
        static_cast<game::CharacterFacade*>(&shot)}) {
    c->MovementSystem->StopRunning();
    c->CoverSystem->GoToCover();
  }
  player.CameraSystem->SetCamerasYRotationAsCurrentPlayerPoint();
  world.Step(30);
  standing.CoverSystem->GoToAim(true);
  standing.WeaponsSystem->GoToAim(true);
  shot.CoverSystem->GoToAim(true);
  world.Step(40);

  // A chest shot from ahead and to its left: it falls out of its cover toward the player, into view.
  auto damage = std::make_shared<game::DamageData>();
  damage->Damage = 500;
  damage->KillForce = 60;
  damage->Owner = &player.object();
  auto* chest = test::BodyWorld::Find(shot.object(), "Spline2");
  damage->HittedRb = chest->object().GetComponent<engine::physics::RigidBody>();
  damage->DamageFromPoint = chest->position() + glm::vec3(3, 0.5f, 2);
  damage->NormalPoint = chest->position();
  chest->object().GetComponent<game::CharacterBodyPart>()->TakeDamage(damage);
  ASSERT_TRUE(shot.StatsSystem->IsKilled());

  world.loop.context().Service<engine::render::RenderSystem>().SetRenderer(target.renderer.get());
  world.Step(90);  // the ragdoll has fallen and settled, the live enemy aims
  test::Shot frame;
  ASSERT_TRUE(target.renderer->Capture(frame.rgba, frame.width, frame.height));
  const std::string png = (std::filesystem::path(::testing::TempDir()) / "hc_characters.png").string();
  EXPECT_TRUE(engine::render::WritePng(png, frame.rgba, frame.width, frame.height)) << png;
  std::printf("characters frame: %s\n", png.c_str());

  const engine::ui::Rect all{{0, 0}, {1280, 720}};
  EXPECT_GT(frame.Count(all, Teal), 2000) << "the player's shirt, close in front of the camera";
  EXPECT_GT(frame.Count(all, ShirtRed), 150) << "the gangsters' shirts ahead";
  EXPECT_TRUE(shot.Model->Ragdoll()->dead());
  EXPECT_LT(chest->position().y, 0.8f) << "the shot enemy lies on the ground";

  // Close by: the body lies sprawled within its joints, the live enemy aims past it.
  const glm::vec3 body = chest->position();
  LookFrom(body + glm::vec3(1.4f, 1.5f, -2.2f), body);
  world.Step(60);
  ASSERT_TRUE(target.renderer->Capture(frame.rgba, frame.width, frame.height));
  const std::string near =
      (std::filesystem::path(::testing::TempDir()) / "hc_characters_ragdoll.png").string();
  EXPECT_TRUE(engine::render::WritePng(near, frame.rgba, frame.width, frame.height)) << near;
  std::printf("ragdoll frame: %s\n", near.c_str());
  EXPECT_GT(frame.Count(all, ShirtRed), 3000) << "the fallen gangster fills the view";
}

}  // namespace

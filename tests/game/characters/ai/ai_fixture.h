#pragma once
// The authored AI graphs run on fake characters (see fake_character.h) in the real loop, frame by frame.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/graph/task_registry.h"
#include "game/characters/ai/register_ai_tasks.h"
#include "tests/game/characters/ai/fake_character.h"

namespace test {

struct AiFixture : ::testing::Test {
  // Exact in binary, so the first-shot delay of 0.5 s is four frames.
  static constexpr float kDt = 0.125f;

  AiJournal j;  // outlives the loop: shared routines may still write into it
  engine::Loop loop;
  std::vector<engine::Ref<game::CoverPoint>> route;

  AiFixture() {
    loop.scenes().CreateScene("Test");
    game::RegisterAiTasks(loop.context().Service<engine::graph::TaskRegistry>());
    for (const char* name : {"Point A", "Point B"}) {
      auto& point = engine::CreateObject(name).AddComponent<game::CoverPoint>();
      route.emplace_back(&point);
    }
  }

  // What one frame wrote.
  Journal Step() {
    const size_t before = j.lines.size();
    loop.Step(kDt);
    return Journal(j.lines.begin() + static_cast<std::ptrdiff_t>(before), j.lines.end());
  }
  // Steps until `done` holds, at most `frames` frames; everything written meanwhile.
  Journal StepUntil(const std::function<bool()>& done, int frames = 100) {
    Journal all;
    for (int i = 0; i < frames && !done(); ++i)
      for (std::string& line : Step()) all.push_back(std::move(line));
    return all;
  }
};

// A player on the authored player graph: touch input unless told otherwise, its HUD, and the real camera
// and animation systems with the five cameras of a player spawner.
struct FakePlayer : FakeCharacter<game::PlayerCharacterFacade> {
  FakePlayer(AiJournal& j, std::vector<engine::Ref<game::CoverPoint>> route, bool mobile = true)
      : FakeCharacter(j, "Player", std::move(route)), playerModel(nullptr, mobile) {
    engine::Object& services = engine::CreateObject("Services");
    hud = &services.AddComponent<game::HudWindowViewModel>();
    cameras = &services.AddComponent<game::CameraFeature>();
    rootScope = &services.AddComponent<engine::di::LifetimeScope>();
    levels = std::make_unique<game::LevelsFactory>(*rootScope);
    engine::di::Builder b;
    b.RegisterInstance(model);
    b.RegisterInstance(playerModel);
    b.RegisterInstance(input).As<game::IPlayerInput>();
    b.RegisterInstance(*levels);
    b.RegisterInstance(*cameras);
    b.RegisterInstance(cameraConfig);
    b.RegisterInstance(sdk);
    b.Register<game::PlayerCameraSystem>(engine::di::Lifetime::Scoped);
    scope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Player");
    scope->Build();
    camera = &scope->Resolve<game::PlayerCameraSystem>();
    for (auto [name, field] : {std::pair{"CM Main", &camera->MainCamera},
                               {"CM Idle Left", &camera->LeftIdleCamera},
                               {"CM Idle Right", &camera->RightIdleCamera},
                               {"CM Aim Left", &camera->LeftAimCamera},
                               {"CM Aim Right", &camera->RightAimCamera}}) {
      engine::Object& vcam = engine::CreateObject(name);
      vcam.SetActive(false);
      *field = &vcam.AddComponent<engine::VirtualCamera>();
    }
    facade->PlayerCharacterModel = &playerModel;
    facade->CameraSystem = camera;
    facade->PlayerInput = &input;
    facade->CharacterWeaponsSystem = weapons.get();
    facade->HudWindowViewModel = hud;
    hudLines.Add(hud->SetActiveCrosshairUiCommand.Subscribe(
        [&j](bool on) { j.Add(on ? "crosshair on" : "crosshair off"); }));
    hudLines.Add(
        hud->SetActiveGoToAimAreaUiCommand.Subscribe([&j](bool on) { j.Add(on ? "area on" : "area off"); }));
    hudLines.Add(hud->ReloadCommand.Subscribe([&j] { j.Add("reload bar"); }));
    owner->Load(HC_ASSETS_DIR "/graphs/player_ai.json");
  }
  ~FakePlayer() { hudLines.Dispose(); }

  // The name of the live virtual camera, or "none".
  std::string LiveCamera() const {
    const engine::VirtualCamera* live = cameras->VirtualCamera.Get();
    return live ? live->object().name() : "none";
  }

  game::PlayerCharacterModel playerModel;
  FakeInput input;
  game::CameraConfig cameraConfig;
  game::SdkFeature sdk;
  game::HudWindowViewModel* hud = nullptr;
  game::CameraFeature* cameras = nullptr;
  engine::di::LifetimeScope* rootScope = nullptr;
  std::unique_ptr<game::LevelsFactory> levels;
  std::unique_ptr<engine::di::Scope> scope;
  game::PlayerCameraSystem* camera = nullptr;
  engine::rx::CompositeSubscription hudLines;
};

// An enemy on the authored enemy graph, with the enemies' settings it reads.
struct FakeEnemy : FakeCharacter<game::EnemyFacade> {
  FakeEnemy(AiJournal& j, std::vector<engine::Ref<game::CoverPoint>> route)
      : FakeCharacter(j, "Enemy", std::move(route)) {
    facade->AllEnemiesConfig = &enemies;
    owner->Load(HC_ASSETS_DIR "/graphs/enemy_ai.json");
  }
  game::AllEnemiesConfig enemies;
};

}  // namespace test

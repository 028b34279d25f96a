#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/image_file.h"
#include "engine/render/render_system.h"
#include "engine/rig/ragdoll.h"
#include "tests/game/characters/body_world.h"

namespace {

using engine::render::Shape;
using test::BodyWorld;

enum class Gun { Pistol, Rifle, Sniper };

// A stand-in weapon in the socket (the real ones are built elsewhere): boxes along the socket's +z.
void Hold(engine::Object& body, Gun gun) {
  engine::Transform* socket = BodyWorld::Find(body, "WeaponSocket");
  ASSERT_NE(socket, nullptr);
  const engine::Color metal{0.16f, 0.17f, 0.19f, 1}, wood{0.45f, 0.3f, 0.18f, 1};
  auto part = [&](glm::vec3 size, glm::vec3 at, engine::Color color) {
    auto& m = engine::CreateObject("Gun", socket).AddComponent<engine::MeshRenderer>();
    m.size = size;
    m.offset = at;
    m.color = color;
  };
  part({0.035f, 0.11f, 0.05f}, {0, -0.01f, -0.01f}, metal);  // grip
  if (gun == Gun::Pistol) {
    part({0.04f, 0.045f, 0.2f}, {0, 0.06f, 0.05f}, metal);
    return;
  }
  const float length = gun == Gun::Sniper ? 1.0f : 0.72f;
  part({0.05f, 0.08f, length}, {0, 0.07f, length * 0.5f - 0.22f}, metal);
  part({0.045f, 0.1f, 0.24f}, {0, 0.05f, -0.3f}, gun == Gun::Sniper ? wood : metal);  // stock
  part({0.03f, 0.12f, 0.05f}, {0, -0.02f, 0.1f}, metal);                              // magazine
  if (gun == Gun::Sniper) part({0.04f, 0.04f, 0.26f}, {0, 0.14f, 0.05f}, metal);      // scope
}

// One figure of the sheet: the side, the weapon, and the parameters set `lead` seconds before the shot.
struct Figure {
  const char* label;
  const char* side;
  Gun gun;
  std::vector<std::pair<float, std::function<void(engine::Object&)>>> steps;
};

std::vector<Figure> Figures() {
  auto run = [](engine::Object& b) { BodyWorld::AnimatorOf(b).SetBool("Run", true); };
  auto cover = [](bool sit, bool left) {
    return [=](engine::Object& b) { BodyWorld::Cover(BodyWorld::AnimatorOf(b), sit, left); };
  };
  auto aim = [](int id) {
    return [=](engine::Object& b) {
      BodyWorld::AnimatorOf(b).SetInteger("WeaponId", id);
      BodyWorld::AnimatorOf(b).SetBool("Aim", true);
    };
  };
  auto reload = [](engine::Object& b) { BodyWorld::AnimatorOf(b).SetTrigger("Reload"); };
  // Shot in the chest from its left: the ragdoll falls into the empty place at the end of the row.
  auto die = [](engine::Object& b) {
    auto& ragdoll = *b.GetComponent<engine::rig::Ragdoll>();
    ragdoll.SetState(engine::rig::RagdollState::Dead);
    ragdoll.bones[1]->AddImpulse({-40, 0, 0});
  };
  return {
      {"Idle", "Player", Gun::Rifle, {}},
      {"Run", "Player", Gun::Rifle, {{1.1f, run}}},
      {"Run", "Player", Gun::Rifle, {{1.26f, run}}},
      {"Cover low, left", "Player", Gun::Rifle, {{1, cover(true, true)}}},
      {"Cover low, right", "Player", Gun::Rifle, {{1, cover(true, false)}}},
      {"Cover high, left", "Player", Gun::Rifle, {{1, cover(false, true)}}},
      {"Cover high, right", "Player", Gun::Rifle, {{1, cover(false, false)}}},
      {"Aim pistol", "Gangster", Gun::Pistol, {{2, cover(true, true)}, {1, aim(0)}}},
      {"Aim rifle", "Police", Gun::Rifle, {{2, cover(true, true)}, {1, aim(1)}}},
      {"Aim sniper", "Swat", Gun::Sniper, {{2, cover(true, true)}, {1, aim(2)}}},
      {"Reload low", "Player", Gun::Rifle, {{3, cover(true, true)}, {1.2f, reload}}},
      {"Reload high", "Gangster", Gun::Pistol, {{3, cover(false, true)}, {2.35f, reload}}},
      {"Gangster", "Gangster", Gun::Pistol, {}},
      {"Police", "Police", Gun::Pistol, {}},
      {"Dead", "Swat", Gun::Rifle, {{2.5f, die}}},
  };
}

// Needs a display (Xvfb with software GL will do): every side and every pose of the character body, the
// fallen ragdoll of a dead one included, on one sheet, two rows of figures turned half toward the camera with
// their labels, written to <temp>/hc_character_poses.png to look at.
TEST(CharacterBodyLook, OneSheetShowsTheBodyInEveryPose) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("character poses", 1280, 720);
  if (!target.window) GTEST_SKIP() << target.whyNot;
  ASSERT_TRUE(target.renderer);
  engine::render::GlRenderer* gl = target.renderer.get();

  BodyWorld world;
  auto& system = world.loop.context().Service<engine::render::RenderSystem>();
  auto solid = [&](Shape shape, glm::vec3 at, glm::vec3 size, engine::Color color) {
    engine::Object& o = world.scene->CreateObject("Set");
    o.transform().SetLocalPosition(at);
    auto& m = o.AddComponent<engine::MeshRenderer>();
    m.shape = shape;
    m.size = size;
    m.color = color;
  };
  // Two rows on a stepped stage, the back row raised so it shows above the front one.
  const engine::Color kStage{0.66f, 0.68f, 0.66f, 1};
  constexpr float kSpacing = 1.45f, kBackRise = 2.3f, kBackDepth = -3.0f;
  const std::vector<Figure> figures = Figures();
  const int perRow = static_cast<int>(figures.size() + 1) / 2;
  const float width = kSpacing * perRow + 1;
  solid(Shape::Plane, {0, 0, 0}, {width + 6, 1, 30}, {0.36f, 0.38f, 0.36f, 1});
  solid(Shape::Box, {0, kBackRise / 2, kBackDepth}, {width, kBackRise, 2.2f}, kStage);
  // What a fallen body lands on: the floor and the stage.
  engine::Object& ground = world.scene->CreateObject("Ground");
  ground.transform().SetLocalPosition({0, -0.5f, 0});
  ground.AddComponent<engine::physics::BoxCollider>().SetSize({width + 6, 1, 30});
  engine::Object& stage = world.scene->CreateObject("StageTop");
  stage.transform().SetLocalPosition({0, kBackRise / 2, kBackDepth});
  stage.AddComponent<engine::physics::BoxCollider>().SetSize({width, kBackRise, 2.2f});

  struct Placed {
    engine::Object* body;
    glm::vec3 labelAt;
  };
  std::vector<Placed> placed;
  for (size_t i = 0; i < figures.size(); ++i) {
    const bool back = i < static_cast<size_t>(perRow);
    const int column = static_cast<int>(i) % perRow;
    // The camera looks back along -z, so +x is to the left on the sheet.
    const glm::vec3 at(((perRow - 1) * 0.5f - column) * kSpacing, back ? kBackRise : 0,
                       back ? kBackDepth : 0);
    engine::Object& body = world.Place(figures[i].side, at, -48);
    Hold(body, figures[i].gun);
    placed.push_back({&body, at});
  }

  engine::Object& eye = world.scene->CreateObject("Camera");
  eye.transform().SetLocalPositionAndRotation({0, 5.2f, 24},
                                              glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)) *
                                                  glm::angleAxis(glm::radians(7.5f), glm::vec3(1, 0, 0)));
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 15;
  camera.clearColor = {0.62f, 0.74f, 0.86f, 1};

  system.AddOverlay(0, [&](engine::render::Renderer& r) {
    const glm::ivec2 screen = r.screenSize();
    for (size_t i = 0; i < placed.size(); ++i) {
      const glm::vec3 at = camera.WorldToScreenPoint(placed[i].labelAt, screen);
      engine::render::TextRun label;
      label.text = figures[i].label;
      label.boxSize = {150, 22};
      label.origin = {at.x - 75, at.y + 6};
      label.pixelSize = 15;
      label.color = {0.05f, 0.06f, 0.08f, 1};
      label.align = engine::render::Align::Center;
      r.DrawText(label);
    }
  });

  // Each figure's parameters fall due so many seconds before the last frame.
  const int frames = 200;
  for (int f = 0; f < frames; ++f) {
    for (size_t i = 0; i < figures.size(); ++i)
      for (const auto& [lead, set] : figures[i].steps)
        if (f == frames - static_cast<int>(lead / BodyWorld::kDt + 0.5f)) set(*placed[i].body);
    if (f == frames - 1) system.SetRenderer(gl);  // only the last frame is looked at
    world.Step();
  }

  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(gl->Capture(rgba, w, h));
  const std::string png = (std::filesystem::path(::testing::TempDir()) / "hc_character_poses.png").string();
  ASSERT_TRUE(engine::render::WritePng(png, rgba, w, h)) << png;
  std::cout << "The character pose sheet: " << png << "\n";
  RecordProperty("pose_sheet", png);

  // Every figure shows: its chest is not the stage behind it.
  for (const Placed& p : placed) {
    const glm::vec3 chest = camera.WorldToScreenPoint(
        p.body->transform().Find("Spline1/Spline2")->position() + glm::vec3(0, 0.18f, 0), {w, h});
    ASSERT_TRUE(chest.x >= 0 && chest.x < w && chest.y >= 0 && chest.y < h)
        << p.body->name() << " off the sheet";
    const uint8_t* px = &rgba[(static_cast<size_t>(chest.y) * w + static_cast<size_t>(chest.x)) * 4];
    const glm::vec3 seen = glm::vec3(px[0], px[1], px[2]) / 255.0f;
    EXPECT_GT(glm::length(seen - glm::vec3(kStage.r, kStage.g, kStage.b)), 0.08f) << p.body->name();
  }
}

}  // namespace

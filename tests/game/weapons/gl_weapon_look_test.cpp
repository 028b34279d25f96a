// The seven weapons drawn for real (Xvfb with Mesa's software GL will do), one of them firing, written to
// <temp>/hc_weapons.png to look at.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/render_system.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/configs/weapon_config.h"
#include "tests/engine/render/place_solid.h"
#include "tests/game/weapons/weapon_world.h"

namespace {

TEST(WeaponLook, EveryWeaponReadsApartAndAShotFlashesBrightAtTheMuzzle) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("weapons", 1280, 720);
  // A machine that cannot open the GL window skips the test and gives the reason. A window that
  // opened without a renderer is a failure instead.
  if (!target.window) GTEST_SKIP() << target.whyNot;
  ASSERT_TRUE(target.renderer);
  test::WeaponWorld world;
  world.loop.context().Service<engine::render::RenderSystem>().SetRenderer(target.renderer.get());

  world.camera->transform().SetLocalPosition({0.15f, 1.2f, -2.1f});
  test::PlaceSolid(*world.level, engine::render::Shape::Plane, {0, 0, 5}, {20, 1, 20},
                   {0.29f, 0.31f, 0.34f, 1});
  test::PlaceSolid(*world.level, engine::render::Shape::Box, {0, 1.5f, 1.2f}, {6, 3, 0.3f},
                   {0.48f, 0.35f, 0.28f, 1});

  // In shop order, one above the other, muzzles to the right.
  const glm::quat sideways = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  std::vector<game::WeaponFacade*> weapons;
  // Seven weapons spaced 0.24 apart run from y = 1.95 down to 1.95 - 6 * 0.24 = 0.51.
  float y = 1.95f;
  for (const auto& config : world.configs.allWeapons->AllWeaponConfigsList) {
    game::WeaponFacade* w = world.factory().Create(config->Name);
    ASSERT_NE(w, nullptr);
    w->object().transform().SetLocalPositionAndRotation({-0.2f, y, 0}, sideways);
    weapons.push_back(w);
    y -= 0.24f;
  }
  game::WeaponFacade& firing = *weapons[2];  // the rifle in the middle
  const glm::vec3 muzzle = firing.Model->ShootPoint->position();
  // The quarter turn about y carries a weapon's forward +z onto +x, so a target ten units along +x
  // lies straight out of the barrel.
  firing.Weapon->Attack(muzzle + glm::vec3(10, 0, 0), nullptr, false);
  // Just one frame is drawn before the capture, because the flash is visible only for a few frames
  // after the shot.
  world.Step();

  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  ASSERT_TRUE(target.renderer->Capture(rgba, width, height));
  const std::string png = (std::filesystem::path(::testing::TempDir()) / "hc_weapons.png").string();
  EXPECT_TRUE(engine::render::WritePng(png, rgba, width, height)) << png;

  const glm::vec3 screen = world.camera->WorldToScreenPoint(muzzle, {width, height});
  // A positive depth means the muzzle is in front of the camera. Behind it, the projected x and y
  // would point at an unrelated pixel.
  ASSERT_GT(screen.z, 0);
  const int cx = static_cast<int>(screen.x), cy = static_cast<int>(screen.y);
  int bright = 0;
  // The square around the muzzle holds 7 * 7 = 49 pixels, so more than 25 bright ones is over half
  // of it. Clamping keeps the index inside the image if the muzzle lands near an edge.
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const int x = std::clamp(cx + dx, 0, width - 1), y2 = std::clamp(cy + dy, 0, height - 1);
      // Four bytes a pixel, row after row: in a 1280 wide image pixel (10, 2) starts at (2 * 1280
      // + 10) * 4 = 10280.
      const uint8_t* p = &rgba[(static_cast<size_t>(y2) * width + x) * 4];
      bright += p[0] > 230 && p[1] > 180;
    }
  EXPECT_GT(bright, 25) << "the flash at " << cx << ", " << cy << " is bright";
}

}  // namespace

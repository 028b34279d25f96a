// The first level fought in a real window under Xvfb (Mesa's software GL), through the same touches as
// the headless playthroughs, up to the first kill (the headless playthroughs take it on to the end): frames
// of the fight are written as PNGs and looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/image_file.h"
#include "engine/render/render_system.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "tests/engine/render/shot.h"
#include "tests/game/flow/level_play.h"
#include "tests/game/playthrough/playthrough_driver.h"
#include "tests/game/playthrough/screen_paths.h"

namespace {

using game::CharacterStateType;
using game::GameState;

struct GlPlaythrough : test::LevelPlay {
  engine::render::GlTarget target;
  ~GlPlaythrough() override {
    if (loop) loop->context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
  }
  test::Shot Capture(const char* name) {
    test::Shot shot;
    EXPECT_TRUE(target.renderer->Capture(shot.rgba, shot.width, shot.height));
    const std::string png = (std::filesystem::path(::testing::TempDir()) / name).string();
    EXPECT_TRUE(engine::render::WritePng(png, shot.rgba, shot.width, shot.height)) << png;
    std::printf("%s: %s\n", name, png.c_str());
    return shot;
  }
  int Living() {
    int alive = 0;
    for (game::EnemyFacade* e : Enemies()) alive += e && !e->StatsSystem->IsKilled();
    return alive;
  }
};

bool ShirtRed(glm::vec3 p) { return p.x > 0.45f && p.y < 0.3f && p.z < 0.3f && p.x > p.y + 0.25f; }
bool Teal(glm::vec3 p) { return p.x < 0.3f && p.y > 0.45f && p.z > 0.4f && p.y > p.x + 0.2f; }

TEST_F(GlPlaythrough, PlayStartsAFightInWhichThePlayerAimsAndKills) {
  target = engine::render::OpenGlTarget("playthrough test", 1280, 720, HC_ASSETS_DIR);
  if (!target.window) GTEST_SKIP() << target.whyNot;
  Boot();
  loop->context().Service<engine::render::RenderSystem>().SetRenderer(target.renderer.get());
  test::PlaythroughDriver driver(*loop, *root, kDt);
  Step();
  Capture("hc_playthrough_menu.png");
  ASSERT_TRUE(driver.Tap(test::screen::kPlay));
  ASSERT_TRUE(driver.WaitForState(GameState::StartLevel, 2));

  // In cover at the first point, the enemies of the first wave ahead.
  ASSERT_TRUE(driver.StepUntil([&] { return PlayerState() == CharacterStateType::InCover; }, 300));
  Step(60);  // turned into cover, the pose settled
  const engine::ui::Rect all{{0, 0}, {1280, 720}};
  EXPECT_GT(Capture("hc_playthrough_cover.png").Count(all, Teal), 2000)
      << "the player in front of the camera";

  // Stepped out and aimed at an enemy, firing.
  const int before = Living();
  int aimed = 0;
  for (int f = 0; f < 1200 && aimed < 25; ++f) {
    driver.hand().Play(Level(), true);
    Step();
    aimed = PlayerState() == CharacterStateType::Aim ? aimed + 1 : 0;
  }
  ASSERT_EQ(aimed, 25);
  EXPECT_GT(Capture("hc_playthrough_aim.png").Count(all, ShirtRed), 100) << "a gangster in the sights";

  // The first kill: the body falls.
  ASSERT_TRUE(driver.StepUntil(
      [&] {
        driver.hand().Play(Level(), true);
        return Living() < before;
      },
      1800));
  Step(40);
  Capture("hc_playthrough_kill.png");
  EXPECT_EQ(root->container().Resolve<game::HudWindowViewModel>().CurrentAmmoAmount.Value(),
            static_cast<int>(std::nearbyint(Ammo())))
      << "the HUD counts the shots";
}

}  // namespace

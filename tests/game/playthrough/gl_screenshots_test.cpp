// The game's screens as a player sees them: the real root scene and levels in a 1280×720 window under Xvfb
// with Mesa's software GL, reached by the game's own flow through the scripted pointer. Each frame is written
// as a PNG (its path printed) and checked: not blank, and its texts there, saying what they should, with
// glyphs drawn in their place.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/image_file.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/boot.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/level.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "tests/engine/render/shot.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/playthrough/playthrough_driver.h"
#include "tests/game/playthrough/screen_paths.h"

namespace {

constexpr float kDt = 1.0f / 60;

struct GlScreens : ::testing::Test {
  test::SaveDir dir;
  engine::render::GlTarget target;
  std::unique_ptr<engine::Loop> loop;
  game::GameLifetimeScope* root = nullptr;

  void SetUp() override {
    target = engine::render::OpenGlTarget("screens test", 1280, 720);
    if (!target.window) GTEST_SKIP() << target.whyNot;
    engine::log::SetConsoleEnabled(false);
    loop = std::make_unique<engine::Loop>();
    loop->context().Service<engine::render::RenderSystem>().SetRenderer(target.renderer.get());
    game::PrepareEngine(*loop, HC_ASSETS_DIR);
    root = &game::BootRoot(*loop);
  }
  void TearDown() override {
    if (loop) loop->context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
    loop.reset();
    engine::log::SetConsoleEnabled(true);
  }

  template <class T>
  T& Resolve() {
    return root->container().Resolve<T>();
  }
  game::GameState State() {
    return Resolve<game::GameStateFeature>().GetGameStateVariable(
        game::GlobalBackboardType::CurrentGameState);
  }
  bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) loop->Step(kDt);
    return done();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) loop->Step(kDt);
  }

  // The frame now, written as hc_screen_<name>.png; fails on a blank frame.
  test::Shot Capture(const std::string& name) {
    test::Shot shot;
    EXPECT_TRUE(target.renderer->Capture(shot.rgba, shot.width, shot.height));
    EXPECT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(1280, 720));
    const std::string png =
        (std::filesystem::path(::testing::TempDir()) / ("hc_screen_" + name + ".png")).string();
    EXPECT_TRUE(engine::render::WritePng(png, shot.rgba, shot.width, shot.height)) << png;
    std::printf("%s screen: %s\n", name.c_str(), png.c_str());
    std::map<uint32_t, int> colours;
    for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4)
      ++colours[shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]];
    EXPECT_GT(colours.size(), 100u) << name << ": a blank frame";
    return shot;
  }

  // The text at `path` (under the root scene) shows `expected`, and glyphs stand out in its rectangle:
  // enough pixels far from the rectangle's own commonest colour.
  void ExpectText(const test::Shot& shot, const std::string& path, const std::string& expected) {
    engine::Object* obj = root->object().scene().Find(path);
    ASSERT_NE(obj, nullptr) << path;
    EXPECT_TRUE(obj->activeInHierarchy()) << path << " is hidden";
    const auto* text = obj->GetComponent<engine::ui::Text>();
    ASSERT_NE(text, nullptr) << path;
    EXPECT_EQ(text->text(), expected) << path;
    const engine::ui::Rect r = engine::ui::RectOf(*obj).ComputeScreenRect();
    std::map<uint32_t, int> colours;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
        const glm::ivec3 c(shot.At({x, y}) * 255.0f);
        ++colours[static_cast<uint32_t>(c.x << 16 | c.y << 8 | c.z)];
      }
    ASSERT_FALSE(colours.empty()) << path << " has no area on the screen";
    uint32_t common = colours.begin()->first;
    for (const auto& [c, n] : colours)
      if (n > colours[common]) common = c;
    const glm::vec3 back(static_cast<float>(common >> 16) / 255, static_cast<float>(common >> 8 & 255) / 255,
                         static_cast<float>(common & 255) / 255);
    int glyphs = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
        glyphs += glm::length(shot.At({x, y}) - back) > 0.4f;
    EXPECT_GT(glyphs, 40 * static_cast<int>(expected.size()) / 4)
        << path << ": no glyphs drawn for " << expected;
  }
};

}  // namespace

// The fights run without drawing (the software GL takes its time); the frames looked at are drawn.
TEST_F(GlScreens, TheMenuALevelInPlayTheWonWindowTheShopAndTheLostWindow) {
  test::PlaythroughDriver driver(*loop, *root, kDt);
  auto& render = loop->context().Service<engine::render::RenderSystem>();
  auto drawn = [&](int frames) {
    render.SetRenderer(target.renderer.get());
    Step(frames);
  };
  auto& menu = Resolve<game::MainMenuWindowViewModel>();
  ASSERT_TRUE(StepUntil([&] { return menu.IsOpend.Value(); })) << "the menu never opened";
  drawn(30);  // its tweens done
  {
    const test::Shot shot = Capture("menu");
    ExpectText(shot, "Canvas/MainMenuWindow/LevelPanel/LevelText", "Level 1");
    ExpectText(shot, "Canvas/MainMenuWindow/PlayButton/Label", "Play");
  }

  // In play: the player in cover, an enemy stepped out and firing at it.
  ASSERT_TRUE(driver.Tap(test::screen::kPlay));
  ASSERT_TRUE(driver.WaitForState(game::GameState::StartLevel, 3));
  render.SetRenderer(nullptr);
  auto firing = [&] {
    for (const auto& enemy : driver.Level()->SpawnedEnemies)
      if (enemy && enemy->StateSystem->CurrentStateType() == game::CharacterStateType::Aim) return true;
    return false;
  };
  ASSERT_TRUE(driver.StepUntil(firing, 60 * 30)) << "no enemy ever stepped out to fire";
  drawn(3);
  {
    const test::Shot shot = Capture("level");
    auto& hud = Resolve<game::HudWindowViewModel>();
    ExpectText(
        shot, "Canvas/HudWindow/Ammo/Count",
        std::to_string(hud.CurrentAmmoAmount.Value()) + "/" + std::to_string(hud.MaxAmmoAmount.Value()));
    ExpectText(shot, "Canvas/HudWindow/GoToAimArea/Label", "AIM");
  }

  // Won, by stepping out and aiming at each enemy.
  render.SetRenderer(nullptr);
  ASSERT_TRUE(driver.FightUntil(game::GameState::WonLevel, true, 180 * 30)) << "not won in three minutes";
  driver.hand().Lift();
  drawn(45);
  {
    const test::Shot shot = Capture("won");
    ExpectText(shot, "Canvas/WonWindow/Panel/Banner/Title", "Victory!");
    ExpectText(shot, "Canvas/WonWindow/Panel/NoThanksButton/Label", "Claim");
  }

  // The next level's menu is the shop.
  render.SetRenderer(nullptr);
  ASSERT_TRUE(driver.Tap(test::screen::kClaim));
  ASSERT_TRUE(
      driver.StepUntil([&] { return driver.Shown("Canvas/WeaponsUpgradeWindow") != nullptr; }, 20 * 30));
  drawn(45);
  {
    const test::Shot shot = Capture("shop");
    ExpectText(shot, "Canvas/WeaponsUpgradeWindow/UpgradePanel/Name", "Colt");
    ExpectText(shot, "Canvas/WeaponsUpgradeWindow/UpgradePanel/UpgradeButton/Caption", "Upgrade");
  }

  // Lost: a player with little health who stays out without aiming. The second level's guide first: a tap
  // on its circle is a tap on the upgrade button it stands over.
  render.SetRenderer(nullptr);
  for (int taps = 0; taps < 4 && driver.Shown(test::screen::kGuide); ++taps) {
    Step(30);
    driver.Tap(test::screen::kGuide);
    Step(30);
  }
  if (!driver.Shown(test::screen::kPlay)) {
    ASSERT_TRUE(driver.Tap(test::screen::kBattleTab));
  }
  ASSERT_TRUE(driver.StepUntil([&] { return driver.Shown(test::screen::kPlay) != nullptr; }, 60));
  ASSERT_TRUE(driver.Tap(test::screen::kPlay));
  ASSERT_TRUE(driver.WaitForState(game::GameState::StartLevel, 3));
  driver.Level()->SpanwedPlayerFacade->StatsSystem->Stats().SetStatValue(game::CharacterStatType::CurrentHp,
                                                                         60);
  ASSERT_TRUE(driver.FightUntil(game::GameState::LoseLevel, false, 180 * 30)) << "not lost in three minutes";
  driver.pointer().Release();
  drawn(45);
  {
    const test::Shot shot = Capture("lost");
    ExpectText(shot, "Canvas/LoseWindow/Panel/Banner/Title", "You died");
    ExpectText(shot, "Canvas/LoseWindow/Panel/ReviveButton/Label", "Revive");
  }
}

// The weapon shop, the won window and the lost window drawn for real: under Xvfb with Mesa's software GL,
// through the GL backend, over the first level with the preview player in it; each frame is read back,
// written as a PNG and checked where it matters (the weapon's picture, the prices, the buttons).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "game/services/guid/guid_feature.h"
#include "game/ui/level_end/lose_window_view_model.h"
#include "game/ui/level_end/won_window_view_model.h"
#include "game/ui/shop/weapon_item_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"
#include "tests/engine/render/shot.h"
#include "tests/game/ui/shop_fixture.h"

namespace {

using test::Shot;

struct GlShopWindow : test::ShopFixture {
  engine::render::GlTarget target;
  engine::render::GlRenderer* gl = nullptr;

  // Opens the window; false (the test skips) without a display.
  bool OpenWindow() {
    target = engine::render::OpenGlTarget("shop test", 1280, 720);
    if (!target.window) return false;
    gl = target.renderer.get();
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(gl);
    return true;
  }
  ~GlShopWindow() override {
    if (gl) loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
  }

  Shot Capture(const char* name) {
    Shot shot;
    EXPECT_TRUE(gl->Capture(shot.rgba, shot.width, shot.height));
    const std::string png = (std::filesystem::path(::testing::TempDir()) / name).string();
    EXPECT_TRUE(engine::render::WritePng(png, shot.rgba, shot.width, shot.height)) << png;
    std::printf("%s: %s\n", name, png.c_str());
    return shot;
  }
  engine::ui::Rect RectAt(const char* path) { return engine::ui::RectOf(Obj(path)).rect(); }
  static bool Bright(glm::vec3 p) { return p.x > 0.85f && p.y > 0.85f && p.z > 0.85f; }
};

}  // namespace

TEST_F(GlShopWindow, DrawsTheShopWithTheSelectedWeaponItsStatsAndEveryRow) {
  if (!OpenWindow()) GTEST_SKIP() << target.whyNot;
  auto record = test::StartingRecord();
  record->PlayerSaveData.MoneySaveDataList[0]->Value.SetValue(120);
  Start(std::move(record));
  MakePreviewPlayer();
  overlay->Open();
  overlay->OpenWeaponsUpgradeWindowCommand.Execute();
  Steps(2);
  const Shot shot = Capture("hc_shop.png");

  std::set<uint32_t> colours;
  for (size_t i = 0; i < shot.rgba.size(); i += 4)
    colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
  EXPECT_GT(colours.size(), 100u) << "blank frame";

  // The Colt's picture: its dark steel and outline fill much of the image, unlike the panel behind it.
  const engine::ui::Rect image = RectAt("Canvas/WeaponsUpgradeWindow/UpgradePanel/WeaponImage");
  const int steel = shot.Count(image, [](glm::vec3 p) { return p.x > 0.2f && p.x < 0.45f && p.z > p.x; });
  EXPECT_GT(steel, 2000) << "no weapon drawn";
  // The upgrade button is green, with its price in white glyphs (120 cash pays the 100).
  const engine::ui::Rect button = RectAt("Canvas/WeaponsUpgradeWindow/UpgradePanel/UpgradeButton");
  const glm::vec3 green = shot.At({button.min.x + 6, button.min.y + 6});
  EXPECT_GT(green.y, green.x + 0.2f);
  EXPECT_GT(shot.Count(RectAt("Canvas/WeaponsUpgradeWindow/UpgradePanel/UpgradeButton/Price"), Bright), 100);
  // The selected row wears the gold frame; the next row does not.
  const auto rows = Obj("Canvas/WeaponsUpgradeWindow/WeaponList/Viewport/Content").transform().children();
  ASSERT_EQ(rows.size(), 7u);
  const engine::ui::Rect first = engine::ui::RectOf(rows[0]->object()).rect();
  const engine::ui::Rect second = engine::ui::RectOf(rows[1]->object()).rect();
  EXPECT_GT(shot.At({first.min.x + 2, first.center().y}).x, 0.9f);
  EXPECT_LT(shot.At({second.min.x + 2, second.center().y}).x, 0.4f);
  EXPECT_GT(second.min.y, first.max.y) << "rows stacked top to bottom";
  // Between the panels the preview player stands in the level in its teal shirt, the Colt in hand.
  const engine::ui::Rect gap{{450, 120}, {830, 700}};
  const int shirt = shot.Count(gap, [](glm::vec3 p) { return p.y > p.x + 0.2f && p.z > p.x + 0.15f; });
  EXPECT_GT(shirt, 800) << "no preview player drawn";
  EXPECT_EQ(InHand(), game::WeaponName::Colt);
}

TEST_F(GlShopWindow, DrawsTheWonWindowWithTheLevelsReward) {
  if (!OpenWindow()) GTEST_SKIP() << target.whyNot;
  Start();
  MakePreviewPlayer();
  auto& won = *Find<game::WonWindowViewModel>("Canvas/WonWindow");
  won.Open();
  won.GoldAmount.SetValue(15);
  won.CashAmount.SetValue(150);
  Steps(2);
  const Shot shot = Capture("hc_won.png");

  EXPECT_EQ(TextAt("Canvas/WonWindow/Panel/Cash/Amount"), "150");
  EXPECT_GT(shot.Count(RectAt("Canvas/WonWindow/Panel/Cash/Amount"), Bright), 150);
  const glm::vec3 banner = shot.At(RectAt("Canvas/WonWindow/Panel/Banner").min + glm::vec2(8));
  EXPECT_GT(banner.x, 0.9f);
  EXPECT_GT(banner.y, 0.6f);
  const glm::vec3 x2 = shot.At(RectAt("Canvas/WonWindow/Panel/X2Button").max - glm::vec2(6));
  EXPECT_GT(x2.x, 0.9f);
  EXPECT_LT(x2.z, 0.3f);
}

TEST_F(GlShopWindow, DrawsTheLostWindowWithReviveAndRestart) {
  if (!OpenWindow()) GTEST_SKIP() << target.whyNot;
  Start();
  MakePreviewPlayer();
  Find<game::LoseWindowViewModel>("Canvas/LoseWindow")->Open();
  Steps(2);
  const Shot shot = Capture("hc_lost.png");

  const glm::vec3 banner = shot.At(RectAt("Canvas/LoseWindow/Panel/Banner").min + glm::vec2(8));
  EXPECT_GT(banner.x, banner.y + 0.4f);
  const glm::vec3 revive = shot.At(RectAt("Canvas/LoseWindow/Panel/ReviveButton").max - glm::vec2(6));
  EXPECT_GT(revive.y, revive.x + 0.2f);
  EXPECT_GT(shot.Count(RectAt("Canvas/LoseWindow/Panel/NoThanksButton/Label"), Bright), 150);
}

// The buy guide on the fourth level: its circle on the MP5's row, the popup of that row over the shop.
TEST_F(GlShopWindow, DrawsTheBuyGuidesCircleOnTheMp5RowAndThenTheBuyPopup) {
  if (!OpenWindow()) GTEST_SKIP() << target.whyNot;
  auto record = test::StartingRecord();
  record->LevelSaveData.CurrentLevel.SetValue(3);
  record->PlayerSaveData.MoneySaveDataList[1]->Value.SetValue(60);
  Start(std::move(record));
  MakePreviewPlayer();
  overlay->Open();
  overlay->OpenMainMenuWindowCommand.Execute();
  behavior->GuidFeature->TryPlayGuid(game::GuidName::BuyNewWeapon, 3);
  Steps(40);
  Shot shot = Capture("hc_shop_guide.png");
  auto& list = *Find<game::WeaponsContainerViewModel>("Canvas/WeaponsUpgradeWindow/WeaponList");
  engine::Object& mp5 = list.SpawnedWeaponItemViewModels[1]->object();
  const engine::ui::Rect row = engine::ui::RectOf(mp5).rect();
  // The ring's yellow shows around the row's centre, above and below its edges.
  const engine::ui::Rect ring{row.center() - glm::vec2(100), row.center() + glm::vec2(100)};
  EXPECT_GT(shot.Count(ring, [](glm::vec3 p) { return p.x > 0.9f && p.y > 0.7f && p.z < 0.4f; }), 1500);

  list.SpawnedWeaponItemViewModels[1]->ClickedCommand.Execute();
  Steps(40);
  shot = Capture("hc_shop_popup.png");
  const engine::ui::Rect buy = RectAt("Canvas/WeaponsUpgradeWindow/WeaponAlert/Panel/BuyButton");
  const glm::vec3 green = shot.At(buy.min + glm::vec2(6));
  EXPECT_GT(green.y, green.x + 0.2f);
  EXPECT_GT(shot.Count(RectAt("Canvas/WeaponsUpgradeWindow/WeaponAlert/Panel/Price/Amount"), Bright), 100);
}

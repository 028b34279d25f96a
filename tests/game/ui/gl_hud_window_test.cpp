// The HUD drawn for real over the first level: the game booted on its root scene, played into the level,
// a stand-in enemy with its authored overhead views in front of the level camera, all drawn under Xvfb by
// Mesa's software GL; the frame is read back and looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/io/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "game/boot.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/services/camera_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "tests/engine/render/place_solid.h"
#include "tests/engine/render/shot.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/ui/overhead_fixture.h"

namespace {

struct GlHud : ::testing::Test {
  test::SaveDir dir;
  engine::Loop loop;
  game::GameLifetimeScope* root = nullptr;

  GlHud() {
    engine::log::SetConsoleEnabled(false);
    std::filesystem::create_directories(dir.data());
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    root = &game::BootRoot(loop);
  }
  ~GlHud() override {
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
    engine::log::SetConsoleEnabled(true);
  }
  template <class T>
  T& Resolve() {
    return root->container().Resolve<T>();
  }
  engine::Object& Obj(const char* path) {
    engine::Object* o = root->object().scene().Find(path);
    if (!o) throw std::runtime_error(std::string("no object ") + path);
    return *o;
  }
  engine::ui::Rect RectAt(const char* path) { return engine::ui::RectOf(Obj(path)).ComputeScreenRect(); }
  static engine::Object& ChildOf(engine::Object& parent, const char* name) {
    for (engine::Transform* t : parent.transform().children())
      if (t->object().name() == name) return t->object();
    throw std::runtime_error(std::string("no ") + name);
  }
};

bool Red(glm::vec3 p) { return p.x > 0.7f && p.y < 0.4f && p.z < 0.4f; }
bool Green(glm::vec3 p) { return p.y > 0.6f && p.x < 0.5f && p.z < 0.6f; }
bool White(glm::vec3 p) { return p.x > 0.85f && p.y > 0.85f && p.z > 0.85f; }
bool Dark(glm::vec3 p) { return p.x + p.y + p.z < 0.8f; }

}  // namespace

TEST_F(GlHud, DrawsTheHudTheCrosshairAndAnEnemysBarOverTheLevel) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("hud test", 1280, 720);
  if (!target.window) GTEST_SKIP() << target.whyNot;
  ASSERT_TRUE(target.renderer);
  engine::render::GlRenderer* gl = target.renderer.get();

  // Into the first level's menu, then play.
  auto& menu = Resolve<game::MainMenuWindowViewModel>();
  for (int i = 0; i < 600 && !menu.IsOpend.Value(); ++i) loop.Step(1.0f / 60);
  ASSERT_TRUE(menu.IsOpend.Value()) << "the menu never opened";
  Resolve<game::GameStateFeature>().SwitchGameState(game::GameState::StartLevel);
  for (int i = 0; i < 3; ++i) loop.Step(1.0f / 60);
  auto& hud = Resolve<game::HudWindowViewModel>();
  ASSERT_TRUE(hud.IsOpend.Value());

  // In cover with a weapon: the crosshair and the area shown, a magazine of 30 with 12 left.
  hud.SetActiveCrosshairUiCommand.Execute(true);
  hud.SetActiveGoToAimAreaUiCommand.Execute(true);
  hud.MaxAmmoAmount.SetValue(30);
  hud.CurrentAmmoAmount.SetValue(12);

  // An enemy stand-in 9 m ahead of the level camera, its overhead views over its head, hit once.
  const engine::Camera& eye = *Resolve<game::CameraFeature>().Camera;
  engine::Scene& level = Resolve<game::LevelsFactory>().Level()->object().scene();
  const glm::vec3 ahead = eye.transform().position() + eye.transform().forward() * 9.0f;
  engine::Object& enemy = level.CreateObject("Enemy");
  enemy.transform().SetLocalPosition(ahead - glm::vec3(0, 1.4f, 0));
  test::PlaceSolid(level, engine::render::Shape::Capsule, ahead - glm::vec3(0, 0.4f, 0), {0.8f, 2, 0.8f},
                   {0.55f, 0.35f, 0.30f, 1});
  engine::Object* head = loop.context()
                             .Service<engine::io::SceneLoader>()
                             .Instantiate("templates/ui/enemy_overhead.json", level, &enemy.transform())
                             .root;
  test::StandInEnemyStats stats{*ChildOf(*head, "HpBar").GetComponent<game::CharacterHpBarViewModel>(),
                                *ChildOf(*head, "Damage").GetComponent<game::CharacterDamageViewModel>(),
                                *head->GetComponent<game::CharacterViewModel>()};
  stats.Init(100);
  stats.damage.Init();
  stats.overhead.Init();
  stats.bar.Init();
  stats.Hit(40);

  loop.context().Service<engine::render::RenderSystem>().SetRenderer(gl);
  for (int i = 0; i < 45; ++i) loop.Step(1.0f / 60);  // the bar's tweens and the number's fade-in done

  test::Shot shot;
  ASSERT_TRUE(gl->Capture(shot.rgba, shot.width, shot.height));
  ASSERT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(1280, 720));
  const std::string png = (std::filesystem::path(::testing::TempDir()) / "hc_hud.png").string();
  EXPECT_TRUE(engine::render::WritePng(png, shot.rgba, shot.width, shot.height)) << png;
  std::printf("hud frame: %s\n", png.c_str());

  // The ammunition: bright digits on the dark panel.
  const engine::ui::Rect ammo = RectAt("Canvas/HudWindow/Ammo");
  EXPECT_GT(shot.Count(ammo, White), 150) << "no ammunition text";
  EXPECT_GT(shot.Count(ammo, Dark), shot.Count(ammo, White));
  // The crosshair at the centre: its dot and its top part, white over the scene.
  EXPECT_TRUE(White(shot.At({640, 360})));
  EXPECT_TRUE(White(shot.At({640, 360 - 20})));
  EXPECT_FALSE(White(shot.At({640 + 9, 360 - 9})));  // between the parts
  // The player's bar: full and green.
  const engine::ui::Rect playerBar = RectAt("Canvas/HudWindow/PlayerHpBar/Bars/Fill");
  EXPECT_GT(shot.Count(playerBar, Green), static_cast<int>(playerBar.size().x * playerBar.size().y * 0.8f));
  // The enemy's bar over its head: red for the 60 % left, its back after that.
  engine::Object& fill = ChildOf(ChildOf(ChildOf(*head, "HpBar"), "Bars"), "Fill");
  const engine::ui::Rect bar = engine::ui::RectOf(fill).ComputeScreenRect();
  ASSERT_GT(bar.size().x, 20) << "the overhead bar is not on screen";
  const engine::ui::Rect lost{{bar.min.x + bar.size().x * 0.65f, bar.min.y}, bar.max};
  const engine::ui::Rect left{bar.min, {bar.min.x + bar.size().x * 0.55f, bar.max.y}};
  EXPECT_GT(shot.Count(left, Red), static_cast<int>(left.size().x * left.size().y * 0.7f)) << "no enemy bar";
  EXPECT_EQ(shot.Count(lost, Red), 0);
  const glm::vec3 headOnScreen = eye.WorldToScreenPoint(ahead + glm::vec3(0, 0.6f, 0), {1280, 720});
  EXPECT_LT(bar.max.y, headOnScreen.y) << "the bar hangs above the head";
  EXPECT_NEAR(bar.center().x, headOnScreen.x, 2);
}

// The authored HUD in the root scene's canvas, initialised at start-up: ammunition, the go-to-aim area,
// the reload bar and its hold on the crosshair.
#include <gtest/gtest.h>

#include "engine/di/scope.h"
#include "engine/tween/tween_system.h"
#include "game/tools/game_extensions.h"
#include "game/ui/hud/hud_window_view.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

struct Hud : test::MenuFixture {
  static constexpr const char* kArea = "Canvas/HudWindow/GoToAimArea";
  static constexpr const char* kCrosshair = "Canvas/HudWindow/Crosshair";
  static constexpr const char* kBar = "Canvas/HudWindow/ReloadBar";
  int aims = 0;
  engine::rx::Subscription counting;

  void Open() {
    Start();
    hud->Open();
    counting = hud->GoToAimCommand.Subscribe([this] { ++aims; });
    Steps(1);
  }
  bool Active(const char* path) { return Obj(path).activeSelf(); }
  float Fill() { return Find<engine::ui::Image>("Canvas/HudWindow/ReloadBar/Fill")->fillAmount(); }
};

class DesktopSdk : public game::SdkFeature {
 public:
  bool IsMobile() const override { return false; }
};

}  // namespace

TEST_F(Hud, AmmunitionReadsZeroOverZeroUntilAWeaponWritesItsValues) {
  Open();
  EXPECT_EQ(TextAt("Canvas/HudWindow/Ammo/Count"), "0/0");
  hud->MaxAmmoAmount.SetValue(30);
  hud->CurrentAmmoAmount.SetValue(12);
  EXPECT_EQ(TextAt("Canvas/HudWindow/Ammo/Count"), "12/30");
}

// A press on the area hides it first, then sends one command; the drag that follows is not over the UI
// (the area is the HUD's only target: its crosshair and texts let the pointer through).
TEST_F(Hud, OnePressHidesTheAreaAndSendsOneCommand) {
  Open();
  const glm::vec2 area = CentreOf(kArea);
  EXPECT_FALSE(engine::ui::IsPointerOverUi(CentreOf(kCrosshair)));
  script.Press(area).MoveTo(area - glm::vec2(40, 0));
  script.Idle();
  loop.Step(kDt);
  EXPECT_EQ(aims, 1);
  EXPECT_FALSE(Active(kArea));
  loop.Step(kDt);
  EXPECT_FALSE(game::GameExtensions::IsPointerOverUIObject());
  script.Release().Tap(area);  // the area stays hidden until a command shows it
  Play();
  EXPECT_EQ(aims, 1);
  hud->SetActiveGoToAimAreaUiCommand.Execute(true);
  EXPECT_TRUE(Active(kArea));
}

TEST_F(Hud, OnADesktopTheAreaCommandChangesNothing) {
  Open();
  // The HUD's view asks a desktop platform instead.
  engine::di::Builder b;
  b.Register<DesktopSdk>(engine::di::Lifetime::Singleton).As<game::SdkFeature>();
  engine::di::Scope desktop(std::move(b), root.scope.scope(), "Desktop");
  desktop.Build();
  Find<game::HudWindowView>("Canvas/HudWindow")->Inject(desktop);
  hud->SetActiveGoToAimAreaUiCommand.Execute(false);
  EXPECT_TRUE(Active(kArea));
  hud->SetActiveCrosshairUiCommand.Execute(false);
  EXPECT_FALSE(Active(kCrosshair));
}

// The fill takes 3 s whatever else happens meanwhile, and its end shows the crosshair, also over a hide
// that came during the fill.
TEST_F(Hud, TheReloadBarFillsInThreeSecondsThenGivesTheCrosshairBack) {
  Open();
  hud->ReloadCommand.Execute();
  EXPECT_FALSE(Active(kCrosshair));
  EXPECT_TRUE(Active(kBar));
  EXPECT_EQ(Fill(), 0);
  Steps(75);  // 1.5 s
  EXPECT_GT(Fill(), 0.3f);
  EXPECT_LT(Fill(), 1);
  hud->SetActiveCrosshairUiCommand.Execute(false);
  Steps(74);  // 2.98 s
  EXPECT_TRUE(Active(kBar));
  Steps(1);
  EXPECT_EQ(Fill(), 1);
  EXPECT_FALSE(Active(kBar));
  EXPECT_TRUE(Active(kCrosshair));
}

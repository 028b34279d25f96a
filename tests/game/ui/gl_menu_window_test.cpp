// The main menu drawn for real: under Xvfb with Mesa's software GL, through the GL backend, over a small
// 3D scene; the frame is read back and the play button is clicked with a mouse event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/frame_context.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "tests/engine/render/shot.h"
#include "tests/game/ui/menu_backdrop.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

using test::Shot;

struct GlMenuWindow : test::MenuFixture {
  void BuildBackdrop() { test::BuildMenuBackdrop(scene); }
  // Builds a left-button event for a press or a release, as type says. The rest of the event stays
  // zeroed, and the position is cut to whole pixels, so 640.5 is sent as 640.
  static SDL_Event Button(Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    return e;
  }
};

}  // namespace

TEST_F(GlMenuWindow, DrawsTheMainMenuReadablyAndPlayAnswersTheMouse) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("menu test", 1280, 720);
  // Without a window there is nothing to draw into, so the test skips with the target's reason; a
  // window without a renderer is a failure.
  if (!target.window) GTEST_SKIP() << target.whyNot;
  ASSERT_TRUE(target.renderer);
  engine::render::GlRenderer* gl = target.renderer.get();
  auto& render = loop.context().Service<engine::render::RenderSystem>();
  render.SetRenderer(gl);

  BuildBackdrop();
  Start();
  overlay->Open();
  overlay->OpenMainMenuWindowCommand.Execute();
  // The windows are opened by commands, so frames have to run with the renderer set before there
  // is a picture to read back.
  Steps(2);

  Shot shot;
  ASSERT_TRUE(gl->Capture(shot.rgba, shot.width, shot.height));
  // The checks below use layout coordinates directly as pixel positions, which holds only while
  // the frame has the size asked for.
  ASSERT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(1280, 720));
  const std::string png = (std::filesystem::path(::testing::TempDir()) / "hc_main_menu.png").string();
  EXPECT_TRUE(engine::render::WritePng(png, shot.rgba, shot.width, shot.height)) << png;
  std::printf("main menu frame: %s\n", png.c_str());

  // Counts distinct colours, four bytes a pixel: red, green and blue are packed into one number
  // and alpha is left out. A frame that was only cleared would give a single entry.
  std::set<uint32_t> colours;
  for (size_t i = 0; i < shot.rgba.size(); i += 4)
    colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
  EXPECT_GT(colours.size(), 100u) << "blank frame";

  // The play button is its own green, unlike the scene around it.
  const engine::ui::Rect play = engine::ui::RectOf(Obj("Canvas/MainMenuWindow/PlayButton")).rect();
  // Sampled 12 px in from the corner, away from the label in the middle; the second sample lies 60
  // px left of the button, outside it.
  const glm::vec3 button = shot.At({play.min.x + 12, play.min.y + 12});
  const glm::vec3 beside = shot.At({play.min.x - 60, play.center().y});
  EXPECT_GT(button.y, button.x + 0.2f);
  EXPECT_GT(glm::length(button - beside), 0.25f);

  // The level text: bright glyphs on the dark panel.
  const engine::ui::Rect level = engine::ui::RectOf(Obj("Canvas/MainMenuWindow/LevelPanel/LevelText")).rect();
  // The two counts don't overlap: a glyph pixel sums to more than 2.55, a panel pixel to less than
  // 0.8. Blended edge pixels, such as a mid grey summing to 1.5, fall into neither.
  const int glyphs = shot.Count(level, [](glm::vec3 p) { return p.x > 0.85f && p.y > 0.85f && p.z > 0.85f; });
  const int panel = shot.Count(level, [](glm::vec3 p) { return p.x + p.y + p.z < 0.8f; });
  EXPECT_GT(glyphs, 400) << "no level text";
  EXPECT_GT(panel, glyphs);

  // A click with the mouse.
  engine::Frame().Service<engine::input::InputSystem>().Feed(Button(SDL_MOUSEBUTTONDOWN, play.center()),
                                                             {1280, 720});
  // A frame runs between press and release, so the button gets them as two separate steps of one
  // click.
  Steps(1);
  engine::Frame().Service<engine::input::InputSystem>().Feed(Button(SDL_MOUSEBUTTONUP, play.center()),
                                                             {1280, 720});
  Steps(1);
  EXPECT_EQ(State(), game::GameState::StartLevel);
  EXPECT_FALSE(mainMenu->IsOpend.Value());

  // The target is local and owns the renderer, while the loop belongs to the fixture and outlives
  // it, so the pointer is taken back before the target goes.
  render.SetRenderer(nullptr);
}

TEST_F(GlMenuWindow, DrawsTheSettingsAndLoadingWindowsOverTheMenu) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("menu test", 1280, 720);
  if (!target.window) GTEST_SKIP() << target.whyNot;
  ASSERT_TRUE(target.renderer);
  engine::render::GlRenderer* gl = target.renderer.get();
  auto& render = loop.context().Service<engine::render::RenderSystem>();
  render.SetRenderer(gl);

  BuildBackdrop();
  auto record = test::StartingRecord();
  // The two volumes differ so that swapped sliders would fail: an effects slider filled to 0.8
  // would be amber where the empty part of 0.3 is sampled.
  record->SettingsSaveData.SfxVolume.SetValue(0.3f);
  record->SettingsSaveData.MusicVolume.SetValue(0.8f);
  Start(std::move(record));
  overlay->Open();
  overlay->OpenMainMenuWindowCommand.Execute();
  overlay->OpenSettingsWindowCommand.Execute();
  Steps(2);

  Shot shot;
  ASSERT_TRUE(gl->Capture(shot.rgba, shot.width, shot.height));
  const auto dir = std::filesystem::path(::testing::TempDir());
  EXPECT_TRUE(
      engine::render::WritePng((dir / "hc_settings.png").string(), shot.rgba, shot.width, shot.height));
  // Each slider's amber fill reaches as far as its volume.
  for (const auto& [path, volume] : {std::pair{"Canvas/SettingsWindow/Panel/SfxSlider", 0.3f},
                                     std::pair{"Canvas/SettingsWindow/Panel/MusicSlider", 0.8f}}) {
    const engine::ui::Rect track = engine::ui::RectOf(Obj(path)).rect();
    const float y = track.center().y;
    // Half way along the fill: 15% of the track for 0.3, 40% for 0.8.
    const glm::vec3 filled = shot.At({track.min.x + (track.max.x - track.min.x) * volume * 0.5f, y});
    // Half way along the empty part, plus 20 px: 65% of the track for 0.3 and 90% for 0.8. For 0.8
    // the point stays on the track only if that is wider than 200 px.
    const glm::vec3 empty =
        shot.At({track.min.x + (track.max.x - track.min.x) * (volume + 1) * 0.5f + 20, y});
    EXPECT_GT(filled.x, 0.9f) << path;
    EXPECT_LT(empty.x, 0.5f) << path;
  }

  loading->Open();
  // Set after Open, because opening puts the progress back to zero.
  loading->ProgressPersents.SetValue(0.5f);
  Steps(1);
  ASSERT_TRUE(gl->Capture(shot.rgba, shot.width, shot.height));
  EXPECT_TRUE(
      engine::render::WritePng((dir / "hc_loading.png").string(), shot.rgba, shot.width, shot.height));
  const engine::ui::Rect percent = engine::ui::RectOf(Obj("Canvas/LoadingWindow/Percent")).rect();
  EXPECT_GT(shot.Count(percent, [](glm::vec3 p) { return p.x > 0.7f && p.y > 0.7f && p.z > 0.7f; }), 150);

  render.SetRenderer(nullptr);
}

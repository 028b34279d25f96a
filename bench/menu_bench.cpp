#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "tests/engine/render/place_solid.h"
#include "tests/game/root_scene.h"

namespace {

// The authored root scene with the game's root scope, initialised as at start-up (without the game-flow
// graph), with the overlay and the main menu open over a simple street scene.
struct MenuScene {
  engine::Loop loop;
  test::RootScene root;

  explicit MenuScene(engine::render::Renderer& renderer) : root(Load(loop, renderer)) {
    BuildStreet();
    root.scope.Build();
    auto& overlay = root.scope.container().Resolve<game::MenuOverlayWindowViewModel>();
    overlay.Open();
    overlay.OpenMainMenuWindowCommand.Execute();
    // Past the click sound's life, glyphs rasterised, buffers grown.
    for (int i = 0; i < 80; ++i) loop.Step(1.0f / 60);
  }
  ~MenuScene() {
    root.scope.Dispose();
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
    engine::log::SetConsoleEnabled(true);
  }

  static test::RootScene Load(engine::Loop& loop, engine::render::Renderer& renderer) {
    // Nothing stored: the menu shows the authored starting record.
    const std::string dir = (std::filesystem::temp_directory_path() / "hc-menu-bench").string();
    std::filesystem::remove_all(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    engine::log::SetConsoleEnabled(false);
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(&renderer);
    return test::LoadRootWithoutFlow(loop);
  }

  void BuildStreet() {
    engine::Scene& scene = root.scene;
    scene.Find("Root Virtual Camera")
        ->transform()
        .SetLocalRotation(glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0)));
    test::PlaceSolid(scene, engine::render::Shape::Plane, {0, 0, 40}, {120, 1, 120},
                     {0.36f, 0.40f, 0.36f, 1});
    test::PlaceSolid(scene, engine::render::Shape::Box, {0, 2, 12}, {14, 4, 1}, {0.55f, 0.42f, 0.36f, 1});
    for (int i = 0; i < 12; ++i)
      test::PlaceSolid(scene, engine::render::Shape::Box,
                       {-6.0f + static_cast<float>(i), 0.5f, 4.0f + static_cast<float>(i % 3)},
                       glm::vec3(0.9f), {0.62f, 0.48f, 0.28f, 1});
  }
};

// One frame of the authored menu in the null backend: pointer events over it, UI layout, draw submission
// and the rest of the loop. Budget: 50 us.
void BM_MenuFrameNullBackend(benchmark::State& state) {
  engine::render::NullRenderer null;
  MenuScene menu(null);
  auto& pointer = engine::Frame().Service<engine::input::InputSystem>().pointer();
  const glm::vec2 spots[] = {{640, 600}, {510, 48}, {1100, 48}, {640, 320}};
  int i = 0;
  for (auto _ : state) {
    pointer.Move(spots[i++ & 3]);
    menu.loop.Step(1.0f / 60);
  }
}
BENCHMARK(BM_MenuFrameNullBackend)->Unit(benchmark::kMicrosecond);

// A 1280×720 frame of the menu over the street scene under Mesa's software GL; reported, no budget.
// Skipped where there is no display.
void BM_MenuFrameGl1280x720(benchmark::State& state) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("menu bench", 1280, 720);
  if (!target) {
    state.SkipWithError(target.whyNot.c_str());
    return;
  }
  engine::render::GlRenderer* gl = target.renderer.get();
  {
    MenuScene menu(*gl);
    for (auto _ : state) menu.loop.Step(1.0f / 60);
  }
}
BENCHMARK(BM_MenuFrameGl1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

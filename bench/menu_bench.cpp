#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/scope.h"
#include "engine/graph/blackboard.h"
#include "engine/input/pointer.h"
#include "engine/loc/localization.h"
#include "engine/loc/terms.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/ui/register_ui.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_state_feature.h"
#include "game/data/configs/menu_overlay_ui_config.h"
#include "game/data/configs/sound_config.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/services/settings_feature.h"
#include "game/services/sound_factory.h"
#include "game/services/sound_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/register_ui_components.h"
#include "game/ui/settings_window_view_model.h"
#include "game/ui/ui_entry_point.h"
#include "tests/engine/render/place_solid.h"

namespace {

constexpr const char* kMenuScene = R"({
  "objects": [
    {"name": "Sounds"},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1280, 720]}],
     "children": [
      {"template": "templates/ui/hud_window.json", "name": "HudWindow", "active": false},
      {"template": "templates/ui/main_menu_window.json", "name": "MainMenuWindow", "active": false},
      {"template": "templates/ui/menu_overlay_window.json", "name": "MenuOverlayWindow", "active": false},
      {"template": "templates/ui/settings_window.json", "name": "SettingsWindow", "active": false},
      {"template": "templates/ui/loading_window.json", "name": "LoadingWindow", "active": false}
    ]}
  ]
})";

// The authored menu windows in a root scene with the services they use, initialised as at start-up, with
// the overlay and the main menu open over a simple street scene.
struct MenuScene {
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("_Root");
  game::MenuOverlayUiConfig colors{{1, 0.78f, 0.2f, 1}, {1, 1, 1, 0.6f}};
  game::SoundConfig sounds;
  std::unique_ptr<engine::di::Scope> scope;

  explicit MenuScene(engine::render::Renderer& renderer) {
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(&renderer);
    engine::loc::Library().SetTerms(engine::loc::LoadTerms(HC_ASSETS_DIR "/loc/terms.json"));
    auto& loader = loop.scenes().loader();
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    engine::ui::RegisterUiComponents(loader.registry());
    game::RegisterUiComponents(loader.registry());
    loader.Populate(scene, nlohmann::json::parse(kMenuScene), "_Root.json");
    BuildStreet();

    auto& save = scene.CreateObject("SaveFeature").AddComponent<game::SaveFeature>();
    save.SetDataDir(std::filesystem::temp_directory_path() / "hc-menu-bench");
    save.SetStartingRecord(game::LoadAuthoredSaveData(HC_ASSETS_DIR "/save/start.json"));
    engine::Object& flow = scene.CreateObject("GameBehavior");
    auto& behavior = flow.AddComponent<game::GameBehavior>();
    auto& globals = flow.AddComponent<engine::graph::Blackboard>();
    globals.variables().Add("CurrentGameState", engine::graph::VarType::Int);
    behavior.GlobalBlackboard = &globals;

    using engine::di::Lifetime;
    engine::di::Builder b;
    b.RegisterInstance(save);
    b.RegisterInstance(behavior);
    b.RegisterInstance(colors);
    b.RegisterInstance(sounds);
    b.Register<game::GameStateFeature>(Lifetime::Singleton);
    b.Register<game::SdkFeature>(Lifetime::Singleton);
    b.Register<game::SettingsFeature>(Lifetime::Singleton);
    b.Register<game::SoundFeature>(Lifetime::Singleton);
    b.Register<game::SoundFactory>(Lifetime::Singleton)
        .WithParameter<engine::Transform&>(Find("Sounds").transform());
    b.RegisterInstance(*Find("Canvas/LoadingWindow").GetComponent<game::LoadingWindowViewModel>());
    b.RegisterInstance(*Find("Canvas/HudWindow").GetComponent<game::HudWindowViewModel>());
    b.RegisterInstance(*Find("Canvas/MenuOverlayWindow").GetComponent<game::MenuOverlayWindowViewModel>());
    b.RegisterInstance(*Find("Canvas/MainMenuWindow").GetComponent<game::MainMenuWindowViewModel>());
    b.RegisterInstance(*Find("Canvas/SettingsWindow").GetComponent<game::SettingsWindowViewModel>());
    b.RegisterEntryPoint<game::UiEntryPoint>(Lifetime::Singleton);
    scope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Root");
    scope->Build(scene.injectList());
    scope->Resolve<game::SdkFeature>().Init();

    auto& overlay = scope->Resolve<game::MenuOverlayWindowViewModel>();
    overlay.Open();
    overlay.OpenMainMenuWindowCommand.Execute();
    // Past the click sound's life, glyphs rasterised, buffers grown.
    for (int i = 0; i < 80; ++i) loop.Step(1.0f / 60);
  }
  ~MenuScene() {
    scope->Dispose();
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
  }

  engine::Object& Find(const char* path) { return *scene.Find(path); }

  void BuildStreet() {
    engine::Object& eye = scene.CreateObject("Root Camera");
    eye.transform().SetLocalPosition({0, 1.6f, -6});
    eye.transform().SetLocalRotation(glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0)));
    eye.AddComponent<engine::Camera>();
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
  auto& pointer = engine::input::CurrentPointer();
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

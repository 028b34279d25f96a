// One frame of play as far as the interface goes: the HUD (ammunition, crosshair, reload bar, the
// player's health bar, the go-to-aim area) and three enemies' overhead views hanging in the scene, all
// updating, drawn into the null backend; against the same quads and texts placed by hand.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/engine_services.h"
#include "engine/di/scope.h"
#include "engine/io/scene_loader.h"
#include "engine/loc/localization.h"
#include "engine/loc/terms.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/tween/register_tween.h"
#include "engine/ui/register_ui.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/overhead/character_damage_view_model.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"
#include "game/ui/overhead/character_view_model.h"
#include "game/ui/register_ui_components.h"

namespace {

constexpr const char* kHudScene = R"({
  "objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1280, 720]}],
     "children": [{"template": "templates/ui/hud_window.json", "name": "HudWindow", "active": false}]},
    {"name": "Camera", "position": [0, 1.6, 0], "components": [{"type": "Camera"}]}
  ]
})";

engine::Object& Child(engine::Object& parent, const char* name) {
  for (engine::Transform* t : parent.transform().children())
    if (t->object().name() == name) return t->object();
  return parent;
}

struct Enemy {
  engine::Object* body = nullptr;
  engine::Object* overhead = nullptr;
  game::CharacterHpBarViewModel* bar = nullptr;
  game::CharacterDamageViewModel* damage = nullptr;
};

// The HUD initialised as at start-up and opened, its crosshair initialised as a player's weapon does,
// three enemies 8 to 16 m ahead with their overhead views initialised as their entry points do.
struct Play {
  engine::Loop loop;
  engine::render::NullRenderer null;
  engine::Scene& scene = loop.scenes().CreateScene("_Root");
  std::unique_ptr<engine::di::Scope> scope;
  game::HudWindowViewModel* hud = nullptr;
  Enemy enemies[3];

  Play() {
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(&null);
    loop.context().Service<engine::loc::Localization>().SetTerms(
        engine::loc::LoadTerms(HC_ASSETS_DIR "/loc/terms.json"));
    auto& loader = loop.context().Service<engine::io::SceneLoader>();
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    engine::Camera::Register(loader.registry());
    engine::ui::RegisterUiComponents(loader.registry());
    engine::tween::RegisterTweenComponents(loader.registry());
    game::RegisterUiComponents(loader.registry());
    loader.Populate(scene, nlohmann::json::parse(kHudScene), "_Root.json");
    engine::di::Builder b;
    engine::di::RegisterEngineServices(b);
    b.Register<game::SdkFeature>(engine::di::Lifetime::Singleton);
    scope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Root");
    scope->Build(scene.injectList());

    hud = scene.Find("Canvas/HudWindow")->GetComponent<game::HudWindowViewModel>();
    hud->Init();
    hud->Open();
    auto& crosshair = *hud->CrosshairViewModel;
    crosshair.RecoilForce.SetValue(1.2f);
    crosshair.Spray.SetValue(2);
    crosshair.Init();
    hud->CharacterHpBarViewModel->MaxHp = 100;
    hud->CharacterHpBarViewModel->CurrentHp = 100;
    hud->CharacterHpBarViewModel->Init();
    hud->MaxAmmoAmount.SetValue(30);

    for (int i = 0; i < 3; ++i) {
      Enemy& e = enemies[i];
      e.body = &scene.CreateObject("Enemy");
      e.body->transform().SetLocalPosition({-3.0f + 3 * i, 0, 8.0f + 4 * i});
      e.overhead = loader.Instantiate("templates/ui/enemy_overhead.json", scene, &e.body->transform()).root;
      e.bar = Child(*e.overhead, "HpBar").GetComponent<game::CharacterHpBarViewModel>();
      e.damage = Child(*e.overhead, "Damage").GetComponent<game::CharacterDamageViewModel>();
      e.bar->MaxHp = e.bar->CurrentHp = 100;
      e.damage->Init();
      e.overhead->GetComponent<game::CharacterViewModel>()->Init();
      e.bar->Init();
    }
    for (int i = 0; i < 120; ++i) Frame(i);  // every tween and text buffer has run once
  }
  ~Play() {
    scope->Dispose();
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
  }

  // A frame of a firefight: a round spent, every eighth frame a shot's kick, every twelfth a hit on one
  // enemy (its bar, its number, the crosshair's flash), the enemies walking.
  void Frame(int i) {
    hud->CurrentAmmoAmount.SetValue(30 - i % 30);
    if (i % 8 == 0) hud->CrosshairViewModel->RecoilCommand.Execute();
    if (i % 12 == 0) {
      Enemy& e = enemies[(i / 12) % 3];
      e.bar->CurrentHp = 100.0f - static_cast<float>(i % 90);
      e.bar->HitCommand.Execute();
      e.damage->Damage.SetValue(10);
      hud->CrosshairViewModel->HittedCommand.Execute();
    }
    for (Enemy& e : enemies)
      e.body->transform().SetLocalPosition(e.body->transform().localPosition() +
                                           glm::vec3((i % 2 ? 0.01f : -0.01f), 0, 0));
    loop.Step(1.0f / 60);
  }
};

// Budget: 20 us.
void BM_HudAndThreeOverheadViewsFrame(benchmark::State& state) {
  Play play;
  int i = 0;
  for (auto _ : state) play.Frame(i++);
  const auto last = play.null.lastFrame();
  state.counters["quads"] = static_cast<double>(last.quads.size());
  state.counters["texts"] = static_cast<double>(last.texts.size());
}
BENCHMARK(BM_HudAndThreeOverheadViewsFrame)->Unit(benchmark::kMicrosecond);

// The same frame's quads and texts submitted by hand: three points projected through the camera, the
// bars placed over them, the HUD's quads at fixed places, in an otherwise empty loop.
void BM_HudAndThreeOverheadViewsByHand(benchmark::State& state) {
  std::vector<engine::render::Quad> quads;
  std::vector<engine::render::TextRun> texts;
  {
    Play play;
    const auto last = play.null.lastFrame();
    quads.assign(last.quads.begin(), last.quads.end());
    texts.assign(last.texts.begin(), last.texts.end());
  }
  engine::Loop loop;
  engine::render::NullRenderer null;
  loop.context().Service<engine::render::RenderSystem>().SetRenderer(&null);
  loop.scenes().CreateScene("Empty");
  const glm::mat4 viewProjection =
      glm::perspective(glm::radians(60.0f), 1280.0f / 720, 0.3f, 1000.0f) *
      glm::lookAt(glm::vec3(0, 1.6f, 0), glm::vec3(0, 1.6f, 1), glm::vec3(0, 1, 0));
  const auto id =
      loop.context().Service<engine::render::RenderSystem>().AddOverlay(0, [&](engine::render::Renderer& r) {
        for (int e = 0; e < 3; ++e) {
          const glm::vec4 clip = viewProjection * glm::vec4(-3.0f + 3 * e, 2.15f, 8.0f + 4 * e, 1);
          const glm::vec2 at((clip.x / clip.w + 1) * 640, (1 - clip.y / clip.w) * 360);
          benchmark::DoNotOptimize(at);
        }
        for (const auto& q : quads) r.DrawQuad(q);
        for (const auto& t : texts) r.DrawText(t);
      });
  for (auto _ : state) loop.Step(1.0f / 60);
  loop.context().Service<engine::render::RenderSystem>().RemoveOverlay(id);
  loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
  state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_HudAndThreeOverheadViewsByHand)->Unit(benchmark::kMicrosecond);

}  // namespace

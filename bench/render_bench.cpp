#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "tests/engine/render/place_solid.h"

namespace {

using engine::render::Shape;

// A level-sized scene: 200 solids on a ground plane in front of one camera, under a HUD of 50 quads and
// 20 texts. Built once; each iteration is one loop step, which draws one frame.
struct BenchScene {
  engine::Loop loop;
  engine::render::TextRun labels[20];  // kept, as the UI keeps its runs: drawing copies no string

  explicit BenchScene(engine::render::Renderer& renderer) {
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(&renderer);
    engine::Scene& scene = loop.scenes().CreateScene("Bench");
    engine::Object& eye = scene.CreateObject("Camera");
    eye.transform().SetLocalPosition({0, 3, -8});
    eye.transform().SetLocalRotation(glm::angleAxis(glm::radians(12.0f), glm::vec3(1, 0, 0)));
    eye.AddComponent<engine::Camera>();
    test::PlaceSolid(scene, Shape::Plane, {0, 0, 40}, {120, 1, 120}, {0.42f, 0.50f, 0.38f, 1});
    const Shape shapes[] = {Shape::Box, Shape::Capsule, Shape::Sphere, Shape::Cylinder};
    for (int i = 0; i < 199; ++i) {
      const float x = static_cast<float>(i % 10) * 3 - 13.5f, z = static_cast<float>(i / 10) * 4;
      test::PlaceSolid(scene, shapes[i % 4], {x, 1, z}, glm::vec3(1.2f),
                       {0.3f + 0.03f * (i % 20), 0.4f, 0.7f, 1});
    }
    for (int i = 0; i < 20; ++i) {
      engine::render::TextRun& t = labels[i];
      t.text = "Уровень " + std::to_string(i + 1) + ": 12 345";
      t.origin = {20.0f + (i % 10) * 120.0f, 20.0f + (i / 10) * 130.0f};
      t.boxSize = {110, 60};
      t.pixelSize = 18;
    }
    loop.context().Service<engine::render::RenderSystem>().AddOverlay(0, [this](engine::render::Renderer& r) {
      for (int i = 0; i < 50; ++i) {
        engine::render::Quad q;
        q.min = {20.0f + (i % 10) * 120.0f, 20.0f + (i / 10) * 130.0f};
        q.max = q.min + glm::vec2(110, 60);
        q.color = {0.1f, 0.12f, 0.16f, 0.85f};
        r.DrawQuad(q);
      }
      for (const engine::render::TextRun& t : labels) r.DrawText(t);
    });
    loop.Step(1.0f / 60);  // warm: glyphs rasterised, buffers grown
  }
};

// Mesa's software GL under Xvfb in CI; skipped where there is no display.
void BM_RenderFrameGl1280x720(benchmark::State& state) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("bench", 1280, 720);
  if (!target) {
    state.SkipWithError(target.whyNot.c_str());
    return;
  }
  engine::render::GlRenderer* gl = target.renderer.get();
  {
    BenchScene scene(*gl);
    for (auto _ : state) scene.loop.Step(1.0f / 60);
  }
}
BENCHMARK(BM_RenderFrameGl1280x720)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();  // the GL threads do the work

// The same frame headless: what the render pass itself costs the game when nothing is drawn.
void BM_RenderFrameNull(benchmark::State& state) {
  engine::render::NullRenderer null;
  BenchScene scene(null);
  for (auto _ : state) scene.loop.Step(1.0f / 60);
}
BENCHMARK(BM_RenderFrameNull)->Unit(benchmark::kMicrosecond);

}  // namespace

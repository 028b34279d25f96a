#include <benchmark/benchmark.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/framing_body.h"
#include "engine/camera/third_person_body.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace {

// Moves the follow target every frame so the bodies always have a gap to close.
struct Runner : engine::Component {
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.1f, 0, 0));
  }
};

// A level's camera rig in play: the main camera and the player's four cover cameras, all enabled, each
// with a body and noise, following a moving player, with a brain blending between them. The figure to
// hold is the time per frame of the camera pass ("per_frame" covers the whole Step, mostly the rig).
void BM_CameraRigFrame(benchmark::State& state) {
  engine::Loop loop;
  loop.scenes().CreateScene("Level_1");
  engine::Object& player = engine::CreateObject("Player");
  player.AddComponent<Runner>();
  engine::Object& camera = engine::CreateObject("Level Camera");
  camera.AddComponent<engine::Camera>();
  engine::CameraBrain& brain = camera.AddComponent<engine::CameraBrain>();
  engine::VirtualCamera* cams[5];
  for (int i = 0; i < 5; ++i) {
    engine::Object& o = engine::CreateObject("Vcam");
    engine::VirtualCamera& cam = o.AddComponent<engine::VirtualCamera>();
    cam.follow = &player.transform();
    cam.lookAt = &player.transform();
    cam.aimDamping = 0.2f;
    if (i == 0) {
      o.AddComponent<engine::FramingBody>().lookAheadTime = 0.3f;
    } else {
      o.AddComponent<engine::ThirdPersonBody>();
    }
    o.AddComponent<engine::CameraNoise>().positionAmplitude = glm::vec3(0.05f);
    cams[i] = &cam;
  }
  loop.Step(0.02f);
  int frame = 0;
  for (auto _ : state) {
    // A switch every 40 frames keeps a blend under way most of the time.
    if (++frame % 40 == 0) {
      engine::Object& next = cams[(frame / 40) % 5]->object();
      next.SetActive(false);
      next.SetActive(true);
    }
    loop.Step(0.02f);
  }
  benchmark::DoNotOptimize(brain.transform().position());
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CameraRigFrame);

}  // namespace

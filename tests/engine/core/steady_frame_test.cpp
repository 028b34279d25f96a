/*
 * Counts the allocations of a warmed-up loop. The test fills a scene with a camera, boxes,
 * spinning components, a routine and a pending destroy, steps it until its buffers have settled,
 * then expects 60 more steps to allocate nothing.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/loop.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/engine/render/place_solid.h"
#include "tests/engine/rx/alloc_probe.h"

namespace {

struct Spinner : engine::Component {
  void Update() override {
    transform().SetLocalRotation(transform().localRotation() * glm::angleAxis(0.01f, glm::vec3(0, 1, 0)));
  }
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

engine::Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame{};
  }
}

}  // namespace

// A running scene whose state no longer grows: the whole frame (fixed steps, the passes, routines, the
// camera and the draw submission, delayed destroys still pending) allocates nothing.
TEST(SteadyFrame, ALoopStepAllocatesNothing) {
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("Steady");
  engine::Object& eye = scene.CreateObject("Camera");
  eye.transform().SetLocalPosition({0, 2, -8});
  eye.AddComponent<engine::Camera>();
  for (int i = 0; i < 40; ++i) {
    auto& mesh = test::PlaceSolid(scene, engine::render::Shape::Box, {i * 0.5f, 0, 4}, glm::vec3(0.4f),
                                  {0.6f, 0.5f, 0.3f, 1});
    if (i % 4 == 0) mesh.object().AddComponent<Spinner>();
    if (i % 5 == 0) mesh.object().SetActive(false);
  }
  int ticks = 0;
  loop.context().routines.Start(Forever(ticks));
  // The 90 steps of 1/60 add up to 1.5, far below this delay, so the destroy stays pending
  // throughout.
  engine::Destroy(scene.CreateObject("Later"), 1000);
  for (int i = 0; i < 30; ++i) loop.Step(1.0f / 60);

  test::AllocationScope scope;
  for (int i = 0; i < 60; ++i) loop.Step(1.0f / 60);
  EXPECT_EQ(scope.count(), 0u);
  // One tick for the run up to the first co_await, then one for each of the 30 + 60 steps.
  EXPECT_EQ(ticks, 91);
  // Boxes 0, 5, ... 35 are inactive, 8 of 40.
  EXPECT_EQ(loop.context().Service<engine::render::RenderSystem>().meshCount(), 32u);
}

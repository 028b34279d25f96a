/*
 * Makes its context the global one and drives each frame through it. Step sets the clock first,
 * runs as many fixed steps as the accumulated time holds, then runs the per-frame passes once.
 */
#include "engine/core/loop.h"

#include <cassert>

namespace engine {

Loop::Loop() {
  assert(!HasFrame() && "one engine::Loop at a time");
  context_ = std::make_unique<FrameContext>();
  detail::SetFrame(context_.get());
}

Loop::~Loop() {
  // The context goes first, while Frame() still returns it: unloading scenes destroys objects, and
  // that code calls Frame().
  context_.reset();
  detail::SetFrame(nullptr);
}

void Loop::Step(float dt) {
  FrameContext& f = *context_;
  Time& t = f.time;
  if (t.captureFramerate > 0) dt = 1.0f / static_cast<float>(t.captureFramerate);
  t.unscaledDeltaTime = dt;
  t.deltaTime = dt * t.timeScale;
  t.unscaledTime += dt;
  t.time += t.deltaTime;
  ++t.frameCount;

  f.hooks.Run(Phase::Input);

  fixedAccumulator_ += t.deltaTime;
  const float frameDelta = t.deltaTime;
  int steps = 0;
  // With a fixed step of 0.02, a 0.05 frame runs two steps and carries 0.01 over.
  while (fixedAccumulator_ + Time::kEpsilon >= t.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    ++steps;
    t.inFixedStep = true;
    t.deltaTime = t.fixedDeltaTime;
    f.updates.FlushStarts();
    f.updates.FixedUpdate();
    f.hooks.Run(Phase::Physics);
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = false;
  }
  // At the limit the backlog is dropped, so one long frame does not load the next ones.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
  // The fixed steps put their own length in deltaTime; the per-frame passes need the frame's.
  t.deltaTime = frameDelta;

  // Needed again for frames without a fixed step and for components added during one.
  f.updates.FlushStarts();
  f.hooks.Run(Phase::Tick);
  f.updates.Update();
  f.hooks.Run(Phase::Navigation);
  f.hooks.Run(Phase::Graphs);
  f.routines.Tick();
  f.scenes.Poll();

  f.updates.LateUpdate();
  f.hooks.Run(Phase::Animation);
  f.hooks.Run(Phase::Rig);
  f.hooks.Run(Phase::Camera);
  f.hooks.Run(Phase::Tweens);
  f.destroys.Run(t.time);
  f.hooks.Run(Phase::Render);
  f.routines.EndOfFrame();
  f.updates.Compact();
}

}  // namespace engine

#pragma once
#include <memory>

#include "engine/core/frame_context.h"

namespace engine {

// Owns the frame context and runs one frame per Step, in the order of hooks.h.
class Loop {
 public:
  Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop();

  void Step(float dt);
  FrameContext& context() { return *context_; }
  Time& time() { return context_->time; }
  SceneManager& scenes() { return context_->scenes; }
  Hooks& hooks() { return context_->hooks; }

  static constexpr int kMaxFixedStepsPerFrame = 8;  // a long frame must not spiral

 private:
  std::unique_ptr<FrameContext> context_;
  double fixedAccumulator_ = 0;
};

}  // namespace engine

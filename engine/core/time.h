#pragma once
#include <cstdint>

namespace engine {

// Game clock of the current frame. `time` is scaled game time; waits and delayed destroys read it.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  // Slack for comparing accumulated float steps with deadlines (ten 0.1 s steps reach 1 s).
  static constexpr double kEpsilon = 1e-7;

  double time = 0;
  double unscaledTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = kFixedDeltaTime;
  float timeScale = 1;
  int64_t frameCount = 0;
  // Above 0: every frame advances the clocks by exactly 1 / captureFramerate, whatever dt the loop is
  // given, so a recording gets evenly spaced frames however long each takes to draw.
  int captureFramerate = 0;
  double fixedTime = 0;
  bool inFixedStep = false;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

class VirtualCamera;

// Handheld wobble and shake on top of a virtual camera's pose: smooth Perlin noise per axis, scaled by
// the profile (amplitudes, frequency) and by the two gains that game code turns up and down. The noise
// moves only what the brain shows, never the virtual camera's own transform, so aiming from that
// transform stays steady. Deterministic: the noise runs on game time from a fixed phase.
class CameraNoise : public Component {
 public:
  float amplitudeGain = 1;
  float frequencyGain = 1;
  glm::vec3 positionAmplitude{0.0f};           // metres along the camera's right, up, forward
  glm::vec3 rotationAmplitude{1.0f, 1.0f, 0};  // degrees of pitch, yaw, roll
  float frequency = 1;                         // noise cycles per second at a frequency gain of 1

  // This frame's offsets, in the camera's own axes.
  const glm::vec3& positionOffset() const { return position_; }
  glm::quat rotationOffset() const;

  // "CameraNoise": {"amplitudeGain": 1, "frequencyGain": 1, "positionAmplitude": [x, y, z],
  //                 "rotationAmplitude": [pitch, yaw, roll], "frequency": 1}
  static void Register(io::ComponentRegistry& registry);

 private:
  friend class VirtualCamera;
  void Advance(float dt);

  float phase_ = 0;
  glm::vec3 position_{0.0f};
  glm::vec3 rotation_{0.0f};  // degrees
};

}  // namespace engine

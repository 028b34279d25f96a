#include "engine/camera/camera_noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/io/component_registry.h"

namespace engine {

namespace {

// One row of the noise field per axis, off the lattice so no axis sits still at whole phases.
constexpr float kRows[6] = {0.37f, 3.71f, 7.13f, 11.59f, 17.23f, 23.87f};

float Sample(float phase, int axis) { return glm::perlin(glm::vec2(phase, kRows[axis])); }

}  // namespace

glm::quat CameraNoise::rotationOffset() const { return glm::quat(glm::radians(rotation_)); }

void CameraNoise::Advance(float dt) {
  // The phase advances by the gain, so turning the frequency up or down does not jump the camera.
  phase_ += dt * frequency * frequencyGain;
  if (amplitudeGain == 0) {
    // Silent (a camera waiting to shake): the same zero offsets without sampling the field.
    position_ = rotation_ = glm::vec3(0.0f);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    position_[i] = amplitudeGain * positionAmplitude[i] * Sample(phase_, i);
    rotation_[i] = amplitudeGain * rotationAmplitude[i] * Sample(phase_, i + 3);
  }
}

void CameraNoise::Register(io::ComponentRegistry& registry) {
  registry.Register<CameraNoise>("CameraNoise", [](CameraNoise& n, const io::Reader& r) {
    r.Get("amplitudeGain", n.amplitudeGain);
    r.Get("frequencyGain", n.frequencyGain);
    r.Get("positionAmplitude", n.positionAmplitude);
    r.Get("rotationAmplitude", n.rotationAmplitude);
    r.Get("frequency", n.frequency);
  });
}

}  // namespace engine

/*
 * Ages an object by game time, scaling it linearly from the scale it had at Start, and deactivates
 * it once its duration is up.
 */
#include "engine/render/flare.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"

namespace engine {

void Flare::Start() { startScale_ = transform().localScale(); }

void Flare::Update() {
  age_ += Frame().time.deltaTime;
  if (age_ >= duration) {
    object().SetActive(false);
    return;
  }
  const float t = std::clamp(age_ / std::max(duration, 1e-6f), 0.0f, 1.0f);
  // With the defaults, age 0.03 gives t = 0.5 and a factor of 0.7.
  transform().SetLocalScale(startScale_ * (1.0f + (endScale - 1.0f) * t));
}

void Flare::Register(io::ComponentRegistry& registry) {
  registry.Register<Flare>("Flare", [](Flare& f, const io::Reader& r) {
    r.Get("duration", f.duration);
    r.Get("endScale", f.endScale);
  });
}

}  // namespace engine

#include "engine/core/component.h"

#include "engine/core/frame_context.h"
#include "engine/core/object.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_->activeInHierarchy() || !awoken_) return;
  if (enabled && !enableCalled_) {
    enableCalled_ = true;
    OnEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

uint64_t Component::StartRoutine(Routine routine) { return Frame().routines.Start(std::move(routine), this); }

}  // namespace engine

/*
 * Keeps the enabled flag, the OnEnable/OnDisable calls and the update lists in step. While the
 * object is inactive or the component not yet awoken, SetEnabled just stores the flag, and Object
 * makes the call on activation. The base pass methods drop the component from their list.
 */
#include "engine/core/component.h"

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/core/update_list.h"

namespace engine {

Component::~Component() {
  // Normally gone from the lists already (destroyed through its object); this covers any other way out.
  if (updates_) updates_->Remove(*this);
}

Transform& Component::transform() const { return object_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_->activeInHierarchy() || !awoken_) return;
  if (enabled && !enableCalled_) {
    // Set before the hook, so a SetEnabled(false) inside OnEnable still gets its OnDisable.
    SetEnableCalled(true);
    OnEnable();
  } else if (!enabled && enableCalled_) {
    SetEnableCalled(false);
    OnDisable();
  }
}

void Component::SetEnableCalled(bool called) {
  enableCalled_ = called;
  if (updates_) updates_->Refresh(*this);
}

void Component::FixedUpdate() { updates_->Drop(*this, UpdateList::kFixedUpdate); }
void Component::Update() { updates_->Drop(*this, UpdateList::kUpdate); }
void Component::LateUpdate() { updates_->Drop(*this, UpdateList::kLateUpdate); }

uint64_t Component::StartRoutine(Routine routine) { return Frame().routines.Start(std::move(routine), this); }

}  // namespace engine

#include "engine/core/update_list.h"

#include "engine/core/object.h"

namespace engine {

void UpdateList::Add(Component& c) {
  c.updateSlot_ = slots_.size();
  slots_.push_back(&c);
  pendingStart_.emplace_back(&c);
}

void UpdateList::Remove(Component& c) {
  if (c.updateSlot_ < slots_.size() && slots_[c.updateSlot_] == &c) {
    slots_[c.updateSlot_] = nullptr;
    holes_ = true;
  }
}

void UpdateList::FlushStarts(const Scene* only) {
  if (pendingStart_.empty()) return;
  std::vector<Ref<Component>> waiting;
  // Index loop: a Start may add components, which join this pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Ref<Component> ref = pendingStart_[i];
    Component* c = ref.Get();
    if (!c || c->started_) continue;
    bool ready = c->awoken_ && c->isActiveAndEnabled() && (!only || &c->object().scene() == only);
    if (!ready) {
      waiting.push_back(std::move(ref));
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  pendingStart_ = std::move(waiting);
}

// Components that started and are active and enabled, in creation order. Only the slots present when the
// pass begins run: a component created during the pass waits for its Start in the next one.
template <class F>
void UpdateList::Each(F&& f) {
  const size_t n = slots_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = slots_[i];
    if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy()) f(*c);
  }
}

void UpdateList::FixedUpdate() {
  Each([](Component& c) { c.FixedUpdate(); });
}
void UpdateList::Update() {
  Each([](Component& c) { c.Update(); });
}
void UpdateList::LateUpdate() {
  Each([](Component& c) { c.LateUpdate(); });
}

void UpdateList::Compact() {
  if (!holes_) return;
  size_t out = 0;
  for (Component* c : slots_) {
    if (!c) continue;
    c->updateSlot_ = out;
    slots_[out++] = c;
  }
  slots_.resize(out);
  holes_ = false;
}

}  // namespace engine

#include "engine/core/update_list.h"

#include <cassert>

#include "engine/core/object.h"

namespace engine {

void UpdateList::Add(Component& c) {
  c.updates_ = this;
  for (int p = 0; p < kPassCount; ++p) {
    c.slots_[p] = static_cast<uint32_t>(lists_[p].size());
    lists_[p].push_back({&c, false});
  }
}

void UpdateList::Clear(Pass pass, uint32_t slot) {
  lists_[pass][slot] = {nullptr, false};
  holes_[pass] = true;
  ++holeCount_[pass];
}

void UpdateList::Remove(Component& c) {
  for (int p = 0; p < kPassCount; ++p) {
    if (c.slots_[p] == Component::kNoSlot) continue;
    Clear(static_cast<Pass>(p), c.slots_[p]);
    c.slots_[p] = Component::kNoSlot;
  }
}

void UpdateList::Drop(Component& c, Pass pass) {
  if (c.slots_[pass] == Component::kNoSlot) return;
  Clear(pass, c.slots_[pass]);
  c.slots_[pass] = Component::kNoSlot;
}

void UpdateList::Refresh(Component& c) {
  const bool live = c.started_ && c.enableCalled_;
  for (int p = 0; p < kPassCount; ++p)
    if (c.slots_[p] != Component::kNoSlot) lists_[p][c.slots_[p]].live = live;
  if (c.started_) return;
  if (c.enableCalled_)
    pendingStart_.emplace_back(&c);
  else if (!pendingStart_.empty() && pendingStart_.back().Get() == &c)
    pendingStart_.pop_back();  // disabled right after it was enabled; others are skipped at the flush
}

void UpdateList::FlushStarts(const Scene* only) {
  if (pendingStart_.empty()) return;
  size_t kept = 0;
  // Index loop: a Start may enable more components, which join this pass at the end.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    // Gone, started already (listed twice) or disabled again: a new enable lists it anew.
    if (!c || c->started_ || !c->enableCalled_) continue;
    if (only && &c->object().scene() != only) {
      if (kept != i) pendingStart_[kept] = pendingStart_[i];
      ++kept;
      continue;
    }
    c->started_ = true;
    c->Start();
    Refresh(*c);
  }
  pendingStart_.resize(kept);
}

// Only the entries present when the pass begins run: a component created during the pass starts in the
// next one anyway.
template <void (Component::*Hook)()>
void UpdateList::Run(Pass pass) {
  std::vector<Entry>& list = lists_[pass];
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i)
    if (list[i].live) (list[i].component->*Hook)();
}

void UpdateList::FixedUpdate() { Run<&Component::FixedUpdate>(kFixedUpdate); }
void UpdateList::Update() { Run<&Component::Update>(kUpdate); }
void UpdateList::LateUpdate() { Run<&Component::LateUpdate>(kLateUpdate); }

void UpdateList::Compact() {
  for (int p = 0; p < kPassCount; ++p) {
    if (!holes_[p]) continue;
    std::vector<Entry>& list = lists_[p];
    size_t out = 0;
    for (const Entry& e : list) {
      if (!e.component) continue;
      e.component->slots_[p] = static_cast<uint32_t>(out);
      list[out++] = e;
    }
    list.resize(out);
    holes_[p] = false;
    holeCount_[p] = 0;
  }
}

size_t UpdateList::size(Pass pass) const { return lists_[pass].size() - holeCount_[pass]; }

}  // namespace engine

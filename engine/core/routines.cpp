/*
 * Keeps started routines in one list and steps them in passes, marking entries as stopped rather
 * than erasing them while a step runs. Start and Pass raise running_ around their steps, and Sweep
 * erases the marked entries once it is back to 0. This keeps a pass's indexes valid and lets a
 * routine stop itself without its frame being destroyed under it.
 */
#include "engine/core/routines.h"

#include <algorithm>

namespace engine {

namespace {
// An awaited child was released to its caller's promise, which does not destroy it, so the chain
// is freed here, innermost first.
void DestroyChain(Routine::Handle h) {
  if (!h) return;
  if (h.promise().wait == Routine::Wait::Child) DestroyChain(h.promise().child);
  h.destroy();
}
}  // namespace

Routines::~Routines() { StopAll(), Sweep(); }

Routines::Id Routines::Start(Routine routine, Component* owner) {
  Routine::Handle h = routine.Release();
  Id id = next_++;
  if (!h) return id;
  // The owned flag tells a routine without an owner from one whose owner has died; both Refs read
  // as null.
  entries_.push_back({id, h, Ref<Component>(owner), owner != nullptr, false});
  ++running_;
  bool done = detail::StepRoutine(h, false);
  --running_;
  if (done) Stop(id);
  if (running_ == 0) Sweep();
  return id;
}

void Routines::Stop(Id id) {
  for (Entry& e : entries_)
    if (e.id == id) e.stopped = true;
  if (running_ == 0) Sweep();
}

void Routines::StopAll() {
  for (Entry& e : entries_) e.stopped = true;
  if (running_ == 0) Sweep();
}

bool Routines::Running(Id id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == id && !e.stopped; });
}

size_t Routines::count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void Routines::Tick() { Pass(false); }
void Routines::EndOfFrame() { Pass(true); }

void Routines::Pass(bool endOfFrame) {
  ++running_;
  // Only the routines present when the pass begins: one started now has run its first step already.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].stopped) continue;
    if (entries_[i].owned && !entries_[i].owner) {
      entries_[i].stopped = true;
      continue;
    }
    // Copied out because the step may call Start, whose push_back can reallocate entries_.
    Routine::Handle h = entries_[i].handle;
    if (detail::StepRoutine(h, endOfFrame)) entries_[i].stopped = true;
  }
  --running_;
  if (running_ == 0) Sweep();
}

void Routines::Sweep() {
  std::vector<Routine::Handle> dead;
  std::erase_if(entries_, [&](const Entry& e) {
    if (e.stopped) dead.push_back(e.handle);
    return e.stopped;
  });
  // Destroying a frame runs its locals' destructors, which may start or stop routines: do it last.
  for (Routine::Handle h : dead) DestroyChain(h);
}

}  // namespace engine

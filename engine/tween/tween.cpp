/*
 * Implements the handles through which callers steer tweens that the tween system or a sequence
 * owns. Each handle call locks the weak pointer first and does nothing when the tween is gone. The
 * Sequence calls cast the locked pointer to SequenceTween without a check, so a Sequence handle
 * must only ever wrap one, as NewSequence makes sure. A part is first started like any tween and
 * then moves under its sequence through Place.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/tween/sequence_tween.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {

Tween& Tween::SetEase(Ease ease) {
  if (auto t = tween_.lock()) t->SetEase(ease);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  auto t = tween_.lock();
  if (!t || t->killed || t->advanced) return *this;
  t->Rewind();  // a zero-length tween applied at creation waits for its delay instead
  // A NaN or infinite delay counts as 0, and a negative one is raised to 0.
  t->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  // The span includes the delay, so with 0.5 s a zero-length tween stays rewound until the delay
  // has run, while with 0 it is applied again here. A part owned by a sequence is left for the
  // sequence to run.
  if (t->AppliesAtCreation() && !t->owned) t->Goto(0);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto t = tween_.lock()) t->SetLoops(loops, type);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto t = tween_.lock()) t->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto t = tween_.lock(); t && !t->killed) t->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::LinkTo(const Component& component) {
  if (auto t = tween_.lock()) t->link = component.LifeAnchor();
  return *this;
}

Tween& Tween::LinkTo(const Object& object) {
  if (auto t = tween_.lock()) t->link = object.LifeAnchor();
  return *this;
}

Tween& Tween::LinkTo(std::shared_ptr<const Anchor> anchor) {
  if (auto t = tween_.lock()) t->link = std::move(anchor);
  return *this;
}

void Tween::Kill(bool complete) {
  auto t = tween_.lock();
  if (!t || t->killed) return;
  // A tween whose target or link is gone is dropped even with `complete`, since finishing it would
  // call its setter on a dead target.
  if (!complete || !t->Alive()) {
    t->killed = true;
    return;
  }
  t->Finish();
  // Finish does not run this tween's own onComplete, so that happens below. The flag is set first,
  // so a callback that kills the same handle returns at the top.
  t->killed = true;
  if (t->onComplete) {
    auto fn = std::move(t->onComplete);
    fn();
  }
}

bool Tween::IsActive() const {
  auto t = tween_.lock();
  // A zero-length tween applied at creation counts as ended here, though its completion callback
  // is still to come.
  return t && !t->killed && !t->reachedEnd && t->Alive();
}

void Sequence::Place(double at, const Tween& part) {
  auto seq = std::static_pointer_cast<SequenceTween>(tween_.lock());
  auto child = part.lock();
  if (!seq || !child) return;
  if (seq->advanced || seq->killed) {
    log::Warning("tween: a sequence takes no parts once it runs");
    return;
  }
  if (child == seq || child->owned || child->advanced || child->killed) {
    log::Warning("tween: a sequence only takes a new tween that runs nowhere else");
    return;
  }
  // A zero-length part was applied when it was made; this puts the old value back, so the part
  // takes effect at its place on the timeline. Add then marks it owned, and the system drops it
  // from its own list in its next pass.
  child->Rewind();
  seq->Add(at, std::move(child));
}

Sequence& Sequence::Append(const Tween& t) {
  if (auto seq = std::static_pointer_cast<SequenceTween>(tween_.lock())) Place(seq->duration(), t);
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  // This is the start of the item added last, not of the latest one: after an Append at 1 s and an
  // Insert at 0.2 s, Join places at 0.2 s.
  if (auto seq = std::static_pointer_cast<SequenceTween>(tween_.lock())) Place(seq->lastStart(), t);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& t) {
  Place(seconds, t);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  auto seq = std::static_pointer_cast<SequenceTween>(tween_.lock());
  // Moves the end without adding an item: a 0.5 s tween, an interval of 1 and another Append put
  // the second tween at 1.5 s, while a Join right after the interval still lands at 0.
  if (seq && !seq->advanced) seq->Extend(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  auto seq = std::static_pointer_cast<SequenceTween>(tween_.lock());
  if (seq && !seq->advanced) seq->AddCallback(seq->duration(), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
  auto seq = std::static_pointer_cast<SequenceTween>(tween_.lock());
  if (seq && !seq->advanced) seq->AddCallback(seconds, std::move(fn));
  return *this;
}

float Sequence::duration() const {
  auto seq = std::static_pointer_cast<SequenceTween>(tween_.lock());
  return seq ? static_cast<float>(seq->duration()) : 0.0f;
}

Sequence NewSequence() {
  // A sequence does not apply at creation, so an empty one is not run to its end here and can
  // still take parts.
  Tween t = Frame().Service<TweenSystem>().Start(std::make_shared<SequenceTween>());
  return Sequence(t.lock());
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  // With no target to watch, whatever the two functions capture must outlive the tween, unless the
  // handle is tied to an owner with LinkTo.
  return Frame().Service<TweenSystem>().Start(std::make_shared<ValueTween<float>>(
      nullptr, std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, end, duration));
}

}  // namespace engine::tween

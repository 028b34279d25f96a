/*
 * Turns sampled control values into started, performed and canceled callbacks. Update takes one of
 * two paths: UpdateButton feeds samples to the interactions and Apply turns their transitions into
 * phases, while UpdateValue follows the most actuated control directly. Both raise callbacks
 * through Enter, whose false result means a handler changed the phase and ends the update at once.
 */
#include "engine/input/action.h"

#include <span>

#include "engine/input/input_system.h"

namespace engine::input {

// The definition and its bindings are held by plain pointer, so `keep` must own their storage if
// the action can outlive its set.
Action::Action(const ActionDef& def, InputSystem& input, std::shared_ptr<const void> keep)
    : keep_(std::move(keep)), def_(&def), input_(&input) {
  input.actions_.push_back(this);
}

Action::~Action() {
  if (input_) input_->Forget(*this);
}

void Action::Detach() {
  if (!enabled()) return;
  if (input_) input_->Disable(*this);
  phase_ = ActionPhase::Disabled;
  ResetBindings();
}

void Action::AddBinding(const BindingDef& binding) {
  Binding& b = bindings_.emplace_back();
  b.def = &binding;
  for (const Interaction& i : binding.interactions) b.interactions.emplace_back(i);
  // A button without interactions of its own presses like a plain button.
  if (b.interactions.empty() && def_->type == ActionType::Button)
    b.interactions.emplace_back(InteractionState::ButtonDefault());
  // A value bound with interactions of its own goes by them too.
  if (!b.interactions.empty()) byInteractions_ = true;
}

void Action::ResetBindings() {
  for (Binding& b : bindings_) {
    b.value = glm::vec2(0.0f);
    for (InteractionState& i : b.interactions) i.Reset();
  }
  driver_ = {};
  value_ = glm::vec2(0.0f);
}

void Action::Enable() {
  if (enabled() || !input_) return;
  ResetBindings();
  phase_ = ActionPhase::Waiting;
  // Without an initial state check a button held down already is seen only once it has been let go.
  for (Binding& b : bindings_)
    b.armed = def_->initialStateCheck || def_->type != ActionType::Button ||
              Magnitude(Sample(b.def->control, *input_).last()) == 0;
  // shared_from_this needs the action to be owned by a shared_ptr already.
  input_->Enable(shared_from_this());
}

void Action::Disable() {
  if (!enabled()) return;
  // Phase and value are saved first because the lines below wipe both, and the canceled handlers
  // still get the last value.
  const bool inProgress = phase_ == ActionPhase::Started || phase_ == ActionPhase::Performed;
  const glm::vec2 value = value_;
  if (input_) input_->Disable(*this);
  phase_ = ActionPhase::Disabled;
  ResetBindings();
  // Told after the fact, so a handler may enable it again.
  if (inProgress)
    canceled.Invoke(ActionContext{*this, ActionPhase::Canceled, value, input_ ? input_->time() : 0});
}

bool Action::IsPressed() const {
  if (!enabled()) return false;
  for (const Binding& b : bindings_) {
    // Only the first interaction's press point counts. Without interactions, a button at 0.4 is
    // not pressed and one at 0.5 is.
    const float pressPoint = b.def->interactions.empty() ? 0.5f : b.def->interactions.front().pressPoint;
    if (b.def->control.isButton() && Magnitude(b.value) >= pressPoint) return true;
  }
  return false;
}

bool Action::Enter(ActionPhase phase, double time) {
  phase_ = phase;
  const ActionContext context{*this, phase, value_, time};
  switch (phase) {
    case ActionPhase::Started:
      started.Invoke(context);
      break;
    case ActionPhase::Performed:
      performed.Invoke(context);
      break;
    case ActionPhase::Canceled:
      canceled.Invoke(context);
      break;
    default:
      break;
  }
  // A started handler that disables and re-enables the action leaves it Waiting, not Started, so
  // this is false there too.
  return phase_ == phase;  // a handler disabled it (or disabled and enabled it again)
}

// False only when Enter was false. A transition that does not fit the current phase or driver is
// ignored and gives true.
bool Action::Apply(Transition t, Driver who, double time) {
  switch (t) {
    case Transition::None:
      return true;
    case Transition::Started:
      if (phase_ != ActionPhase::Waiting) return true;
      driver_ = who;
      return Enter(ActionPhase::Started, time);
    case Transition::Performed:
    case Transition::PerformedAndStay:
      // The first interaction to perform drives the action until it ends.
      if (phase_ == ActionPhase::Performed && !(driver_ == who)) return true;
      // A perform straight from Waiting raises started first, so handlers see the two in order.
      if (phase_ == ActionPhase::Waiting && !Enter(ActionPhase::Started, time)) return false;
      driver_ = who;
      if (!Enter(ActionPhase::Performed, time)) return false;
      // Performed goes back to Waiting, ready for another start; PerformedAndStay holds the phase
      // until its driver cancels.
      if (t == Transition::Performed) {
        phase_ = ActionPhase::Waiting;
        driver_ = {};
      }
      return true;
    case Transition::Canceled:
      // If binding 0 drives the action, letting go of binding 1 cancels nothing.
      if (!(driver_ == who) || (phase_ != ActionPhase::Started && phase_ != ActionPhase::Performed))
        return true;
      driver_ = {};
      // Waiting is set only after a true result; otherwise it would undo a handler's Disable.
      if (!Enter(ActionPhase::Canceled, time)) return false;
      phase_ = ActionPhase::Waiting;
      return true;
  }
  return true;
}

bool Action::Update(double time) { return byInteractions_ ? UpdateButton(time) : UpdateValue(time); }

bool Action::UpdateButton(double time) {
  // The value the callbacks see: the most actuated control's, as it is at the latch.
  float most = -1;
  // Starting below zero lets a control at rest write its zero; from 0, last frame's value would
  // stay.
  for (const Binding& binding : bindings_) {
    const glm::vec2 v = Sample(binding.def->control, *input_).last();
    if (Magnitude(v) > most) {
      most = Magnitude(v);
      value_ = v;
    }
  }
  for (size_t b = 0; b < bindings_.size(); ++b) {
    const ControlSamples s = Sample(bindings_[b].def->control, *input_);
    // Every sample goes through in order: a press and release within one frame, 1 then 0, reach
    // the interactions as two steps.
    for (const glm::vec2& sample : std::span(s.values, static_cast<size_t>(s.count))) {
      Binding& binding = bindings_[b];
      binding.value = sample;
      float a = Magnitude(binding.value);
      // Samples 1, 0, 1 on an unarmed binding count as 0, 0, 1: the held press is masked, the zero
      // arms it, and the next press is real.
      if (!binding.armed) {
        if (a > 0)
          a = 0;
        else
          binding.armed = true;
      }
      for (size_t k = 0; k < binding.interactions.size(); ++k) {
        const Transition t = bindings_[b].interactions[k].Process(a, time);
        if (!Apply(t, {static_cast<int>(b), static_cast<int>(k)}, time)) return false;
      }
    }
  }
  return true;
}

bool Action::UpdateValue(double time) {
  // Of several bound controls the most actuated one gives the value; they do not add up.
  int best = -1;
  float most = 0;
  for (size_t b = 0; b < bindings_.size(); ++b) {
    Binding& binding = bindings_[b];
    binding.value = Sample(binding.def->control, *input_).last();
    const float a = Magnitude(binding.value);
    // Strictly greater, so on a tie the earlier binding wins; with all controls at rest, best
    // stays -1.
    if (a > most) {
      most = a;
      best = static_cast<int>(b);
    }
  }
  const glm::vec2 v = best >= 0 ? bindings_[best].value : glm::vec2(0.0f);
  const Driver who{best, -1};
  // Raises performed on each change and nothing else here: values 0.6, 0.6, 0 from rest perform
  // twice, the second time with zero.
  if (def_->type == ActionType::PassThrough) {
    if (v == value_) return true;
    value_ = v;
    driver_ = who;
    if (!Enter(ActionPhase::Performed, time)) return false;
    phase_ = ActionPhase::Waiting;
    return true;
  }
  if (best >= 0) {
    // Compared before value_ is overwritten. From rest, 0.6, 0.6, 0.8, 0 gives started and
    // performed, nothing, performed, then canceled.
    const bool changed = v != value_;
    value_ = v;
    driver_ = who;
    if (phase_ == ActionPhase::Waiting && !Enter(ActionPhase::Started, time)) return false;
    if ((changed || phase_ == ActionPhase::Started) && !Enter(ActionPhase::Performed, time)) return false;
  } else if (phase_ == ActionPhase::Started || phase_ == ActionPhase::Performed) {
    // Zeroed before Enter, so canceled handlers see zero here.
    value_ = glm::vec2(0.0f);
    driver_ = {};
    if (!Enter(ActionPhase::Canceled, time)) return false;
    phase_ = ActionPhase::Waiting;
  }
  return true;
}

}  // namespace engine::input

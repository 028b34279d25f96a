#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/action_set_def.h"
#include "engine/input/interactions.h"
#include "engine/rx/event.h"

namespace engine::input {

class Action;
class InputSystem;

enum class ActionPhase : uint8_t { Disabled, Waiting, Started, Performed, Canceled };

// What a callback is told: the action, the phase it entered and the value then.
struct ActionContext {
  Action& action;
  ActionPhase phase;
  glm::vec2 value;
  double time;
};

// One action of an action map: its bindings read their controls once a frame, in the Input phase, and
// its interactions decide when it starts, performs and cancels. The callbacks run right there, at the
// start of the frame, before the UI's pointer events and before any update; each raise calls the
// handlers present when it began (a handler may add or remove handlers, or disable or destroy the
// action, meanwhile). Made by its ActionSet; disabled at first.
class Action : public std::enable_shared_from_this<Action> {
 public:
  // `keep` holds what `def` lives in: a handler may drop the set while the action still runs.
  Action(const ActionDef& def, InputSystem& input, std::shared_ptr<const void> keep = nullptr);
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  ~Action();

  const std::string& name() const { return def_->name; }
  ActionType type() const { return def_->type; }
  ActionPhase phase() const { return phase_; }
  bool enabled() const { return phase_ != ActionPhase::Disabled; }

  void Enable();
  // An action in progress is canceled first.
  void Disable();

  // The value of the control that drives it this frame: a button's actuation in x, a movement in pixels
  // (y up). Zero while disabled.
  glm::vec2 ReadVector2() const { return value_; }
  float ReadFloat() const { return value_.x; }
  // Some bound control is held down past its press point, whatever the interactions say. False while
  // disabled.
  bool IsPressed() const;

  rx::Event<const ActionContext&> started{rx::Raise::Snapshot};
  rx::Event<const ActionContext&> performed{rx::Raise::Snapshot};
  rx::Event<const ActionContext&> canceled{rx::Raise::Snapshot};

  // The map's bindings of this action (in authored order) become its own; done by the ActionSet.
  void AddBinding(const BindingDef& binding);
  size_t bindingCount() const { return bindings_.size(); }

 private:
  friend class InputSystem;
  friend class ActionSet;
  struct Binding {
    const BindingDef* def;
    std::vector<InteractionState> interactions;  // empty: the action's default behaviour
    glm::vec2 value{0.0f};                       // last sample
    bool armed = true;  // false: held since Enable without an initial state check; waits for a let-go
  };
  struct Driver {
    int binding = -1;
    int interaction = -1;
    bool operator==(const Driver&) const = default;
  };

  // One frame; false once a callback has disabled it.
  bool Update(double time);
  bool UpdateButton(double time);
  bool UpdateValue(double time);
  bool Apply(Transition t, Driver who, double time);
  // Enters the phase and raises its callbacks; false once a callback has disabled the action.
  bool Enter(ActionPhase phase, double time);
  void ResetBindings();
  // Disabled without a word: its set is going.
  void Detach();

  std::shared_ptr<const void> keep_;
  const ActionDef* def_;
  InputSystem* input_;
  std::vector<Binding> bindings_;
  ActionPhase phase_ = ActionPhase::Disabled;
  bool byInteractions_ = false;  // a button, or a value with interactions on a binding
  Driver driver_;
  glm::vec2 value_{0.0f};
};

}  // namespace engine::input

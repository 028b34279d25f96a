#pragma once
#include "engine/core/component.h"
#include "engine/di/injectable.h"
#include "engine/rx/reactive_command.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/subscription.h"

namespace game {

// The base of every window's view-model, a scene component on the window's root object. A window is open
// (IsOpend true, its object active) or closed (false, inactive). Closing only hides it: its bindings stay
// and keep it current while it is hidden.
class WindowBaseViewModel : public engine::Component, public engine::di::Injectable {
 public:
  // No window binds or executes it.
  engine::rx::ReactiveCommand<> CloseCommand;
  engine::rx::ReactiveProperty<bool> IsOpend{false};

  void Inject(engine::di::Resolver&) override {}

  // Binds the window; the last step is its view's Init. Called once, by UiEntryPoint.
  virtual void Init() = 0;
  virtual void Open();
  virtual void Close();

 protected:
  // The view-model's own subscriptions. Init ends those of an earlier Init first, so a window is bound
  // once however often it is initialised; they end with the component.
  engine::rx::CompositeSubscription _subscriptions;
};

}  // namespace game

#pragma once
#include <memory>

#include "engine/di/entry_points.h"
#include "engine/rx/event.h"
#include "game/characters/input/i_player_input.h"
#include "game/characters/input/player_input.h"

namespace engine::input {
struct ActionContext;
}

namespace game {

// What both input variants share. The input lives as long as its character's scope: when the scope is
// disposed (before any of its objects is freed) the variant lets go of what outlives it (Deconstruct),
// and its actions are disabled and destroyed, so nothing calls into it afterwards.
class PlayerInputBase : public IPlayerInput, public engine::di::IDisposable {
 public:
  ~PlayerInputBase() override;

  Player_Input* InputActions() override { return _inputActions.get(); }
  void SetInputActions(std::unique_ptr<Player_Input> actions) override { _inputActions = std::move(actions); }
  engine::rx::Event<>& AimPressDownEvent() override { return _aimPressDownEvent; }
  engine::rx::Event<>& AimPressUpEvent() override { return _aimPressUpEvent; }
  engine::rx::Event<>& FirePressEvent() override { return _firePressEvent; }
  glm::vec2 LookInputValue() override { return glm::vec2(0.0f); }
  void LockInputs() override { _isInputLocked = true; }
  void UnlockInputs() override { _isInputLocked = false; }
  bool IsInputLocked() const override { return _isInputLocked; }
  void SetIsInputLocked(bool locked) override { _isInputLocked = locked; }
  bool IsAttacking() const override { return _isAttacking; }
  void SetIsAttacking(bool attacking) override { _isAttacking = attacking; }

  // The end of the input: Deconstruct, then the actions disabled and destroyed. Once only.
  void Dispose() override;

 protected:
  // The "AimPressUp" handler: raises the aim release, locked or not.
  void AimPressUpPerformed(const engine::input::ActionContext&);
  // Not over any UI element and not locked.
  bool CanLook() const;
  // Lets go of what outlives the input.
  virtual void Deconstruct() {}
  void EndActions();

  std::unique_ptr<Player_Input> _inputActions;
  engine::rx::Event<> _aimPressDownEvent{engine::rx::Raise::Snapshot};
  engine::rx::Event<> _aimPressUpEvent{engine::rx::Raise::Snapshot};
  engine::rx::Event<> _firePressEvent{engine::rx::Raise::Snapshot};
  bool _isInputLocked = false;
  bool _isAttacking = false;
};

}  // namespace game

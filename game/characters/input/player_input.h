#pragma once
#include <memory>

namespace engine::input {
class Action;
class ActionSet;
class InputSystem;
}  // namespace engine::input

namespace game {

// The typed wrapper of the authored action set "Player_Input" (assets/input/Player.json): its one map
// "Player" and that map's five actions. Each player character has its own, disabled until enabled.
class Player_Input {
 public:
  static constexpr const char* kFile = "input/Player.json";

  // The map's accessor; every action is null once the set is disposed.
  struct PlayerActions {
    engine::input::Action* LookHold = nullptr;
    engine::input::Action* LookDelta = nullptr;
    engine::input::Action* AimPressUp = nullptr;
    engine::input::Action* AimMouse = nullptr;
    engine::input::Action* FirePress = nullptr;
  };

  // Builds its set from the authored definition (read once per game). Throws io::LoadError naming the
  // file and field of a bad file, or a missing map or action.
  explicit Player_Input(engine::input::InputSystem& input);
  ~Player_Input();
  Player_Input(const Player_Input&) = delete;
  Player_Input& operator=(const Player_Input&) = delete;

  void Enable();
  void Disable();
  // Destroys the set. Disable it first to have actions in progress canceled.
  void Dispose();

  PlayerActions Player;

 private:
  std::unique_ptr<engine::input::ActionSet> _asset;
};

}  // namespace game

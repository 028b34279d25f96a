/*
 * Looks up the map and its actions by name during construction, so a missing name fails there and
 * the pointers in Player are non-null from then until Dispose.
 */
#include "game/characters/input/player_input.h"

#include "engine/input/action_set.h"
#include "engine/input/input_system.h"
#include "engine/io/load_error.h"

namespace game {

Player_Input::Player_Input(engine::input::InputSystem& input)
    : _asset(std::make_unique<engine::input::ActionSet>(input.LoadActions(kFile), input)) {
  engine::input::ActionMap* map = _asset->FindMap("Player");
  if (!map) throw engine::io::LoadError(_asset->file() + ": no action map 'Player'");
  auto find = [&](const char* name) {
    engine::input::Action* a = map->FindAction(name);
    if (!a) throw engine::io::LoadError(_asset->file() + ": no action '" + name + "' in map 'Player'");
    return a;
  };
  Player.LookHold = find("LookHold");
  Player.LookDelta = find("LookDelta");
  Player.AimPressUp = find("AimPressUp");
  Player.AimMouse = find("AimMouse");
  Player.FirePress = find("FirePress");
}

Player_Input::~Player_Input() = default;

void Player_Input::Enable() {
  if (_asset) _asset->Enable();
}

void Player_Input::Disable() {
  if (_asset) _asset->Disable();
}

void Player_Input::Dispose() {
  // The action pointers are cleared together with the set they were looked up in, so none is left
  // dangling; afterwards Enable and Disable find no set and do nothing.
  Player = {};
  _asset.reset();
}

}  // namespace game

#pragma once
#include <utility>

#include "engine/core/ref.h"
#include "game/data/types/weapon_name.h"

namespace game {

class CharacterViewModel;
class ScreenMarker;

// What an enemy's template knows beyond every character's: the weapon its spawner gave, its overhead
// view and its on-screen position marker.
class EnemyModel {
 public:
  EnemyModel(WeaponName startWeaponName, engine::Ref<game::CharacterViewModel> characterViewModel,
             engine::Ref<game::ScreenMarker> screenMarker)
      : _startWeaponName(startWeaponName),
        _characterViewModel(std::move(characterViewModel)),
        _screenMarker(std::move(screenMarker)) {}

  WeaponName StartWeaponName() const { return _startWeaponName; }
  // The overhead object detached from the body at death.
  const engine::Ref<game::CharacterViewModel>& CharacterViewModel() const { return _characterViewModel; }
  // Deactivated at death; may be null on a template without one.
  const engine::Ref<game::ScreenMarker>& ScreenMarker() const { return _screenMarker; }

 private:
  WeaponName _startWeaponName;
  engine::Ref<game::CharacterViewModel> _characterViewModel;
  engine::Ref<game::ScreenMarker> _screenMarker;
};

}  // namespace game

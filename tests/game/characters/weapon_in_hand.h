#pragma once
// What a character holds.
#include "game/characters/character_facade.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/configs/weapon_config.h"
#include "game/weapons/weapon_facade.h"

namespace test {

// The configuration of the weapon in the character's hand, or null.
inline const game::WeaponConfig* WeaponInHand(const game::CharacterFacade& character) {
  const game::WeaponFacade* weapon =
      character.WeaponsSystem ? character.WeaponsSystem->SelectedSpawnedWeaponFacade() : nullptr;
  return weapon ? weapon->Config : nullptr;
}

}  // namespace test

/*
 * Carries the reload clip's event through to the weapon: OnAnimationEvent matches the name and
 * ReloadWeapon does the work.
 */
#include "game/characters/anim/character_anims_handler.h"

#include "engine/io/component_registry.h"
#include "game/characters/character_facade.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"

namespace game {

void CharacterAnimsHandler::ReloadWeapon() {
  ICharacterWeaponsSystem* weapons = _characterFacade ? _characterFacade->WeaponsSystem : nullptr;
  if (!weapons) return;
  if (const WeaponFacade* weapon = weapons->SelectedSpawnedWeaponFacade()) weapon->Weapon->Reload();
  // Reached even with no weapon selected, so a listener waiting for the end of the reload still
  // hears it.
  engine::rx::Event<>& done = weapons->ReloadDone();
  if (done.count() > 0) done.Invoke();
}

bool CharacterAnimsHandler::OnAnimationEvent(std::string_view function) {
  // The result tells whether the name was recognised, not whether a weapon was refilled.
  if (function != "ReloadWeapon") return false;
  ReloadWeapon();
  return true;
}

void CharacterAnimsHandler::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CharacterAnimsHandler>("CharacterAnimsHandler");
}

}  // namespace game

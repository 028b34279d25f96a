/*
 * Plays a reload and waits for the weapons system to announce that it is done, then switches the
 * character to InCover. The task never calls EndAction; it relies on being stopped from outside,
 * which drops the subscription.
 */
#include "game/characters/ai/character_reload_action.h"

#include "game/characters/anim/character_anim_system.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"

namespace game {

void CharacterReloadAction::SwitchState() { agent().StateSystem->SwitchState(CharacterStateType::InCover); }

void CharacterReloadAction::OnExecute() {
  CharacterFacade& character = agent();
  // The graph stops this task before the character's systems go, and the stop ends the subscription.
  _reloadDone = character.WeaponsSystem->ReloadDone().Subscribe([this] { SwitchState(); });
  // Triggered after subscribing, so the completion cannot be missed.
  character.CharacterAnimSystem->SetReloadTrigger();
  // With no weapon in hand only the sound is skipped.
  if (WeaponFacade* weapon = character.WeaponsSystem->SelectedSpawnedWeaponFacade())
    if (weapon->Weapon) weapon->Weapon->ReloadSound();
}

void CharacterReloadAction::OnStop() { _reloadDone.Dispose(); }

void PlayerReloadAction::OnExecute() {
  CharacterReloadAction::OnExecute();
  // Without a HUD the reload itself still runs.
  if (HudWindowViewModel* hud = agent().HudWindowViewModel.Get()) hud->ReloadCommand.Execute();
}

}  // namespace game

/*
 * Lets a graph test and set a character's state and test its ammunition. Fields gives each
 * parameter the name by which the graph's data refers to it, and the checks and the switch read
 * its value when they run.
 */
#include "game/characters/ai/character_state_tasks.h"

#include "engine/graph/task_fields.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"

namespace game {

void CharacterCheckStateCondition::Fields(engine::graph::TaskFields& fields) {
  fields.Param("NeedCharacterState", NeedCharacterState);
}

bool CharacterCheckStateCondition::OnCheck() {
  return agent().StateSystem->CurrentStateType() == NeedCharacterState.value();
}

bool CharacterCheckHaveAmmoCondition::OnCheck() { return agent().WeaponsSystem->CheckHaveAmmo(); }

void CharacterSwitchStateAction::Fields(engine::graph::TaskFields& fields) { fields.Param("State", State); }

void CharacterSwitchStateAction::OnExecute() {
  agent().StateSystem->SwitchState(State.value());
  // Ends within the same call, so the task needs no update.
  EndAction(true);
}

}  // namespace game

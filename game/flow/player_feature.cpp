#include "game/flow/player_feature.h"

#include "engine/core/frame_context.h"
#include "engine/di/resolver.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/input/i_player_input.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"

namespace game {

PlayerFeature::~PlayerFeature() {
  // The routine reaches this feature's level only through its own Ref, but it must not outlive the run.
  if (engine::HasFrame()) engine::Frame().routines.Stop(_moveRoutine);
}

void PlayerFeature::Inject(engine::di::Resolver& resolver) {
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
}

void PlayerFeature::TryMoveToNextPoint() {
  Level* level = _levelsFactory->Level();
  if (!level) return;
  const int wave = level->CurrentWave;
  // The first wave never moves the player: it runs to the first point of its route by itself.
  if (wave == 0 || wave < 0 || wave >= static_cast<int>(level->EnemiesWavies.size())) return;
  if (!level->EnemiesWavies[static_cast<size_t>(wave)].MovePlayerToNextPoint) return;
  _moveRoutine = engine::Frame().routines.Start(TryMoveToNextPointIE(level));
}

engine::Routine PlayerFeature::TryMoveToNextPointIE(engine::Ref<Level> level) {
  // The player is read afresh at each step: it may die, or its level unload, during the wait.
  auto player = [&level]() -> PlayerCharacterFacade* {
    return level ? level->SpanwedPlayerFacade.Get() : nullptr;
  };
  if (PlayerCharacterFacade* p = player()) {
    p->PlayerInput->LockInputs();
    if (WeaponFacade* weapon = p->WeaponsSystem->SelectedSpawnedWeaponFacade())
      if (weapon->Weapon) weapon->Weapon->Reload();
    p->StateSystem->SwitchState(CharacterStateType::BackToCover);
  } else {
    co_return;
  }
  co_await engine::WaitForSeconds{1.0f};
  PlayerCharacterFacade* p = player();
  if (!p) co_return;
  p->CoverSystem->SetNextPoint();
  p->StateSystem->SwitchState(CharacterStateType::MoveToCover);
  p->PlayerInput->UnlockInputs();
}

}  // namespace game

/*
 * Adds an enemy's own feedback and removal to the shared hit and death handling. Both overrides
 * run the base version first, so the common reaction has begun before the overhead view, HUD and
 * waves are touched. View handles are tested before use, since a view may be gone while the enemy
 * still takes damage.
 */
#include "game/characters/stats/enemy_stats_system.h"

#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "game/characters/character_model.h"
#include "game/characters/enemy_model.h"
#include "game/characters/stats/i_enemies_wave_feature.h"
#include "game/data/configs/characters/all_characters_config.h"
#include "game/services/sound_factory.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/overhead/character_damage_view_model.h"
#include "game/ui/overhead/character_view_model.h"
#include "game/ui/overhead/screen_marker.h"

namespace game {

namespace {

constexpr float kKilledSoundLifetime = 1;
constexpr float kOverheadLifetime = 3;
constexpr float kBodyLifetime = 6;

}  // namespace

// This hides the base Inject, which is not virtual, so the base's pointers are set only through
// the explicit call.
void EnemyStatsSystem::Inject(engine::di::Resolver& resolver) {
  CharacterStatsSystem::Inject(resolver);
  _characterDamageViewModel = &resolver.Resolve<CharacterDamageViewModel>();
  _hudWindowViewModel = &resolver.Resolve<HudWindowViewModel>();
  _enemiesWaveFeature = &resolver.Resolve<IEnemiesWaveFeature>();
  _enemyModel = &resolver.Resolve<EnemyModel>();
}

// A killing shot goes to Kill instead, so it shows neither the number nor the crosshair mark.
void EnemyStatsSystem::Hit(const std::shared_ptr<DamageData>& damageData) {
  CharacterStatsSystem::Hit(damageData);
  if (CharacterDamageViewModel* number = _characterDamageViewModel.Get()) {
    number->Damage.SetValue(damageData->Damage);
    number->BodyPartType.SetValue(damageData->BodyPartType);
  }
  if (HudWindowViewModel* hud = _hudWindowViewModel.Get())
    if (CrosshairViewModel* crosshair = hud->CrosshairViewModel.Get()) crosshair->HittedCommand.Execute();
}

void EnemyStatsSystem::Kill(const std::shared_ptr<DamageData>& damageData) {
  // Must be tested before the base call, which sets the flag. The base's own test ends just the
  // base's part; without this one, each shot at a dead enemy would advance the waves again.
  if (IsKilled()) return;
  CharacterStatsSystem::Kill(damageData);
  const engine::Ref<CharacterViewModel>& overhead = _enemyModel->CharacterViewModel();
  if (overhead) overhead->transform().SetParent(nullptr, true);  // stays where it is while the body falls
  if (ScreenMarker* marker = _enemyModel->ScreenMarker().Get()) marker->object().SetActive(false);
  _enemiesWaveFeature->SetNextWave();
  // Handles from here on: the wave service may have ended the level within SetNextWave.
  if (damageData->BodyPartType == BodyPartType::Head) {
    if (const std::string* sound = _allCharactersConfig->GetRandomKilledSound())
      _soundFactory->CreateSFX(*sound, damageData->NormalPoint, kKilledSoundLifetime);
    if (overhead) overhead->PlayHeadShotAnimCommand.Execute();
  }
  // Once detached, the view no longer goes with the body and needs its own removal.
  if (overhead) engine::Destroy(overhead->object(), kOverheadLifetime);
  if (engine::Transform* root = _characterModel->Transform().Get())
    engine::Destroy(root->object(), kBodyLifetime);
}

}  // namespace game

#pragma once
#include "game/characters/stats/character_stats_system.h"

namespace game {

class CharacterDamageViewModel;
class HudWindowViewModel;
class IEnemiesWaveFeature;
class EnemyModel;

// An enemy's: a hit also shows the damage number and the crosshair's hit mark; a death detaches the
// overhead view, hides the screen marker, advances the waves, marks a head shot, and removes the view
// after 3 s and the body after 6 s.
class EnemyStatsSystem final : public CharacterStatsSystem {
 public:
  void Inject(engine::di::Resolver& resolver);

 protected:
  void Hit(const std::shared_ptr<DamageData>& damageData) override;
  void Kill(const std::shared_ptr<DamageData>& damageData) override;

 private:
  engine::Ref<CharacterDamageViewModel> _characterDamageViewModel;
  engine::Ref<HudWindowViewModel> _hudWindowViewModel;
  IEnemiesWaveFeature* _enemiesWaveFeature = nullptr;
  EnemyModel* _enemyModel = nullptr;
};

}  // namespace game

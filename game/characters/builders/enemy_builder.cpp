/*
 * Adds to the shared character scope what an enemy needs: its model, damage view model, weapons,
 * stats and entry point. The base Configure calls back into CharacterConfig here, which looks up
 * the enemy kind in the parent scope's AllEnemiesConfig. A missing view model or an unknown kind
 * ends the build with an exception naming the template.
 */
#include "game/characters/builders/enemy_builder.h"

#include <stdexcept>

#include "engine/di/builder.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/characters/character_model.h"
#include "game/characters/enemy_entry_point.h"
#include "game/characters/enemy_model.h"
#include "game/characters/stats/enemy_stats_system.h"
#include "game/characters/weapons/enemy_weapon_system.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/ui/overhead/character_damage_view_model.h"
#include "game/ui/overhead/character_view_model.h"
#include "game/ui/overhead/screen_marker.h"

namespace game {

EnemyBuilder::EnemyBuilder() = default;
EnemyBuilder::~EnemyBuilder() = default;

EnemyBuilder& EnemyBuilder::SetStartWeaponName(WeaponName startWeaponName) {
  _startWeaponName = startWeaponName;
  return *this;
}

ICharacterConfig& EnemyBuilder::CharacterConfig() {
  EnemyConfig* config = ParentContainer().Resolve<AllEnemiesConfig>().GetEnemyConfig(_characterConfig);
  // The lookup gives null for a kind it has no entry for; throwing here keeps that null from being
  // dereferenced below.
  if (!config)
    throw std::runtime_error(DisplayName() + ": field '_characterConfig': no configuration of enemy kind '" +
                             std::string(EnumName(_characterConfig)) + "'");
  return *config;
}

void EnemyBuilder::Configure(engine::di::Builder& builder) {
  using engine::di::Lifetime;
  // Checked ahead of the base's own fields, so a template lacking both this and an animator
  // reports this one.
  if (!_characterDamageViewModel)
    throw std::runtime_error(DisplayName() + ": field '_characterDamageViewModel' is not set");
  if (!_characterViewModel)
    throw std::runtime_error(DisplayName() + ": field '_characterViewModel' is not set");
  CharacterBuilder::Configure(builder);
  // Takes the weapon name as it stands now, so SetStartWeaponName must be called before the build;
  // without it the enemy gets Colt.
  _enemyModel = std::make_unique<EnemyModel>(_startWeaponName, _characterViewModel, _screenMarker);
  builder.RegisterInstance(*_enemyModel);
  builder.RegisterInstance(*_characterDamageViewModel);
  builder.Register<EnemyWeaponSystem>(Lifetime::Scoped).As<ICharacterWeaponsSystem>();
  builder.Register<EnemyStatsSystem>(Lifetime::Scoped).As<ICharacterStatsSystem>();
  builder.RegisterEntryPoint<EnemyEntryPoint>(Lifetime::Singleton);
}

void EnemyBuilder::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<EnemyBuilder>("EnemyBuilder", [](EnemyBuilder& b, const engine::io::Reader& r) {
    ReadFields(b, r);
    r.Need("_characterConfig", b._characterConfig);
    r.Need("_characterDamageViewModel", b._characterDamageViewModel);
    // Optional and not checked in Configure: an enemy without a marker still builds, and its model
    // receives the empty reference.
    r.Get("_screenMarker", b._screenMarker);
    r.Need("_characterViewModel", b._characterViewModel);
  });
}

}  // namespace game

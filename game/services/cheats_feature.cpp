/*
 * Maps four developer keys to adding cash, adding gold, moving the player on and killing it.
 * Update polls the keyboard each frame while developer options are enabled and calls the matching
 * action. Each action checks the service or player it needs and does nothing when that is absent.
 */
#include "game/services/cheats_feature.h"

#include <memory>

#include "engine/core/developer_options.h"
#include "engine/di/resolver.h"
#include "engine/input/input_system.h"
#include "engine/io/component_registry.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/data/damage_data.h"
#include "game/flow/player_factory.h"
#include "game/flow/player_feature.h"
#include "game/services/money_feature.h"

namespace game {

namespace {

// Starting at 0 gives a defined result even if the lookup leaves the key unwritten.
engine::input::Key KeyNamed(const char* name) {
  engine::input::Key key = 0;
  engine::input::KeyFromName(name, key);
  return key;
}

}  // namespace

void CheatsFeature::Inject(engine::di::Resolver& resolver) {
  _moneyFeature = &resolver.Resolve<MoneyFeature>();
  _playerFactory = &resolver.Resolve<PlayerFactory>();
  _playerFeature = &resolver.Resolve<PlayerFeature>();
  _input = &resolver.Resolve<engine::input::InputSystem>();
  _developerOptions = &resolver.Resolve<engine::DeveloperOptions>();
}

void CheatsFeature::Update() {
  if (!_developerOptions || !_developerOptions->enabled || !_input) return;
  // Function statics: the names are looked up once, on the first frame that gets past the check
  // above, and not again.
  static const engine::input::Key kCash = KeyNamed(kCashKey), kGold = KeyNamed(kGoldKey),
                                  kMove = KeyNamed(kMoveKey), kKill = KeyNamed(kKillKey);
  const engine::input::Keyboard& keys = _input->keyboard();
  // The tests are independent, so several keys pressed in the same frame all take effect.
  if (keys.pressedThisFrame(kCash)) IncreaseMoney(MoneyType::Cash, kCashPerKey);
  if (keys.pressedThisFrame(kGold)) IncreaseMoney(MoneyType::Gold, kGoldPerKey);
  if (keys.pressedThisFrame(kMove)) PlayerMoveToNextPoint();
  if (keys.pressedThisFrame(kKill)) KillPlayer();
}

void CheatsFeature::IncreaseMoney(MoneyType type, int amount) {
  if (_moneyFeature) _moneyFeature->IncreaseMoney(type, amount);
}

PlayerCharacterFacade* CheatsFeature::LevelPlayer() const {
  return _playerFactory ? _playerFactory->PlayerCharacterFacade.Get() : nullptr;
}

void CheatsFeature::PlayerMoveToNextPoint() {
  PlayerCharacterFacade* player = LevelPlayer();
  if (!player || !_playerFeature) return;
  // TryMoveToNextPoint does not check for the end of the route itself, so the last point is ruled
  // out here. Its wave conditions still apply: on wave 0, for example, the key moves nobody.
  if (player->CoverSystem && player->CoverSystem->IsLastPoint()) return;
  _playerFeature->TryMoveToNextPoint();
}

void CheatsFeature::KillPlayer() {
  PlayerCharacterFacade* player = LevelPlayer();
  if (!player || !player->StatsSystem) return;
  // The kill is a hit of kKillDamage sent through the stats system, not a destroy, so the player
  // goes through the same damage call as any hit sent there.
  auto hit = std::make_shared<DamageData>();
  hit->Damage = kKillDamage;
  player->StatsSystem->TakeDamage(hit);
}

void CheatsFeature::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CheatsFeature>("CheatsFeature");
}

}  // namespace game

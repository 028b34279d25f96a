/*
 * Filters and scales a hit on one collider before the character's stats see it. Dead characters,
 * empty data and the character's own shots are dropped before anything is changed.
 */
#include "game/characters/body/character_body_part.h"

#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/characters/character_model.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/data/configs/characters/all_characters_config.h"

namespace game {

void CharacterBodyPart::Inject(engine::di::Resolver& resolver) {
  _statsSystem = &resolver.Resolve<ICharacterStatsSystem>();
  _allCharactersConfig = &resolver.Resolve<AllCharactersConfig>();
  _characterModel = &resolver.Resolve<CharacterModel>();
}

void CharacterBodyPart::TakeDamage(const std::shared_ptr<DamageData>& damageData) {
  // Not built (a template outside any scope): nothing to hurt.
  if (!_statsSystem || !damageData || _statsSystem->IsKilled()) return;
  const engine::Transform* root = _characterModel->Transform().Get();
  // Owner is compared with the root object, so a shot is recognised as the character's own on
  // whichever part it lands.
  if (root && damageData->Owner.Get() == &root->object()) return;
  // Scaled in place: with a factor of 2, damage 10 reaches the stats as 20.
  damageData->Damage *= _allCharactersConfig->GetBodyDamageScale(_partType);
  damageData->BodyPartType = _partType;
  _statsSystem->TakeDamage(damageData);
}

void CharacterBodyPart::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CharacterBodyPart>(
      "CharacterBodyPart",
      [](CharacterBodyPart& p, const engine::io::Reader& r) { r.Need("_partType", p._partType); });
}

}  // namespace game

#pragma once
// A player character built as the player factory builds one: the authored template in the level, the
// builder's setters, the build under the root scope. Its graph stays stopped, as the menu's preview
// player's does; a test that plays starts it.
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/di/lifetime_scope.h"
#include "engine/io/scene_loader.h"
#include "game/characters/builders/player_character_builder.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/configs/weapon_config.h"
#include "game/flow/level.h"
#include "game/flow/player_spawner.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/weapons/weapon_facade.h"

namespace test {

// At `at` (the level's preview spawn point, or its player spawner), on the player spawner's cover route.
inline game::PlayerCharacterFacade& BuildPlayer(engine::SceneManager& scenes, engine::di::LifetimeScope& root,
                                                game::Level& level, const engine::Transform& at,
                                                game::HudWindowViewModel& hud) {
  engine::Object* made =
      scenes.loader().Instantiate("templates/characters/Player.json", level.object().scene()).root;
  auto* builder = made ? made->GetComponent<game::PlayerCharacterBuilder>() : nullptr;
  if (!builder || !level.PlayerSpawner) throw std::runtime_error("no player template or spawner");
  builder->parent = &root;
  builder->SetCharacterHpBarModel(hud.CharacterHpBarViewModel);
  builder->SetIsMobileInput(true);
  builder->SetPosRotParent(at.position(), at.rotation(), level.AllCharactersContainer.Get());
  builder->SetCoverPoints(level.PlayerSpawner->CoverPoints);
  builder->Build();
  return *made->GetComponent<game::PlayerCharacterFacade>();
}

// The weapon in the character's hand, or null.
inline const game::WeaponConfig* WeaponInHand(const game::CharacterFacade& character) {
  const game::WeaponFacade* weapon =
      character.WeaponsSystem ? character.WeaponsSystem->SelectedSpawnedWeaponFacade() : nullptr;
  return weapon ? weapon->Config : nullptr;
}

}  // namespace test

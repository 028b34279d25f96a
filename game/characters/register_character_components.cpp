/*
 * Hands one registry to the Register function of each builder, facade, anims handler and body
 * part; names and JSON shapes stay with those functions, so a further character component needs
 * its own call here.
 */
#include "game/characters/register_character_components.h"

#include "game/characters/anim/character_anims_handler.h"
#include "game/characters/body/character_body_part.h"
#include "game/characters/builders/enemy_builder.h"
#include "game/characters/builders/player_character_builder.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/player_character_facade.h"

namespace game {

void RegisterCharacterComponents(engine::io::ComponentRegistry& registry) {
  PlayerCharacterBuilder::Register(registry);
  EnemyBuilder::Register(registry);
  PlayerCharacterFacade::Register(registry);
  EnemyFacade::Register(registry);
  CharacterAnimsHandler::Register(registry);
  CharacterBodyPart::Register(registry);
}

}  // namespace game

/*
 * Adds an enemy's type and builder template to the stats that the base class holds; ReadConfig
 * fills all three from one JSON object.
 */
#pragma once
#include <string>

#include "engine/io/reader.h"
#include "game/data/configs/characters/character_config.h"
#include "game/data/types/enemy_type.h"

namespace game {

class ConfigLoader;

class EnemyConfig : public CharacterConfig {
 public:
  EnemyType Type = EnemyType::Gangster_1;
  std::string TemplateBuilder;  // object template of an EnemyBuilder
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, EnemyConfig& out);

}  // namespace game

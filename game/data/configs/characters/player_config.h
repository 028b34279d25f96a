#pragma once
#include <string>

#include "engine/io/reader.h"
#include "game/data/configs/characters/character_config.h"

namespace game {

class ConfigLoader;

class PlayerConfig : public CharacterConfig {
 public:
  // Object template of a PlayerCharacterBuilder: the playing player and the menu's preview.
  std::string PlayerCharacterTemplate;
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, PlayerConfig& out);

}  // namespace game

/*
 * Reads the cover route of a spawner from its scene data.
 */
#include "game/flow/character_spawner.h"

#include "game/ui/ref_list.h"

namespace game {

// Pure virtual in the class, yet derived destructors still call it, so it needs a body.
CharacterSpawner::~CharacterSpawner() = default;

void CharacterSpawner::ReadFields(CharacterSpawner& spawner, const engine::io::Reader& r) {
  ReadRefList(r, "CoverPoints", spawner.CoverPoints);
}

}  // namespace game

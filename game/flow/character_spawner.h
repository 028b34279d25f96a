#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/io/reader.h"
#include "game/flow/cover_point.h"

namespace game {

// Where a character of the level is created: the transform's position and rotation are the spawn pose,
// and the cover route is handed to the character, in order.
class CharacterSpawner : public engine::Component {
 public:
  ~CharacterSpawner() override = 0;

  std::vector<engine::Ref<CoverPoint>> CoverPoints;

 protected:
  // "CoverPoints": ["Cover/P1", "Cover/P2"]
  static void ReadFields(CharacterSpawner& spawner, const engine::io::Reader& r);
};

}  // namespace game

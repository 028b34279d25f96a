#pragma once
#include "game/characters/character_facade.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

struct AllEnemiesConfig;

// An enemy's facade; its AI tasks also read the enemies' shared settings through it.
class EnemyFacade final : public CharacterFacade {
 public:
  void Inject(engine::di::Resolver& resolver) override;

  // Of the root scope.
  game::AllEnemiesConfig* AllEnemiesConfig = nullptr;

  // "EnemyFacade": {}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game

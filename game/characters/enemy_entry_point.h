#pragma once
#include "engine/core/ref.h"
#include "engine/di/entry_points.h"

namespace engine::di {
class Resolver;
}

namespace game {

class CharacterDamageViewModel;
class CharacterModel;
class EnemyModel;

// An enemy's own entry point, after every character's: its damage number and overhead view come up, then
// its AI graph starts (its first tick is the graph runtime's next pass).
class EnemyEntryPoint final : public engine::di::IInitializable {
 public:
  void Inject(engine::di::Resolver& resolver);

  void Initialize() override;

 private:
  engine::Ref<CharacterDamageViewModel> _characterDamageView;
  CharacterModel* _characterModel = nullptr;
  EnemyModel* _enemyModel = nullptr;
};

}  // namespace game

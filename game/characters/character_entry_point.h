#pragma once
#include "engine/core/ref.h"
#include "engine/di/entry_points.h"

namespace engine::di {
class Resolver;
}

namespace game {

class CharacterAnimsHandler;
class ICharacterCoverSystem;
class ICharacterStatsSystem;
class ICharacterWeaponsSystem;
class ICharacterMovementSystem;
class CharacterFacade;
class CharacterHpBarViewModel;

// Every character's entry point: brings its systems up in a fixed order (stats, movement, cover, weapons,
// then the health bar and the anims handler) and ticks the weapon's fire rate once a frame.
class CharacterEntryPoint final : public engine::di::IInitializable, public engine::di::ITickable {
 public:
  void Inject(engine::di::Resolver& resolver);

  void Initialize() override;
  void Tick() override;

 private:
  engine::Ref<CharacterAnimsHandler> _characterAnimsHandler;
  ICharacterCoverSystem* _coverSystem = nullptr;
  ICharacterStatsSystem* _statsSystem = nullptr;
  ICharacterWeaponsSystem* _weaponsSystem = nullptr;
  ICharacterMovementSystem* _movementSystem = nullptr;
  engine::Ref<CharacterFacade> _characterFacade;
  engine::Ref<CharacterHpBarViewModel> _characterHpBarViewModel;
};

}  // namespace game

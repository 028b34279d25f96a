#pragma once
#include "game/characters/cover/i_character_cover_system.h"

namespace engine::di {
class Resolver;
}

namespace game {

class CharacterAnimSystem;
class ICharacterStatsSystem;
class CharacterModel;

// Every character's cover system but the player's.
class CharacterCoverSystem : public ICharacterCoverSystem {
 public:
  void Inject(engine::di::Resolver& resolver);

  // The route's first point; an empty route is an error and leaves no point.
  void Init() override;
  engine::Ref<CoverPoint> CurrentCoverPoint() const override { return _currentCoverPoint; }
  void SetCurrentCoverPoint(engine::Ref<CoverPoint> point) override { _currentCoverPoint = std::move(point); }
  int CurrentPointId() const override { return _currentPointId; }
  void SetCurrentPointId(int id) override { _currentPointId = id; }

  void GoToCover() override;
  void GoToAim(bool isAim) override;
  bool IsLastPoint() const override;
  void SetNextPoint() override;

 protected:
  CharacterAnimSystem* _animSystem = nullptr;
  ICharacterStatsSystem* _characterStats = nullptr;
  CharacterModel* _model = nullptr;

 private:
  engine::Ref<CoverPoint> _currentCoverPoint;
  int _currentPointId = 0;
};

}  // namespace game

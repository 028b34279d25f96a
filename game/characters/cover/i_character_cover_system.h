#pragma once
#include "engine/core/ref.h"
#include "game/ui/initable.h"

namespace game {

class CoverPoint;

// A character's cover route and the point it uses now. Only what the player's camera system reads is
// here so far; the moves (GoToCover, GoToAim, SetNextPoint, ...) come with the characters.
class ICharacterCoverSystem : public IInitable {
 public:
  virtual engine::Ref<CoverPoint> CurrentCoverPoint() const = 0;
  virtual void SetCurrentCoverPoint(engine::Ref<CoverPoint> point) = 0;
};

}  // namespace game

#pragma once
#include "engine/core/ref.h"
#include "game/ui/initable.h"

namespace game {

class CoverPoint;

// A character's cover route: the point it uses now, turning into that point's cover pose, stepping out
// sideways to aim and back, and moving on along the route. Init takes point 0.
class ICharacterCoverSystem : public IInitable {
 public:
  // Null before Init, or once the level that holds the point has gone.
  virtual engine::Ref<CoverPoint> CurrentCoverPoint() const = 0;
  virtual void SetCurrentCoverPoint(engine::Ref<CoverPoint> point) = 0;
  // Index of the current point in the route.
  virtual int CurrentPointId() const = 0;
  virtual void SetCurrentPointId(int id) = 0;

  // Turns the body into the current point's facing (0.3 s) and sets the cover pose and side.
  virtual void GoToCover() = 0;
  // Steps out along the point's right axis to aim (true) or back onto the point (false), over the
  // character's MoveOutFromCoverDuration.
  virtual void GoToAim(bool isAim) = 0;
  // The current point is the route's last.
  virtual bool IsLastPoint() const = 0;
  // The next point of the route becomes the current one; at the last point it stays (with a warning).
  virtual void SetNextPoint() = 0;
};

}  // namespace game

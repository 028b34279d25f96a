#pragma once
#include "engine/core/component.h"
#include "game/data/types/cover_direction.h"
#include "game/data/types/cover_pose.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// A place in a level where a character takes cover. The transform is part of the point: the position is
// where the character stands, the rotation its facing in cover, the right axis the one it steps out along.
// Characters only read it.
class CoverPoint : public engine::Component {
 public:
  CoverPose Pose = CoverPose::Sit;
  CoverDirection Direction = CoverDirection::Left;
  float MoveOutFromCoverDistance = 1;  // world units along the right axis

  // "CoverPoint": {"Pose": "Sit" | "Stay", "Direction": "Left" | "Right", "MoveOutFromCoverDistance": 1}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game

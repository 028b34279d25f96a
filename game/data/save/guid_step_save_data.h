#pragma once
#include "game/data/types/guid_name.h"

namespace game {

// Progress of one tutorial guide.
struct GuidStepSaveData {
  static constexpr bool kSerializable = true;
  GuidName Name = GuidName::UpgradeWeapon;
  int StepId = 0;  // the step to play next
  bool IsDone = false;
};

}  // namespace game

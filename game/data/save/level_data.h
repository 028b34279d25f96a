#pragma once
#include "engine/rx/reactive_property.h"

namespace game {

struct LevelData {
  static constexpr bool kSerializable = true;
  engine::rx::ReactiveProperty<int> Id{0};  // 0-based level index
};

}  // namespace game

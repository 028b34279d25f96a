/*
 * Holds one currency balance as an observable amount; a new record is Cash with 0.
 */
#pragma once
#include "engine/rx/reactive_property.h"
#include "game/data/types/money_type.h"

namespace game {

struct MoneySaveData {
  static constexpr bool kSerializable = true;
  MoneyType Type = MoneyType::Cash;
  engine::rx::ReactiveProperty<int> Value{0};
};

}  // namespace game

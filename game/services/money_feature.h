#pragma once
#include "engine/core/ref.h"
#include "game/data/types/money_type.h"

namespace engine::di {
class Resolver;
}

namespace game {

class SaveFeature;

// Raises, lowers and tests the balances of the save record. Nothing is saved here: the next save point
// stores the change. Sums saturate at the ends of the int range, so a large reward cannot wrap a balance
// negative. A missing money entry is logged as an error and changes nothing.
class MoneyFeature {
 public:
  void Inject(engine::di::Resolver& resolver);

  void IncreaseMoney(MoneyType type, int value);
  // Never below 0.
  void DecreaseMoney(MoneyType type, int value);
  bool HaveMoney(MoneyType type, int value);
  bool HaveSomeMoney(MoneyType type);

 private:
  engine::Ref<SaveFeature> _saveFeature;
};

}  // namespace game

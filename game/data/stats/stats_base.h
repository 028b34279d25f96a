#pragma once
#include <concepts>
#include <vector>

#include "game/data/stats/stat_base.h"

namespace game {

// A small list of stats looked up by type (the first of a type wins). The list is filled when it is read
// or copied and not grown afterwards: a stat's observable value lives in the list, so growing it would
// move the values away from their subscribers.
template <class E, class S>
requires std::derived_from<S, StatBase<E>>
class StatsBase {
 public:
  static constexpr bool kSerializable = true;

  virtual ~StatsBase() = default;

  std::vector<S> Stats;

  // Null when the list has no stat of this type; callers check.
  S* GetStat(E statType) {
    for (S& stat : Stats)
      if (stat.Type == statType) return &stat;
    return nullptr;
  }
  const S* GetStat(E statType) const {
    for (const S& stat : Stats)
      if (stat.Type == statType) return &stat;
    return nullptr;
  }

  // 0 for a missing stat.
  virtual float GetStatValue(E statType) const {
    const S* stat = GetStat(statType);
    return stat ? stat->Value.Value() : 0.0f;
  }
  // The setters change nothing for a missing stat; subscribers hear only of real changes.
  void SetStatValue(E statType, float value) {
    if (S* stat = GetStat(statType)) stat->Value.SetValue(value);
  }
  virtual void IncreaseStatValue(E statType, float value) {
    if (S* stat = GetStat(statType)) stat->Value.SetValue(stat->Value.Value() + value);
  }
  // No lower bound.
  virtual void DecreaseStatValue(E statType, float value) {
    if (S* stat = GetStat(statType)) stat->Value.SetValue(stat->Value.Value() - value);
  }

 protected:
  StatsBase() = default;
  StatsBase(const StatsBase&) = default;
  StatsBase(StatsBase&&) = default;
  StatsBase& operator=(const StatsBase&) = default;
  StatsBase& operator=(StatsBase&&) = default;
};

}  // namespace game

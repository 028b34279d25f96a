/*
 * Reads stats from config data for the concrete stat types, refusing missing and unknown keys.
 */
#pragma once
#include "engine/io/reader.h"
#include "game/data/stats/stat_base.h"

namespace game::detail {

template <class E>
void ReadStat(const engine::io::Reader& r, StatBase<E>& out) {
  r.Need("Type", out.Type);
  float value = 0;
  r.Need("Value", value);
  out.Value.SetValue(value);
  // Has to come last, after both keys have been asked for.
  r.FailOnUnreadKeys();
}

template <class List>
void ReadStatList(const engine::io::Reader& r, List& out) {
  if (!r.IsArray()) r.Fail("expected an array of stats");
  out.Stats.clear();
  // Sized once up front; entries are then filled in place and never moved.
  out.Stats.resize(r.size());
  for (size_t i = 0; i < r.size(); ++i) ReadStat(r.At(i), out.Stats[i]);
}

}  // namespace game::detail

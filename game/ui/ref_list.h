#pragma once
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/io/reader.h"

namespace game {

// Reads an authored list of references ("_moneyViewModelList": ["A/B", "A/C"]). References resolve once
// the whole file exists and write through their address, so the list is sized first and never moves.
template <class T>
void ReadRefList(const engine::io::Reader& r, std::string_view key, std::vector<engine::Ref<T>>& out) {
  if (!r.Has(key)) return;
  const engine::io::Reader list = r.Child(key);
  if (!list.IsArray()) list.Fail("expected an array of object paths");
  out.assign(list.size(), engine::Ref<T>());
  for (size_t i = 0; i < list.size(); ++i) engine::io::Read(list.At(i), out[i]);
}

}  // namespace game

/*
 * Maps layer names to indices 0 to 31 and to bit masks, with empty names standing for unnamed
 * layers.
 */
#include "engine/core/layers.h"

#include <stdexcept>

namespace engine {

Layers::Layers() { names_[0] = "Default"; }

void Layers::SetNames(const std::vector<std::string>& names) {
  if (names.size() > kCount) throw std::invalid_argument("more than 32 layer names");
  // Filled aside and moved in last, so a throw leaves the current table unchanged.
  std::array<std::string, kCount> next;
  for (size_t i = 0; i < names.size(); ++i) {
    // Skipped before the duplicate check, so several layers may stay unnamed.
    if (names[i].empty()) continue;
    for (size_t j = 0; j < i; ++j)
      if (names[j] == names[i]) throw std::invalid_argument("layer name '" + names[i] + "' is used twice");
    next[i] = names[i];
  }
  names_ = std::move(next);
}

int Layers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) const {
  static const std::string kNone;
  return layer >= 0 && layer < kCount ? names_[layer] : kNone;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return mask;
}

}  // namespace engine

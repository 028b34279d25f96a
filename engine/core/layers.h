#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The fixed table of up to 32 layer names, loaded from assets.
class Layers {
 public:
  static constexpr int kCount = 32;
  Layers();
  // Names in layer order; throws std::invalid_argument for more than 32 names or a duplicate.
  void SetNames(const std::vector<std::string>& names);
  // -1 for an unknown name.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const;
  // Bit mask of the named layers; unknown names add nothing.
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine

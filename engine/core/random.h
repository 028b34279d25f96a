#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine-global random ranges. Seedable so tests can replay a sequence.
class Random {
 public:
  explicit Random(uint32_t seed = std::random_device{}()) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }
  // Maximum excluded; returns `min` when max <= min.
  int Range(int min, int max);
  // Both ends included.
  float Range(float min, float max);
  std::mt19937& generator() { return gen_; }

 private:
  std::mt19937 gen_;
};

}  // namespace engine

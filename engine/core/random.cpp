#include "engine/core/random.h"

namespace engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(gen_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // uniform_real_distribution excludes its upper end; nextafter makes `max` reachable.
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(gen_);
}

}  // namespace engine

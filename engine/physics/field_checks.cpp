/*
 * Reads optional physics fields from JSON and checks them before they reach a component. Each
 * reader returns early when its key is absent, so the caller's default stays, and writes its
 * output only after the check. ReadLayerMask differs: it takes the array itself and returns the
 * mask.
 */
#include "engine/physics/field_checks.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/frame_context.h"

namespace engine::physics {

void ReadPositive(const io::Reader& r, std::string_view key, float& out) {
  if (!r.Has(key)) return;
  const io::Reader field = r.Child(key);
  const float v = field.As<float>();
  // The finite test is needed beside the sign test, since infinity is above 0 and NaN compares
  // false with everything.
  if (!std::isfinite(v) || v <= 0) field.Fail("must be a finite number above 0");
  out = v;
}

void ReadPositive(const io::Reader& r, std::string_view key, glm::vec3& out) {
  if (!r.Has(key)) return;
  const io::Reader field = r.Child(key);
  const glm::vec3 v = field.As<glm::vec3>();
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(v[i]) || v[i] <= 0) field.At(i).Fail("must be a finite number above 0");
  out = v;
}

void ReadInRange(const io::Reader& r, std::string_view key, float lo, float hi, float& out) {
  if (!r.Has(key)) return;
  const io::Reader field = r.Child(key);
  const float v = field.As<float>();
  // Negated as a whole so that NaN, which fails both comparisons, is rejected too.
  if (!(v >= lo && v <= hi)) field.Fail(fmt::format("must be a number within {}..{}", lo, hi));
  out = v;
}

void ReadFinite(const io::Reader& r, std::string_view key, glm::vec3& out) {
  if (!r.Has(key)) return;
  const io::Reader field = r.Child(key);
  const glm::vec3 v = field.As<glm::vec3>();
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(v[i])) field.At(i).Fail("must be a finite number");
  out = v;
}

// An empty array gives 0, a mask with no layers. Layers 0 and 3 give 1 | 8 = 9, and a repeated
// name changes nothing.
uint32_t ReadLayerMask(const io::Reader& r) {
  if (!r.IsArray()) r.Fail("expected an array of layer names");
  const Layers& layers = Frame().layers;
  uint32_t mask = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    const io::Reader item = r.At(i);
    const std::string name = item.As<std::string>();
    const int layer = layers.NameToLayer(name);
    if (layer < 0) item.Fail("unknown layer '" + name + "'");
    mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine::physics

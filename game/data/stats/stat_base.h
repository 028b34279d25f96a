#pragma once
#include "engine/rx/reactive_property.h"

namespace game {

// One stat: its type and an observable value. Copies carry the value only, never the subscribers.
template <class E>
struct StatBase {
  static constexpr bool kSerializable = true;

  E Type{};
  engine::rx::ReactiveProperty<float> Value{0.0f};

 protected:
  StatBase() = default;
  StatBase(E type, float value) : Type(type), Value(value) {}
};

}  // namespace game

#pragma once
#include <cstdint>
#include <string_view>

namespace engine::tween {

// Easing curves (tweeny's). In* starts slow, Out* ends slow; Back overshoots, Elastic and Bounce oscillate.
enum class Ease : uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease of every tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for the time fraction `t`: 0 at 0 and 1 at 1 exactly; `t` outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

// "Linear", "InQuad", "OutBack", ... as in the enum; false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine::tween

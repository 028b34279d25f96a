#pragma once
#include <string_view>

namespace engine::anim {

// A component that takes animation events: the animator calls it on every component of its own object
// that is one. True when it knows the handler `function`; an event no component knows is a warning.
class AnimationEventReceiver {
 public:
  virtual bool OnAnimationEvent(std::string_view function) = 0;

 protected:
  ~AnimationEventReceiver() = default;
};

}  // namespace engine::anim

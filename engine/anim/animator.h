#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::rig {
class Ragdoll;
}

namespace engine::anim {

class Animation;

// Plays a controller's states on the bones under its object (found by name). In the Animation phase,
// after LateUpdate: the first transition whose conditions hold fires (consuming its triggers) and the
// new state starts from its beginning, blending over the transition's duration from the pose shown then;
// the state's clip advances, its events between the last time and this one are queued, and the pose is
// written to the bones. Events then call their handler on this object's AnimationEventReceivers. A state
// left before an event's time never fires it; a looping clip fires each event once a pass.
//
// Parameters are set by name; a name the controller lacks (or of another type) is a warning, never a
// crash, and changes nothing. While a ragdoll on its object or above is dead, it leaves the bones (and its
// own time) alone: the ragdoll's physics pose them then.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;  // times every state's own speed

  ~Animator() override;

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  // Stays set until a transition that tests it fires.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // The state playing (the target of a blend under way); empty before the first pass.
  std::string_view currentState() const;
  float stateTime() const { return time_; }  // seconds into the state
  float normalizedTime() const;  // state time over clip length: 1.5 is halfway through a second pass
  bool isInTransition() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }

  // "Animator": {"controller": "anim/Character.json", "speed": 1}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animation;
  struct Bone {
    Ref<Transform> transform;  // null when the object has no bone of that name
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1, 0, 0, 0};
  };
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
  };
  struct Value {
    bool b = false;
    int i = 0;
    float f = 0;
  };

  void Bind();
  // One frame: transitions, time, pose; the handlers of the events that fell due go on `due`.
  void Advance(float dt, std::vector<const std::string*>& due);
  void Enter(int state, float blend);
  bool Holds(const Transition& t) const;
  void Sample();
  int Find(std::string_view name, ParameterType type) const;  // warns and gives -1 when absent
  Value ValueAt(int parameter) const;
  static Value DefaultOf(const Parameter& p);

  Animation* animation_ = nullptr;             // set while listed with it
  Ref<rig::Ragdoll> ragdoll_;                  // the body's ragdoll, if it has one
  const AnimatorController* bound_ = nullptr;  // the controller the bones and values were made for
  std::vector<Bone> bones_;
  std::vector<Pose> from_, pose_;  // the pose blended from, and the pose shown
  std::vector<Value> values_;
  int state_ = -1;
  float time_ = 0;
  float blendElapsed_ = 0, blendDuration_ = 0;
  mutable std::vector<std::string> warned_;  // names already warned about
};

}  // namespace engine::anim

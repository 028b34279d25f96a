#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine::io {
class Reader;
}

namespace engine::anim {

enum class ParameterType { Bool, Int, Float, Trigger };

struct Parameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0;  // a bool or trigger is set when non-zero
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
  int parameter = 0;  // index into the parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct Transition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state index, or any state but the target
  int to = 0;
  std::vector<Condition> conditions;  // all must hold
  float duration = 0;                 // seconds of blending into the target
  float exitTime = -1;                // when >= 0: only once the state's normalised time has reached it
};

struct State {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  std::vector<int> trackBones;  // for each track of the clip, its bone's index in the controller
};

// Parameters, states and the transitions between them, shared by every animator that uses it.
//   {"parameters": [{"name": "Run", "type": "Bool"}, {"name": "WeaponId", "type": "Int", "default": 0},
//                   {"name": "Reload", "type": "Trigger"}],
//    "states": [{"name": "Idle", "clip": "anim/clips/idle.json", "speed": 1}, ...],
//    "entry": "Idle",
//    "transitions": [{"from": "Idle" | "Any", "to": "Run", "duration": 0.15, "exitTime": 1,
//                     "conditions": [{"parameter": "Run", "mode": "If" | "IfNot" | "Greater" | "Less" |
//                                     "Equals" | "NotEqual", "threshold": 0}]}]}
// Transitions are tried in order, those from any state first; a trigger is consumed by the transition
// that fires on it.
struct AnimatorController {
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::vector<std::string> bones;  // every bone a state's clip moves
  int entry = 0;

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
};

// Reads a controller; `loadClip` gives the clip of a state's "clip" field (throwing io::LoadError at the
// field when it cannot). Throws io::LoadError naming the file and field.
std::shared_ptr<const AnimatorController> ReadController(
    const io::Reader& r,
    const std::function<std::shared_ptr<const AnimationClip>(const io::Reader& field)>& loadClip);

}  // namespace engine::anim

/*
 * Plays a controller's state machine on the bones below one object. Setters write parameter
 * values; Advance then takes at most one transition, moves the state's time, reports the events
 * passed and has Sample write the pose to the transforms. The data indexed by the controller
 * (values_, bones_, the poses) is built by Bind, and bound_ records which controller it was built
 * for. After `controller` is replaced, the next setter or Advance sees the difference and binds
 * again, which resets parameters and state.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/io/load_error.h"
#include "engine/rig/ragdoll.h"

namespace engine::anim {

namespace {

// Indexed by the numeric value of ParameterType, so the order has to follow that enum.
constexpr const char* kTypeNames[] = {"Bool", "Int", "Float", "Trigger"};

// Depth first, the starting object included; of several bones with one name the first found wins.
Transform* FindBone(Transform& at, std::string_view name) {
  if (at.object().name() == name) return &at;
  for (Transform* child : at.children())
    if (Transform* found = FindBone(*child, name)) return found;
  return nullptr;
}

// The events of `clip` whose time lies in [from, to) of the state's time, each pass of a looping clip
// once; an event at the very end of a clip that does not loop falls due when the end is reached.
template <class F>
void EachDue(const AnimationClip& clip, float from, float to, F&& f) {
  const float length = clip.length;
  for (const AnimationEvent& e : clip.events) {
    if (clip.loop) {
      // Starts at the first pass not before `from`: with length 0.8, an event at 0.2 and a step
      // from 0.7 to 1.1, ceil(0.625) = 1, so it fires at 1.0, and pass 2 at 1.8 is too late. The
      // clamp matters for an event at the very end of the clip: from 0 it gives -1, a pass that
      // would fire it at time 0.
      for (float pass = std::max(0.0f, std::ceil((from - e.time) / length)); pass * length + e.time < to;
           ++pass)
        f(e.function);
    } else if (e.time < length ? from <= e.time && e.time < to : from < length && to >= length) {
      f(e.function);
    }
  }
}

}  // namespace

Animator::~Animator() {
  if (animation_) animation_->Remove(*this);
}

void Animator::OnEnable() {
  animation_ = &Frame().Service<Animation>();
  animation_->Add(*this);
  ragdoll_ = object().GetComponentInParent<rig::Ragdoll>();
}

void Animator::OnDisable() {
  if (animation_) animation_->Remove(*this);
  animation_ = nullptr;
}

// A parameter of another type counts as missing. The warning comes once for each name, so a call
// made every frame does not flood the log.
int Animator::Find(std::string_view name, ParameterType type) const {
  if (controller) {
    const int i = controller->FindParameter(name);
    if (i >= 0 && controller->parameters[static_cast<size_t>(i)].type == type) return i;
  }
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    log::Warning("Animator on '{}': no {} parameter '{}'", object().name(),
                 kTypeNames[static_cast<int>(type)], name);
  }
  return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
  // Bound before the write: otherwise the Bind in the next Advance would put the default back over
  // this value. The other setters do the same.
  if (bound_ != controller.get()) Bind();
  if (const int i = Find(name, ParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (bound_ != controller.get()) Bind();
  if (const int i = Find(name, ParameterType::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (bound_ != controller.get()) Bind();
  if (const int i = Find(name, ParameterType::Float); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (bound_ != controller.get()) Bind();
  if (const int i = Find(name, ParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (bound_ != controller.get()) Bind();
  if (const int i = Find(name, ParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = false;
}

// The getters are const and do not bind, so until that happens they read the default Bind will
// fill in.
Animator::Value Animator::ValueAt(int i) const {
  if (bound_ == controller.get()) return values_[static_cast<size_t>(i)];
  return DefaultOf(controller->parameters[static_cast<size_t>(i)]);  // not bound yet
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Find(name, ParameterType::Bool);
  return i >= 0 && ValueAt(i).b;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Find(name, ParameterType::Int);
  return i >= 0 ? ValueAt(i).i : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Find(name, ParameterType::Float);
  return i >= 0 ? ValueAt(i).f : 0;
}

Animator::Value Animator::DefaultOf(const Parameter& p) {
  Value v{};
  if (p.type == ParameterType::Int)
    v.i = static_cast<int>(p.defaultValue);
  else if (p.type == ParameterType::Float)
    v.f = p.defaultValue;
  else
    v.b = p.defaultValue != 0;
  return v;
}

std::string_view Animator::currentState() const {
  if (!controller || bound_ != controller.get() || state_ < 0) return {};
  return controller->states[static_cast<size_t>(state_)].name;
}

// Not wrapped for loops: 2 seconds into a clip of 0.8 gives 2.5, so an exit time above 1 waits for
// a later pass.
float Animator::normalizedTime() const {
  if (!controller || bound_ != controller.get() || state_ < 0) return 0;
  return time_ / controller->states[static_cast<size_t>(state_)].clip->length;
}

void Animator::Bind() {
  bound_ = controller.get();
  bones_.clear();
  values_.clear();
  state_ = -1;
  time_ = blendElapsed_ = blendDuration_ = 0;
  if (!bound_) return;
  for (const Parameter& p : bound_->parameters) values_.push_back(DefaultOf(p));
  for (const std::string& name : bound_->bones) {
    // The slot is made before the lookup, so a missing bone keeps its place and the later indices
    // do not shift; its empty transform is skipped when the pose is written.
    Bone& bone = bones_.emplace_back();
    Transform* t = FindBone(transform(), name);
    if (!t) {
      log::Warning("Animator on '{}': no bone '{}' under it", object().name(), name);
      continue;
    }
    bone.transform = t;
    bone.restPosition = t->localPosition();
    bone.restRotation = t->localRotation();
  }
  from_.assign(bones_.size(), Pose{});
  pose_.assign(bones_.size(), Pose{});
}

bool Animator::Holds(const Transition& t) const {
  // A negative exit time means none. A transition with neither exit time nor conditions holds at
  // once.
  if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
  for (const Condition& c : t.conditions) {
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    const ParameterType type = bound_->parameters[static_cast<size_t>(c.parameter)].type;
    const float x = type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v.b;
        break;
      case ConditionMode::IfNot:
        ok = !v.b;
        break;
      case ConditionMode::Greater:
        ok = x > c.threshold;
        break;
      case ConditionMode::Less:
        ok = x < c.threshold;
        break;
      case ConditionMode::Equals:
        ok = x == c.threshold;
        break;
      case ConditionMode::NotEqual:
        ok = x != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Enter(int state, float blend) {
  if (blend > 0 && state_ >= 0) {
    from_ = pose_;  // blends from what is shown now, a blend under way included
    blendDuration_ = blend;
  } else {
    blendDuration_ = 0;
  }
  blendElapsed_ = 0;
  state_ = state;
  time_ = 0;
}

void Animator::Advance(float dt, std::vector<const std::string*>& due) {
  if (!controller) return;
  // A dead ragdoll stops here, before time moves or a pose is written, so the animator does not
  // overwrite its bones.
  if (const rig::Ragdoll* ragdoll = ragdoll_.Get(); ragdoll && ragdoll->dead()) return;
  if (bound_ != controller.get()) Bind();
  if (state_ < 0) Enter(bound_->entry, 0);
  for (const Transition& t : bound_->transitions) {
    // A transition from any state is passed over while its target is already playing; otherwise it
    // would restart that state in each frame its conditions hold.
    if (t.from == Transition::kAnyState ? t.to == state_ : t.from != state_) continue;
    if (!Holds(t)) continue;
    // Only the triggers of the transition taken are used up; other triggers stay set for later
    // frames.
    for (const Condition& c : t.conditions)
      if (bound_->parameters[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
        values_[static_cast<size_t>(c.parameter)].b = false;
    Enter(t.to, t.duration);
    break;
  }
  const State& state = bound_->states[static_cast<size_t>(state_)];
  const float from = time_;
  time_ += dt * speed * state.speed;
  // A state entered this frame starts from 0, so its events at time 0 are reported now. The
  // pointers lead into the clip, which the caller keeps alive through the controller.
  if (time_ > from) EachDue(*state.clip, from, time_, [&due](const std::string& f) { due.push_back(&f); });
  blendElapsed_ += dt;
  Sample();
}

void Animator::Sample() {
  const State& state = bound_->states[static_cast<size_t>(state_)];
  const AnimationClip& clip = *state.clip;
  const float at = clip.loop ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
  // Rest pose first: a bone this clip does not move would otherwise keep what the last state left
  // in it.
  for (size_t i = 0; i < bones_.size(); ++i) pose_[i] = {bones_[i].restPosition, bones_[i].restRotation};
  for (size_t k = 0; k < clip.tracks.size(); ++k) {
    const BoneTrack& track = clip.tracks[k];
    Pose& p = pose_[static_cast<size_t>(state.trackBones[k])];
    if (!track.rotations.empty()) p.rotation = SampleRotation(track.rotations, at);
    if (!track.positions.empty()) p.position = SamplePosition(track.positions, at);
  }
  if (isInTransition()) {
    // After 0.05 s of a 0.2 s blend w is 0.25. from_ stays as it was on entry while the target
    // state goes on playing.
    const float w = blendElapsed_ / blendDuration_;
    for (size_t i = 0; i < pose_.size(); ++i) {
      glm::quat to = pose_[i].rotation;
      if (glm::dot(from_[i].rotation, to) < 0) to = -to;
      pose_[i].rotation = glm::normalize(from_[i].rotation * (1 - w) + to * w);
      pose_[i].position = glm::mix(from_[i].position, pose_[i].position, w);
    }
  }
  for (size_t i = 0; i < bones_.size(); ++i)
    if (Transform* t = bones_[i].transform.Get())
      t->SetLocalPositionAndRotation(pose_[i].position, pose_[i].rotation);
}

void Animator::Register(io::ComponentRegistry& registry) {
  registry.Register<Animator>("Animator", [](Animator& a, const io::Reader& r) {
    // With the controller absent or null the animator stays idle: Advance returns at once.
    if (r.Has("controller") && !r.Child("controller").json().is_null()) {
      const io::Reader field = r.Child("controller");
      try {
        a.controller = Frame().Service<Animation>().LoadController(field.As<std::string>());
      } catch (const io::LoadError& e) {
        field.Fail(e.what());
      }
    }
    r.Get("speed", a.speed);
  });
}

}  // namespace engine::anim

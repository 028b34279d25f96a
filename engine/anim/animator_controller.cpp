/*
 * Builds a controller from a reader in one pass: parameters, then states, then the entry state and
 * the transitions. The order matters because conditions look up parameters and transitions look up
 * states, and each name is stored as an index into the controller's vectors. Bad input ends in the
 * reader's Fail, which throws, so a caller gets either a fully checked controller or none.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/io/reader.h"

namespace engine::anim {

namespace {

struct Named {
  const char* name;
  int value;
};

constexpr Named kParameterTypes[] = {{"Bool", static_cast<int>(ParameterType::Bool)},
                                     {"Int", static_cast<int>(ParameterType::Int)},
                                     {"Float", static_cast<int>(ParameterType::Float)},
                                     {"Trigger", static_cast<int>(ParameterType::Trigger)}};
constexpr Named kModes[] = {{"If", static_cast<int>(ConditionMode::If)},
                            {"IfNot", static_cast<int>(ConditionMode::IfNot)},
                            {"Greater", static_cast<int>(ConditionMode::Greater)},
                            {"Less", static_cast<int>(ConditionMode::Less)},
                            {"Equals", static_cast<int>(ConditionMode::Equals)},
                            {"NotEqual", static_cast<int>(ConditionMode::NotEqual)}};

// N is deduced from the array, so one function serves both tables. Matching is exact, case
// included; a miss lists the accepted names, as in: unknown type 'bool' (Bool, Int, Float,
// Trigger). No value is returned after Fail, so this relies on Fail never returning.
template <size_t N>
int ReadName(const io::Reader& r, const Named (&names)[N], const char* what) {
  const std::string text = r.As<std::string>();
  for (const Named& n : names)
    if (text == n.name) return n.value;
  std::string known;
  for (const Named& n : names) known += std::string(known.empty() ? "" : ", ") + n.name;
  r.Fail("unknown " + std::string(what) + " '" + text + "' (" + known + ")");
}

// Turns a state name into its index, failing at the field that holds the name. The result can
// index the states without a further check, provided they have all been read before the call.
int NeedState(const AnimatorController& c, const io::Reader& r) {
  const std::string name = r.As<std::string>();
  const int i = c.FindState(name);
  if (i < 0) r.Fail("no state '" + name + "'");
  return i;
}

Condition ReadCondition(const AnimatorController& c, const io::Reader& r) {
  Condition out;
  const io::Reader param = r.Child("parameter");
  const std::string name = param.As<std::string>();
  out.parameter = c.FindParameter(name);
  if (out.parameter < 0) param.Fail("no parameter '" + name + "'");
  // The type is looked up before the mode is judged, since it decides which modes are allowed.
  const ParameterType type = c.parameters[static_cast<size_t>(out.parameter)].type;
  const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
  if (r.Has("mode")) out.mode = static_cast<ConditionMode>(ReadName(r.Child("mode"), kModes, "mode"));
  // The mode stays If when the key is absent, so a Bool or Trigger may leave it out, while an Int
  // or Float has to name a comparison.
  const bool flagMode = out.mode == ConditionMode::If || out.mode == ConditionMode::IfNot;
  if (flag != flagMode)
    r.Child("mode").Fail(flag ? "a bool or trigger takes If or IfNot" : "a number takes a comparison");
  // A trigger counts as a flag above, so IfNot gets this far and has to be turned down separately.
  if (type == ParameterType::Trigger && out.mode != ConditionMode::If)
    r.Child("mode").Fail("a trigger takes If");
  r.Get("threshold", out.threshold);
  // Must come after the last read from this reader, or valid keys that had not been read yet would
  // be rejected.
  r.FailOnUnreadKeys();
  return out;
}

}  // namespace

// Gives the first match in order; the duplicate check in ReadController depends on that.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimatorController> ReadController(
    const io::Reader& r,
    const std::function<std::shared_ptr<const AnimationClip>(const io::Reader& field)>& loadClip) {
  if (!r.IsObject()) r.Fail("expected an object");
  auto c = std::make_shared<AnimatorController>();
  if (r.Has("parameters")) {
    const io::Reader list = r.Child("parameters");
    if (!list.IsArray()) list.Fail("expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
      const io::Reader p = list.At(i);
      Parameter& param = c->parameters.emplace_back();
      p.Need("name", param.name);
      // The new entry is already in the list, so a unique name is found at the last index. With
      // Run at 0 and a second Run just added at 1, the search gives 0, not 1, and the file is
      // rejected.
      if (c->FindParameter(param.name) != static_cast<int>(c->parameters.size()) - 1)
        p.Child("name").Fail("a second parameter '" + param.name + "'");
      param.type = static_cast<ParameterType>(ReadName(p.Child("type"), kParameterTypes, "type"));
      p.Get("default", param.defaultValue);
      p.FailOnUnreadKeys();
    }
  }
  const io::Reader states = r.Child("states");
  if (!states.IsArray() || states.size() == 0) states.Fail("expected an array of at least one state");
  for (size_t i = 0; i < states.size(); ++i) {
    const io::Reader s = states.At(i);
    State& state = c->states.emplace_back();
    s.Need("name", state.name);
    if (c->FindState(state.name) != static_cast<int>(i))
      s.Child("name").Fail("a second state '" + state.name + "'");
    // The clip is dereferenced below without a null check, so loadClip has to throw on failure
    // instead of returning null.
    state.clip = loadClip(s.Child("clip"));
    s.Get("speed", state.speed);
    s.FailOnUnreadKeys();
    // Bones are shared by all states and numbered in order of first appearance. If one clip moves
    // Hip and Arm and the next Arm and Leg, the bones are Hip, Arm, Leg and the two states get
    // trackBones 0, 1 and 1, 2.
    for (const BoneTrack& track : state.clip->tracks) {
      auto it = std::find(c->bones.begin(), c->bones.end(), track.bone);
      // Inserting may reallocate the vector, so the iterator is replaced by the one insert returns
      // before the index is computed from it.
      if (it == c->bones.end()) it = c->bones.insert(c->bones.end(), track.bone);
      state.trackBones.push_back(static_cast<int>(it - c->bones.begin()));
    }
  }
  if (r.Has("entry")) c->entry = NeedState(*c, r.Child("entry"));
  if (r.Has("transitions")) {
    const io::Reader list = r.Child("transitions");
    if (!list.IsArray()) list.Fail("expected an array");
    // Transitions from a named state wait here and are appended last, each group keeping its file
    // order. Idle to Run, Any to Die, Run to Idle ends up as Any to Die, Idle to Run, Run to Idle.
    std::vector<Transition> own;
    for (size_t i = 0; i < list.size(); ++i) {
      const io::Reader t = list.At(i);
      Transition tr;
      const io::Reader from = t.Child("from");
      // Any is tested before the state names, so in this field it always means every state.
      tr.from = from.As<std::string>() == "Any" ? Transition::kAnyState : NeedState(*c, from);
      tr.to = NeedState(*c, t.Child("to"));
      t.Get("duration", tr.duration);
      // Written as a negated comparison so that NaN is rejected along with negative numbers.
      if (!(tr.duration >= 0)) t.Child("duration").Fail("must not be negative");
      t.Get("exitTime", tr.exitTime);
      if (t.Has("conditions")) {
        const io::Reader conditions = t.Child("conditions");
        if (!conditions.IsArray()) conditions.Fail("expected an array");
        for (size_t k = 0; k < conditions.size(); ++k)
          tr.conditions.push_back(ReadCondition(*c, conditions.At(k)));
      }
      if (tr.conditions.empty() && tr.exitTime < 0) t.Fail("a transition needs a condition or an exit time");
      t.FailOnUnreadKeys();
      (tr.from == Transition::kAnyState ? c->transitions : own).push_back(std::move(tr));
    }
    // Those from any state are tried first.
    c->transitions.insert(c->transitions.end(), own.begin(), own.end());
  }
  r.FailOnUnreadKeys();
  return c;
}

}  // namespace engine::anim

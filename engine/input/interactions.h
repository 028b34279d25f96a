#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// What a binding's interaction asks of its action when its control changes or time passes.
enum class Transition : uint8_t { None, Started, Performed, PerformedAndStay, Canceled };

// An interaction as a binding names it: "Press" (behavior 0 performs on press and cancels on release,
// behavior 1 performs on release only), "Hold" (performs once held for `duration` seconds, cancels on
// release; 0.4 s by default). A press counts from `pressPoint` (0.5) and ends below 75 % of it.
struct Interaction {
  enum class Kind : uint8_t { Press, Hold };
  Kind kind = Kind::Press;
  float pressPoint = 0.5f;
  int behavior = 0;       // Press
  float duration = 0.4f;  // Hold
};

// "Hold(duration=0.2),Press(behavior=1)" → the list, in order; empty text gives none. Throws
// std::invalid_argument saying what is wrong (an unknown name or parameter, a bad value).
std::vector<Interaction> ParseInteractions(std::string_view text);

// One interaction's progress on one binding.
class InteractionState {
 public:
  explicit InteractionState(const Interaction& def) : def_(&def) {}
  // The default of a button action's binding without interactions: performs on press, cancels on release.
  static const Interaction& ButtonDefault();

  // The control's actuation now (0 .. 1 for a button), at `time` seconds.
  Transition Process(float actuation, double time);
  void Reset() { active_ = performed_ = false; }

 private:
  const Interaction* def_;
  double since_ = 0;
  bool active_ = false;     // pressed (Press) or holding (Hold)
  bool performed_ = false;  // Hold: its time has come
};

}  // namespace engine::input

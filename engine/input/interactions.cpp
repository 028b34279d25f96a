/*
 * Parses the interaction text of a binding and runs each interaction as a small state machine.
 * ParseInteractions cuts the text into entries and ParseOne reads each into an Interaction,
 * throwing std::invalid_argument on bad input. InteractionState then takes the control's actuation
 * and the time in Process and answers with the transition for the action. It keeps a pointer to
 * its Interaction, which must outlive it.
 */
#include "engine/input/interactions.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace engine::input {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

float Number(std::string_view name, std::string_view value) {
  // strtof, not from_chars: a denormal such as "1.401298E-45" (the smallest float, an authored "at once")
  // must read as itself, not fail as out of range.
  const std::string text(value);
  char* end = nullptr;
  // Empty text never reaches strtof and leaves end null, so the check below tests for it first.
  // Comparing end with the end of the text rejects trailing characters, as in "0.2s".
  const float v = text.empty() ? -1.0f : std::strtof(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v) || v < 0)
    throw std::invalid_argument("parameter '" + std::string(name) + "': '" + text +
                                "' is not a number of 0 or more");
  return v;
}

Interaction ParseOne(std::string_view text) {
  const size_t open = text.find('(');
  const std::string_view name = Trim(text.substr(0, open));
  Interaction i;
  if (name == "Press")
    i.kind = Interaction::Kind::Press;
  else if (name == "Hold")
    i.kind = Interaction::Kind::Hold;
  else
    throw std::invalid_argument("unknown interaction '" + std::string(name) + "'");
  if (open == std::string_view::npos) return i;
  if (text.back() != ')') throw std::invalid_argument("'" + std::string(text) + "' lacks its ')'");
  // Leaves out both parentheses: for "Hold(duration=0.2)" open is 4 and the size 18, which gives
  // the 12 characters "duration=0.2".
  std::string_view params = text.substr(open + 1, text.size() - open - 2);
  while (!Trim(params).empty()) {
    const size_t comma = params.find(',');
    const std::string_view param = params.substr(0, comma);
    params = comma == std::string_view::npos ? std::string_view() : params.substr(comma + 1);
    const size_t eq = param.find('=');
    if (eq == std::string_view::npos)
      throw std::invalid_argument("parameter '" + std::string(Trim(param)) + "' has no value");
    const std::string_view key = Trim(param.substr(0, eq)), value = Trim(param.substr(eq + 1));
    if (key == "pressPoint") {
      i.pressPoint = Number(key, value);
    } else if (key == "duration" && i.kind == Interaction::Kind::Hold) {
      i.duration = Number(key, value);
    } else if (key == "behavior" && i.kind == Interaction::Kind::Press) {
      if (value != "0" && value != "1")
        throw std::invalid_argument("behavior '" + std::string(value) + "': 0 (press) or 1 (release only)");
      i.behavior = value[0] - '0';
    } else {
      throw std::invalid_argument("interaction '" + std::string(name) + "' has no parameter '" +
                                  std::string(key) + "'");
    }
  }
  // An unset press point or hold time means the default.
  if (i.pressPoint <= 0) i.pressPoint = 0.5f;
  // A written 0 counts as unset too: "Hold(duration=0)" waits 0.4 s, whereas 1.401298E-45 is above
  // 0 and is kept.
  if (i.duration <= 0) i.duration = 0.4f;
  return i;
}

}  // namespace

std::vector<Interaction> ParseInteractions(std::string_view text) {
  std::vector<Interaction> out;
  // Commas also separate parameters: split only at those outside parentheses.
  int depth = 0;
  size_t from = 0;
  // Runs one step past the text with a made-up comma, which closes the last entry:
  // "Hold(duration=0.2),Press(behavior=1)" is cut at 18 and at 36. An empty piece at that final
  // step is accepted, so empty text gives an empty list, but "Hold,,Press" throws.
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ',';
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c != ',' || depth > 0) continue;
    const std::string_view one = Trim(text.substr(from, i - from));
    if (!one.empty())
      out.push_back(ParseOne(one));
    else if (i < text.size())
      throw std::invalid_argument("an empty interaction between commas");
    from = i + 1;
  }
  return out;
}

// Static, because an InteractionState holds only a pointer to its definition.
const Interaction& InteractionState::ButtonDefault() {
  static const Interaction kDefault{};
  return kDefault;
}

Transition InteractionState::Process(float a, double time) {
  const Interaction& d = *def_;
  // Releasing below the press point stops a wavering value from pressing again and again. With 0.5
  // the press ends at 0.375, so a dip to 0.4 changes nothing.
  const float release = d.pressPoint * 0.75f;
  switch (d.kind) {
    case Interaction::Kind::Press:
      if (!active_) {
        if (a < d.pressPoint) return Transition::None;
        active_ = true;
        return d.behavior == 1 ? Transition::Started : Transition::PerformedAndStay;
      }
      if (a > release) return Transition::None;
      active_ = false;
      return d.behavior == 1 ? Transition::Performed : Transition::Canceled;
    case Interaction::Kind::Hold:
      if (!active_) {
        if (a < d.pressPoint) return Transition::None;
        active_ = true;
        performed_ = false;
        // The hold is timed from this call, which returns at once, so even the shortest duration
        // performs on a later call.
        since_ = time;
        return Transition::Started;
      }
      // Tested before the duration: a control let go in the very call in which the time is up
      // cancels and does not perform.
      if (a <= release) {
        active_ = performed_ = false;
        return Transition::Canceled;
      }
      // Needs calls while the value stands still, since time alone triggers it. Pressed at 10.0
      // with 0.4 s, it gives None at 10.3 and performs at 10.5; performed_ then keeps it to once
      // per press.
      if (!performed_ && time - since_ >= d.duration) {
        performed_ = true;
        return Transition::PerformedAndStay;
      }
      return Transition::None;
  }
  return Transition::None;
}

}  // namespace engine::input

/*
 * Sends each line to the stderr console, if enabled, and to every living Capture. The captures
 * register themselves by address in one process-wide state, which Write walks. Turning the console
 * off therefore leaves them recording.
 */
#include "engine/core/log.h"

#include <algorithm>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

struct State {
  // spdlog registers loggers by name and throws on a second one with the same name, so this is
  // built once, in the static below.
  std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("hardcover");
  std::vector<Capture*> captures;
  bool consoleEnabled = true;
};

State& state() {
  static State s;  // the log is process-wide, like stderr itself
  return s;
}

}  // namespace

void Write(Level level, std::string_view text) {
  State& s = state();
  if (s.consoleEnabled) {
    switch (level) {
      case Level::Info:
        // The text goes in as an argument, so braces in it are printed and not parsed as a format.
        s.console->info("{}", text);
        break;
      case Level::Warning:
        s.console->warn("{}", text);
        break;
      case Level::Error:
        s.console->error("{}", text);
        break;
    }
  }
  for (Capture* c : s.captures) c->entries_.push_back({level, std::string(text)});
}

void SetConsoleEnabled(bool enabled) { state().consoleEnabled = enabled; }

Capture::Capture() { state().captures.push_back(this); }
// The list holds raw pointers, so a capture must leave it before its memory goes.
Capture::~Capture() { std::erase(state().captures, this); }

bool Capture::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.text.find(text) != std::string::npos; });
}

bool Capture::Contains(Level level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.level == level && e.text.find(text) != std::string::npos;
  });
}

// Needs the whole line to match, unlike Contains, which accepts a part of it.
int Capture::IndexOf(std::string_view text) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].text == text) return static_cast<int>(i);
  return -1;
}

}  // namespace engine::log

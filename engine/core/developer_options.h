#pragma once

namespace engine {

// Switches for developer-only controls of one running game (a frame-context service). The app sets them
// from its command line before the root scene loads; everything is off unless asked for.
struct DeveloperOptions {
  bool enabled = false;  // developer keys and capture tools answer
};

}  // namespace engine

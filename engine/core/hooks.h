#pragma once
#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

// Points in the frame where engine subsystems plug in. The frame order (Loop::Step):
//   Input → [fixed steps: components' FixedUpdate → Physics] → Tick (DI entry points) → components' Update
//   → Navigation (the crowd moves its agents) → Graphs → routines → scene polling → components'
//   LateUpdate → Animation (animators sample and blend) → Rig (aim solver, recoil, ragdoll pose) → Camera
//   → Tweens → delayed destroys → Render (render and audio) → end-of-frame routines.
enum class Phase : uint8_t {
  Input,
  Physics,
  Tick,
  Navigation,
  Graphs,
  Animation,
  Rig,
  Camera,
  Tweens,
  Render,
  kCount
};

// Callbacks per phase, run in the order added. Removing during a run is safe.
class Hooks {
 public:
  using Id = uint64_t;
  Id Add(Phase phase, std::function<void()> fn);
  void Remove(Id id);
  void Run(Phase phase);

 private:
  struct Entry {
    Id id;
    std::function<void()> fn;
    bool removed = false;
  };
  // deque: adding during a run keeps references to the running entry valid
  std::deque<Entry> lists_[static_cast<int>(Phase::kCount)];
  Id next_ = 1;
  int running_ = 0;
  bool dirty_ = false;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/hooks.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/routines.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/update_list.h"

namespace engine {

// Everything one running game shares: the clock, the random source, the routine runner, the assets
// folder, the scenes. The Loop owns it and makes it current; it is the only global state of the engine.
class FrameContext {
 public:
  FrameContext() = default;
  FrameContext(const FrameContext&) = delete;
  FrameContext& operator=(const FrameContext&) = delete;
  ~FrameContext();

  // Per-context state of an engine subsystem (UI, tweens, pointer, localisation, DI scope list, ...), made
  // on first use and destroyed after the scenes. The one way engine code reaches such a service; game code
  // gets them by injection from the root scope.
  template <class T>
  T& Service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

  // Asks the app to stop after this frame with `exitCode`; the first request wins.
  void Quit(int exitCode) {
    if (!quitCode) quitCode = exitCode;
  }
  std::optional<int> quitCode;

  Assets assets;
  Time time;
  // Rises whenever objects are created or destroyed, move in the hierarchy, are switched on or off, or
  // gain a component: whoever caches a walk of the hierarchy (a canvas's layout tree) compares it.
  uint64_t hierarchyVersion = 0;
  Random random;
  Layers layers;
  Hooks hooks;
  UpdateList updates;
  DestroyQueue destroys;
  Routines routines;

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

 public:
  // Last, so it is destroyed first: unloading scenes may still reach everything above.
  SceneManager scenes;
};

// The current frame context. Asserts that a Loop exists.
FrameContext& Frame();
bool HasFrame();

namespace detail {
void SetFrame(FrameContext* context);
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Scene;

// The per-frame dispatch of components: one list per pass (FixedUpdate, Update, LateUpdate) in creation
// order, and the components waiting for their Start. A component leaves a pass's list the first time the
// pass reaches the base version of its hook, so after one frame a pass calls only the components that
// override it. Each entry carries its component's "live" flag (started, enabled and active), so a pass
// reads one contiguous array and never follows a component to its object. Removed entries leave a hole
// that Compact() closes at the end of the frame, so nothing shifts under a running pass.
class UpdateList {
 public:
  enum Pass : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kPassCount };

  void Add(Component& c);
  void Remove(Component& c);
  // The component does not override this pass's hook.
  void Drop(Component& c, Pass pass);
  // The component's started or enabled state changed: its live flag follows, and a component that became
  // enabled before it started waits for its Start.
  void Refresh(Component& c);

  // Runs Start for each waiting component that is still active and enabled, in the order they became so;
  // with `only`, just for the components of that scene (a scene load finishing mid-frame). Returns at once
  // when nothing waits.
  void FlushStarts(const Scene* only = nullptr);
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void Compact();

  size_t size(Pass pass) const;  // components listed for the pass
  size_t waitingStarts() const { return pendingStart_.size(); }

 private:
  struct Entry {
    Component* component;  // null: a hole
    bool live;
  };
  template <void (Component::*Hook)()>
  void Run(Pass pass);
  void Clear(Pass pass, uint32_t slot);

  std::vector<Entry> lists_[kPassCount];
  bool holes_[kPassCount] = {};
  size_t holeCount_[kPassCount] = {};
  std::vector<Ref<Component>> pendingStart_;
};

}  // namespace engine

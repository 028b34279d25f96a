#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

// Every live component in creation order, for the per-frame dispatch. Destroyed components leave a null
// slot that Compact() removes at the end of the frame, so iteration never shifts under a running update.
class UpdateList {
 public:
  void Add(Component& c);
  void Remove(Component& c);
  // Runs Start for each pending component that is active and enabled, in creation order; with `only`,
  // just for the components of that scene (a scene load finishing mid-frame).
  void FlushStarts(const class Scene* only = nullptr);
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void Compact();
  size_t size() const { return slots_.size(); }

 private:
  template <class F>
  void Each(F&& f);
  std::vector<Component*> slots_;
  std::vector<Ref<Component>> pendingStart_;
  bool holes_ = false;
};

}  // namespace engine

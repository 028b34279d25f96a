#pragma once
#include <string>
#include <vector>

#include "engine/core/hooks.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/di/builder.h"
#include "engine/di/resolver.h"

namespace engine::di {

// One container: the registrations of a Builder, a parent to fall back on, and the entry points it runs.
// Disposing (or destroying) it first disposes its child scopes, then stops the ticks and destroys every
// object it created, newest first. Neither copyable nor movable: the frame's Tick hook points at it.
class Scope : public Resolver {
 public:
  explicit Scope(Builder builder, Scope* parent = nullptr, std::string name = "Scope");
  ~Scope() override;

  // Injects the components of the listed objects, creates the entry points, runs every Initialize and
  // then every Start in registration order, and ticks the entry points from the next Tick phase on.
  // Once only. If any step throws, the scope is disposed and the error passes on.
  void Build(const std::vector<Ref<Object>>& injectList = {});
  void Dispose();

  bool built() const { return built_; }
  Scope* parentScope() const { return parentScope_; }

 private:
  void Tick();
  void StopTicking();

  Scope* parentScope_;
  std::vector<Scope*> children_;  // in creation order
  std::vector<ITickable*> tickables_;
  Hooks* hooks_ = nullptr;  // where the tick hook was added; null when not ticking
  Hooks::Id tickHook_ = 0;
  bool built_ = false;
  bool ticking_ = false;
  bool releaseAfterTick_ = false;  // disposed from inside its own Tick
};

}  // namespace engine::di

#pragma once

namespace engine::di {

// Phases of a scope's entry points. A type registered with RegisterEntryPoint implements any subset.
// Initialize and Start run once when the scope is built (all Initialize calls first, in registration
// order); Tick runs in the frame's Tick phase, before components' Update, until the scope is disposed.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class IStartable {
 public:
  virtual ~IStartable() = default;
  virtual void Start() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

// Not a phase but the end: when a scope is disposed, every object it created that implements this is
// told, newest first, before any of them is destroyed. An object that others can still call (a handler
// on an application-long command) lets go of them here, so no call reaches a half-freed scope.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace engine::di

#pragma once
#include <memory>
#include <vector>

struct SDL_Window;

namespace engine::platform {

enum class CursorLockMode { None, Locked };

// Where a lock state goes: the window, or nowhere (tests, headless runs).
class CursorBackend {
 public:
  virtual ~CursorBackend() = default;
  virtual void Apply(CursorLockMode mode) = 0;
};

// Confines the pointer to the window while locked (SDL window grab). The pointer stays visible.
class SdlCursorBackend : public CursorBackend {
 public:
  explicit SdlCursorBackend(SDL_Window* window) : window_(window) {}
  void Apply(CursorLockMode mode) override;

 private:
  SDL_Window* window_;
};

// Records every state it is given, in order.
class NullCursorBackend : public CursorBackend {
 public:
  void Apply(CursorLockMode mode) override { applied_.push_back(mode); }
  const std::vector<CursorLockMode>& applied() const { return applied_; }

 private:
  std::vector<CursorLockMode> applied_;
};

// The engine's cursor (engine::Frame().Service<platform::Cursor>()): a lock state, free at start-up.
class Cursor {
 public:
  Cursor() : backend_(std::make_unique<NullCursorBackend>()) {}

  CursorLockMode lockState() const { return lockState_; }
  // Every call reaches the backend, so a window that lost its grab gets it back.
  void SetLockState(CursorLockMode mode);

  // The new backend gets the current state at once.
  void SetBackend(std::unique_ptr<CursorBackend> backend);
  CursorBackend& backend() { return *backend_; }

 private:
  std::unique_ptr<CursorBackend> backend_;
  CursorLockMode lockState_ = CursorLockMode::None;
};

}  // namespace engine::platform

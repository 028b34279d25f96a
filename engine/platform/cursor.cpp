/*
 * Remembers the cursor's lock state and passes it to the installed backend, which must not be null
 * because SetBackend calls it straight away.
 */
#include "engine/platform/cursor.h"

#include <SDL.h>

#include <utility>

namespace engine::platform {

void SdlCursorBackend::Apply(CursorLockMode mode) {
  if (window_) SDL_SetWindowGrab(window_, mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
}

void Cursor::SetLockState(CursorLockMode mode) {
  lockState_ = mode;
  backend_->Apply(mode);
}

void Cursor::SetBackend(std::unique_ptr<CursorBackend> backend) {
  backend_ = std::move(backend);
  backend_->Apply(lockState_);
}

}  // namespace engine::platform

/*
 * Each request starts a routine that waits a frame and then sets the engine cursor's lock state.
 * The ids of those routines are kept so that the destructor can stop the ones still waiting.
 * Inject has to come before the first request, since the routines use the cursor pointer
 * unchecked.
 */
#include "game/services/cursor_feature.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/di/resolver.h"
#include "engine/platform/cursor.h"
#include "game/services/sdk_feature.h"

namespace game {

using engine::platform::Cursor;
using engine::platform::CursorLockMode;

void CursorFeature::Inject(engine::di::Resolver& resolver) { _cursor = &resolver.Resolve<Cursor>(); }

// A waiting routine still uses this object, so it must not resume after the destructor. With no
// frame context there is no routine list to stop it in.
CursorFeature::~CursorFeature() {
  if (!engine::HasFrame()) return;
  for (engine::Routines::Id id : _waiting) engine::Frame().routines.Stop(id);
}

void CursorFeature::LockCursor() { Begin(LockCursorIE()); }

void CursorFeature::UnlockCursor() { Begin(UnlockCursorIE()); }

// Drops the ids of finished routines first, so the list holds just the live requests and does not
// grow with each lock and unlock.
void CursorFeature::Begin(engine::Routine routine) {
  engine::Routines& routines = engine::Frame().routines;
  std::erase_if(_waiting, [&routines](engine::Routines::Id id) { return !routines.Running(id); });
  _waiting.push_back(routines.Start(std::move(routine)));
}

engine::Routine CursorFeature::LockCursorIE() {
  co_await engine::NextFrame{};
  // Asked now, not at the request: the answer is the one of the frame the lock happens in.
  if (!_sdkFeature->IsMobile()) _cursor->SetLockState(CursorLockMode::Locked);
}

engine::Routine CursorFeature::UnlockCursorIE() {
  co_await engine::NextFrame{};
  _cursor->SetLockState(CursorLockMode::None);
}

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/routines.h"

namespace engine::di {
class Resolver;
}
namespace engine::platform {
class Cursor;
}

namespace game {

class SdkFeature;

// Locks the cursor while a level is played and frees it when the level ends; on a mobile device it never
// locks. Each request takes effect one frame after it is made, and requests made in one frame take effect
// in the order they were made. The lock state itself is the engine's cursor.
class CursorFeature {
 public:
  explicit CursorFeature(SdkFeature& sdkFeature) : _sdkFeature(&sdkFeature) {}
  // The engine's cursor.
  void Inject(engine::di::Resolver& resolver);
  ~CursorFeature();
  CursorFeature(const CursorFeature&) = delete;
  CursorFeature& operator=(const CursorFeature&) = delete;

  void LockCursor();
  void UnlockCursor();

 private:
  engine::Routine LockCursorIE();
  engine::Routine UnlockCursorIE();
  void Begin(engine::Routine routine);

  SdkFeature* _sdkFeature;
  engine::platform::Cursor* _cursor = nullptr;
  std::vector<engine::Routines::Id> _waiting;  // so none outlives the service
};

}  // namespace game

/*
 * Reads the authored guide records level by level, from a guide through its steps and groups down
 * to the circle settings. Each reader insists on an object and fails on keys it did not ask for,
 * so a misspelt field is reported.
 */
#include "game/services/guid/guids.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"

namespace game {

namespace {
void RequireObject(const engine::io::Reader& r) {
  if (!r.IsObject()) r.Fail("expected an object");
}
}  // namespace

void Read(const engine::io::Reader& r, GuidCircleSettings& out) {
  RequireObject(r);
  r.Get("ActiveMode", out.ActiveMode);
  r.Get("IsLockUiInWorldPos", out.IsLockUiInWorldPos);
  r.Get("LockToUiElement", out.LockToUiElement);
  r.Get("Scale", out.Scale);
  r.Get("Rotation", out.Rotation);
  // Must stay last: a key asked for after this check would already have counted as unread.
  r.FailOnUnreadKeys();
}

void Read(const engine::io::Reader& r, GuidElements& out) {
  RequireObject(r);
  r.Get("CircleSettings", out.CircleSettings);
  r.Get("Events", out.Events);
  r.Get("Objects", out.Objects);
  r.Get("Buttons", out.Buttons);
  r.Get("ScrollRects", out.ScrollRects);
  r.FailOnUnreadKeys();
}

void Read(const engine::io::Reader& r, GuidStep& out) {
  RequireObject(r);
  r.Get("TurnOnElements", out.TurnOnElements);
  r.Get("TurnOffElements", out.TurnOffElements);
  r.FailOnUnreadKeys();
}

void Read(const engine::io::Reader& r, Guids& out) {
  RequireObject(r);
  // Required, because the default name would quietly give the steps to the upgrade guide.
  r.Need("Name", out.Name);
  r.Get("GuidSteps", out.GuidSteps);
  r.FailOnUnreadKeys();
}

}  // namespace game

/*
 * Checks that a cursor passes each lock state to its backend, and that a backend installed later
 * receives the current state at once.
 */
#include <gtest/gtest.h>

#include "engine/platform/cursor.h"

using engine::platform::Cursor;
using engine::platform::CursorLockMode;
using engine::platform::NullCursorBackend;

TEST(Cursor, FreeAtStartUpAndEveryStateReachesTheBackendInOrder) {
  Cursor cursor;
  EXPECT_EQ(cursor.lockState(), CursorLockMode::None);
  cursor.SetLockState(CursorLockMode::Locked);
  cursor.SetLockState(CursorLockMode::None);
  cursor.SetLockState(CursorLockMode::Locked);
  EXPECT_EQ(cursor.lockState(), CursorLockMode::Locked);
  EXPECT_EQ(
      dynamic_cast<NullCursorBackend&>(cursor.backend()).applied(),
      (std::vector<CursorLockMode>{CursorLockMode::Locked, CursorLockMode::None, CursorLockMode::Locked}));

  auto fresh = std::make_unique<NullCursorBackend>();
  // Taken before the move, since the unique_ptr is handed over. The new backend sees only the
  // latest state, not the three earlier changes.
  NullCursorBackend& next = *fresh;
  cursor.SetBackend(std::move(fresh));
  EXPECT_EQ(next.applied(), (std::vector<CursorLockMode>{CursorLockMode::Locked}))
      << "a new window gets the state";
}

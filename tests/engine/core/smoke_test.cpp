/*
 * Checks that one step of a bare loop counts one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/loop.h"

TEST(Loop, Steps) {
  engine::Loop loop;
  loop.Step(0.1f);
  EXPECT_EQ(loop.time().frameCount, 1);
}

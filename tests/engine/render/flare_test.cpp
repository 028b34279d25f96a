/*
 * Steps an object carrying a Flare through its life and checks scale and visibility along the way.
 */
#include "engine/render/flare.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/object.h"

namespace {

// Shrinks from its scale toward endScale over its duration of game time, then hides itself.
TEST(Flare, ShowsForItsDurationShrinkingThenHides) {
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("T");
  engine::Object& burst = scene.CreateObject("Burst");
  burst.transform().SetLocalScale(glm::vec3(2));
  engine::Flare& flare = burst.AddComponent<engine::Flare>();
  flare.duration = 0.25f;
  flare.endScale = 0.5f;

  // A sixteenth of a second is exact in binary, so four steps add up to exactly 0.25.
  loop.Step(0.0625f);
  EXPECT_TRUE(burst.activeSelf());
  // A quarter of the way, 2 × (1 - 0.125) = 1.75; after three steps it is 1.25. endScale
  // multiplies the starting scale.
  EXPECT_FLOAT_EQ(burst.transform().localScale().x, 2 * (1 - 0.5f * 0.25f));
  loop.Step(0.0625f);
  loop.Step(0.0625f);
  EXPECT_FLOAT_EQ(burst.transform().localScale().x, 2 * (1 - 0.5f * 0.75f));
  EXPECT_TRUE(burst.activeSelf());
  loop.Step(0.0625f);
  EXPECT_FALSE(burst.activeSelf());
  loop.Step(1);
  EXPECT_FALSE(burst.activeSelf()) << "stays hidden until it is destroyed";
}

}  // namespace

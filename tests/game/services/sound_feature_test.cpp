/*
 * Checks that game::SoundFeature gives a source the saved effect or music volume, accepts a
 * destroyed or null source, and keeps a random pitch within its range.
 */
#include "game/services/sound_feature.h"

#include <gtest/gtest.h>

#include "tests/game/services/sound_services.h"

namespace {

struct SoundFeatureTest : ::testing::Test, test::SoundServices {};

}  // namespace

TEST_F(SoundFeatureTest, SetsTheSavedVolumeOfEachKindAndLeavesAbsentSourcesAlone) {
  sfx().SetValue(0.25f);
  music().SetValue(0.75f);
  auto& a = engine::CreateObject("a").AddComponent<engine::audio::AudioSource>();
  feature().SetUpSFXAudioSource(&a);
  EXPECT_FLOAT_EQ(a.volume, 0.25f);
  feature().SetUpMusicAudioSource(&a);
  EXPECT_FLOAT_EQ(a.volume, 0.75f);

  engine::Ref<engine::audio::AudioSource> gone(&a);
  engine::Destroy(a.object());
  // The step lets the destruction finish, so the Ref is empty when the calls below receive it.
  loop.Step(0.1f);
  feature().SetUpSFXAudioSource(gone);
  feature().SetUpMusicAudioSource(nullptr);
  feature().SetRandomPitch(gone, 0.5f, 2);
  EXPECT_FALSE(gone);
}

TEST_F(SoundFeatureTest, RandomPitchStaysWithinItsRange) {
  auto& a = engine::CreateObject("a").AddComponent<engine::audio::AudioSource>();
  for (int i = 0; i < 200; ++i) {
    feature().SetRandomPitch(&a, 0.9f, 1.1f);
    ASSERT_GE(a.pitch, 0.9f);
    ASSERT_LE(a.pitch, 1.1f);
  }
  // With both ends equal the range has one value, and the pitch must be that value.
  feature().SetRandomPitch(&a, 1.3f, 1.3f);
  EXPECT_FLOAT_EQ(a.pitch, 1.3f);
}

/*
 * Checks how game::SoundFactory makes one-shots, named interface sounds and music: where the
 * object hangs, which volume and blend it gets, and when it is destroyed. The SoundServices base
 * supplies the loop, the container and the null backend, so a test can look at the AudioSource
 * and, after a step, at the voice in the backend. An engine::Ref reads as false once its source is
 * destroyed, which is how lifetimes are observed.
 */
#include "game/services/sound_factory.h"
#include "engine/io/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/audio/register_audio.h"
#include "engine/core/log.h"
#include "tests/engine/audio/test_clip.h"
#include "tests/game/services/sound_services.h"

namespace {

using engine::Ref;
using engine::audio::AudioSource;

struct SoundFactoryTest : ::testing::Test, test::SoundServices {};

}  // namespace

TEST_F(SoundFactoryTest, AOneShotPlaysAtItsPlaceUnderTheContainerAtTheEffectVolume) {
  sfx().SetValue(0.6f);
  Ref<AudioSource> shot = factory().CreateSFX("audio/shot_colt.wav", {3, 1, -2}, 1);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->transform().parent(), &container);
  EXPECT_EQ(shot->transform().position(), glm::vec3(3, 1, -2));
  EXPECT_FLOAT_EQ(shot->volume, 0.6f);
  EXPECT_TRUE(shot->isPlaying());
  EXPECT_FLOAT_EQ(shot->spatialBlend, 1) << "a bare clip in the world is placed in it";
  // The voice is looked up only after a step has let the audio run.
  loop.Step(0.1f);
  ASSERT_TRUE(VoiceOf("shot_colt.wav"));
  EXPECT_FLOAT_EQ(VoiceOf("shot_colt.wav")->params.volume, 0.6f);
}

TEST_F(SoundFactoryTest, OneShotsOverlapEachLivingItsOwnDelayFromItsOwnCreation) {
  struct Shot {
    int createdInFrame;
    float delay;
    int goneInFrame;  // on a 0.1 s clock: the end of the frame in which its delay runs out
  };
  // Shot 1 is made in frame 3 with a delay of 0.5, so frames 3 to 7 are its five steps and it is
  // gone at the end of frame 7. All four are alive together in frames 4 to 6, and the last two
  // start in the same frame with different delays.
  const Shot shots[] = {{0, 1.0f, 9}, {3, 0.5f, 7}, {4, 1.0f, 13}, {4, 5.0f, 53}};
  std::vector<Ref<AudioSource>> made(std::size(shots));
  for (int frame = 0; frame <= 60; ++frame) {
    for (size_t i = 0; i < std::size(shots); ++i)
      if (shots[i].createdInFrame == frame)
        made[i] = factory().CreateSFX("audio/reload_colt.wav", {}, shots[i].delay);
    loop.Step(0.1f);
    for (size_t i = 0; i < std::size(shots); ++i) {
      // A shot not made yet is an empty Ref, which looks the same as a destroyed one, so it is
      // skipped until its frame.
      if (frame < shots[i].createdInFrame) continue;
      EXPECT_EQ(static_cast<bool>(made[i]), frame < shots[i].goneInFrame)
          << "shot " << i << " frame " << frame;
    }
  }
  // The loop ran to frame 60, past the last end at 53, so the container must be empty.
  EXPECT_EQ(sounds(), 0);
}

TEST_F(SoundFactoryTest, TheEffectVolumeSparesAPlayingOneShotAndAppliesToTheNext) {
  sfx().SetValue(0.8f);
  Ref<AudioSource> first = factory().CreateSFX("audio/ui_button_click.wav", {}, 5);
  // This step lets the first sound start, so the volume changes while it is playing.
  loop.Step(0.02f);
  sfx().SetValue(0.2f);
  Ref<AudioSource> second = factory().CreateSFX("audio/ui_button_click.wav", {}, 5);
  loop.Step(0.02f);
  EXPECT_FLOAT_EQ(first->volume, 0.8f);
  EXPECT_FLOAT_EQ(second->volume, 0.2f);
  ASSERT_EQ(voices().voices().size(), 2u);
  EXPECT_FLOAT_EQ(voices().voices()[0].params.volume, 0.8f);
  EXPECT_FLOAT_EQ(voices().voices()[1].params.volume, 0.2f);
}

TEST_F(SoundFactoryTest, ASoundByNameIsFlatAndANameWithoutASoundPlaysNothing) {
  Ref<AudioSource> click = factory().CreateSoundByName(game::SoundName::ButtonClick_1, 1);
  ASSERT_TRUE(click);
  EXPECT_EQ(click->transform().parent(), &container);
  EXPECT_FLOAT_EQ(click->spatialBlend, 0);
  EXPECT_TRUE(click->isPlaying());

  // SoundServices has no entry for UpgradeWeapon and an empty path for BuyNewWeapon, so both ways
  // of lacking a sound are covered.
  for (game::SoundName name : {game::SoundName::UpgradeWeapon, game::SoundName::BuyNewWeapon})
    EXPECT_FALSE(factory().CreateSoundByName(name, 1)) << "absent or empty entry";
  loop.Step(0.1f);
  EXPECT_EQ(sounds(), 1);
  EXPECT_EQ(voices().voices().size(), 1u);
  // With the step above this makes eleven steps of 0.1 s, which is past the delay of 1.
  for (int i = 0; i < 10; ++i) loop.Step(0.1f);
  EXPECT_FALSE(click);
}

TEST_F(SoundFactoryTest, MusicLoopsAtTheMusicVolumeAndIsNeverDestroyedByTheFactory) {
  music().SetValue(0.4f);
  Ref<AudioSource> track = factory().CreatMusic("audio/music_level_2.wav");
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->loop);
  EXPECT_FLOAT_EQ(track->volume, 0.4f);
  // This is 30 s in all, so a source that did not loop would have stopped before the check below.
  for (int i = 0; i < 300; ++i) loop.Step(0.1f);  // longer than the clip
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->isPlaying());
}

// A template file builds its own object, and the loop and spatialBlend it states are kept, where a
// bare clip in the world gets a blend of 1.
TEST_F(SoundFactoryTest, AnObjectTemplateCarriesItsOwnSettingsAndABadOneIsReported) {
  test::ClipFolder folder;
  const std::string good = folder.Text("good.json", R"({"object": {"name": "Siren", "components": [
      {"type": "AudioSource", "clip": "audio/ui_button_click.wav", "loop": true, "spatialBlend": 0.5}]}})");
  const std::string bare = folder.Text("bare.json", R"({"object": {"name": "Nothing"}})");
  // The loader must know the AudioSource type before it reads a template that names it.
  engine::audio::RegisterAudioComponents(loop.context().Service<engine::io::SceneLoader>().registry());

  Ref<AudioSource> siren = factory().CreateSFX(good, {1, 0, 0}, 2);
  ASSERT_TRUE(siren);
  EXPECT_EQ(siren->object().name(), "Siren");
  EXPECT_TRUE(siren->loop);
  EXPECT_FLOAT_EQ(siren->spatialBlend, 0.5f);

  // The capture starts after the good template was used, so the two entries come from the two
  // failing calls below, in that order.
  engine::log::Capture cap;
  engine::log::SetConsoleEnabled(false);
  EXPECT_FALSE(factory().CreateSFX(bare, {}, 1));
  EXPECT_FALSE(factory().CreatMusic("audio/no_such_track.wav"));
  engine::log::SetConsoleEnabled(true);
  ASSERT_EQ(cap.entries().size(), 2u);
  EXPECT_NE(cap.entries()[0].text.find("has no AudioSource"), std::string::npos);
  EXPECT_NE(cap.entries()[1].text.find("no_such_track.wav"), std::string::npos);
  loop.Step(0.1f);
  // Only the siren is left, so the failed template has left no object in the container.
  EXPECT_EQ(sounds(), 1);
}

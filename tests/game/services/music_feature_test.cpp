/*
 * Checks the life of the menu and level music tracks: how they start, follow the volume setting,
 * replace each other and outlast a scene. The fixture initialises the music feature on top of
 * shared sound services, and the tests step the loop by hand because destroyed tracks go away only
 * at the end of a frame. Refs to the audio sources show this, as they turn false once their object
 * is gone.
 */
#include "game/services/music_feature.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "tests/game/services/sound_services.h"

namespace {

using engine::Ref;
using engine::audio::AudioSource;

// SoundServices is a base class, so it is fully constructed before the constructor body calls
// Init.
struct MusicFeatureTest : ::testing::Test, test::SoundServices {
  MusicFeatureTest() { musicFeature().Init(); }
};

}  // namespace

TEST_F(MusicFeatureTest, TheMusicVolumeRetunesBothLiveTracksAtOnce) {
  // The menu's track has not ended yet when the level's starts: both are live this frame.
  musicFeature().SetRandomMainMenuMusic();
  musicFeature().SetRandomOnLevelMusic();
  Ref<AudioSource> menu = musicFeature().mainMenuMusic(), level = musicFeature().onLevelMusic();
  ASSERT_TRUE(menu && level);
  loop.Step(0.1f);
  // The sources must show the new volume right after SetValue, with no step in between; the
  // playing voices are compared only after the next step.
  music().SetValue(0.3f);
  EXPECT_FLOAT_EQ(menu->volume, 0.3f);
  EXPECT_FLOAT_EQ(level->volume, 0.3f);
  loop.Step(0.1f);
  for (const auto& v : voices().voices()) EXPECT_FLOAT_EQ(v.params.volume, 0.3f) << v.clip;
}

TEST_F(MusicFeatureTest, TheMusicVolumeWithNoTrackChangesNothing) {
  // Init has run but no track was started, so the volume change has no source to act on and must
  // not create one.
  music().SetValue(0.1f);
  loop.Step(0.1f);
  EXPECT_FALSE(musicFeature().mainMenuMusic());
  EXPECT_EQ(sounds(), 0);
}

TEST_F(MusicFeatureTest, TwoCallsInOneFrameLeaveOneTrackFromTheEndOfThatFrame) {
  struct Case {
    const char* kind;
    void (game::MusicFeature::*set)();
    Ref<AudioSource> (game::MusicFeature::*track)() const;
  };
  // Pointers to members let the same steps run for both kinds of track.
  const Case cases[] = {
      {"menu", &game::MusicFeature::SetRandomMainMenuMusic, &game::MusicFeature::mainMenuMusic},
      {"level", &game::MusicFeature::SetRandomOnLevelMusic, &game::MusicFeature::onLevelMusic},
  };
  for (const Case& c : cases) {
    game::MusicFeature& m = musicFeature();
    (m.*c.set)();
    Ref<AudioSource> first = (m.*c.track)();
    (m.*c.set)();
    Ref<AudioSource> second = (m.*c.track)();
    // The second call starts its track at once while the first is only marked for destruction, so
    // two sounds exist until the step ends the frame.
    EXPECT_EQ(sounds(), 2) << c.kind << ": the first goes at the end of the frame";
    loop.Step(0.1f);
    EXPECT_FALSE(first) << c.kind;
    ASSERT_TRUE(second) << c.kind;
    EXPECT_TRUE(second->isPlaying()) << c.kind;
    EXPECT_EQ(voices().playingCount(), 1) << c.kind;
    EXPECT_EQ(sounds(), 1) << c.kind;
    // Removes this kind's track, and the step after it carries that out, so the next kind starts
    // again from zero sounds and its counts of 2 and 1 hold.
    engine::Destroy(second->object());
    loop.Step(0.1f);
  }
}

TEST_F(MusicFeatureTest, ATrackSurvivesTheUnloadOfTheLevelScene) {
  engine::Scene& level = loop.scenes().CreateScene("Level_1");
  loop.scenes().SetActiveScene(level);
  engine::CreateObject("Enemy");
  // The track is started while Level_1 is the active scene, yet it has to live in the root scene,
  // or the unload would take it along.
  musicFeature().SetRandomOnLevelMusic();
  Ref<AudioSource> track = musicFeature().onLevelMusic();
  bool unloaded = false;
  loop.scenes().UnloadSceneAsync(level, [&] { unloaded = true; });
  // The unload finishes over several frames at most; the bound of 10 keeps the test from hanging
  // if the callback never comes.
  for (int i = 0; i < 10 && !unloaded; ++i) loop.Step(0.1f);
  ASSERT_TRUE(unloaded);
  ASSERT_TRUE(track);
  EXPECT_EQ(&track->object().scene(), &root);
  loop.Step(0.1f);
  EXPECT_TRUE(track->isPlaying());
}

TEST_F(MusicFeatureTest, TheLevelPreStartEndsTheLevelTrackAndStartsAMenuTrack) {
  musicFeature().SetRandomOnLevelMusic();
  loop.Step(0.1f);
  Ref<AudioSource> level = musicFeature().onLevelMusic();
  musicFeature().DestroyOnLevelMusic();
  musicFeature().SetRandomMainMenuMusic();
  loop.Step(0.1f);
  // Both views must agree: the old Ref is dead and the feature's own accessor is empty too.
  EXPECT_FALSE(level);
  EXPECT_FALSE(musicFeature().onLevelMusic());
  ASSERT_TRUE(musicFeature().mainMenuMusic());
  EXPECT_NE(musicFeature().mainMenuMusic()->clip->path.find("music_menu_"), std::string::npos);
  musicFeature().DestroyOnLevelMusic();  // absent: left alone
}

TEST_F(MusicFeatureTest, EveryTrackOfAListGetsPicked) {
  std::set<std::string> heard;
  for (int i = 0; i < 40; ++i) {
    musicFeature().SetRandomMainMenuMusic();
    heard.insert(musicFeature().mainMenuMusic()->clip->path);
    loop.Step(0.1f);
  }
  // The set drops repeats, so the sizes match only if each template came up at least once and
  // their clip paths differ. With 40 picks, a list of more than 40 tracks could not pass.
  EXPECT_EQ(heard.size(), config.AllMenuMusicTemplates.size());
}

// Does without the fixture, whose constructor calls Init, because here the list is emptied before
// Init runs.
TEST(MusicFeatureEmpty, AnEmptyListPlaysNothingAndWarns) {
  test::SoundServices s;
  s.config.AllMenuMusicTemplates.clear();
  s.musicFeature().Init();
  engine::log::Capture cap;
  engine::log::SetConsoleEnabled(false);
  s.musicFeature().SetRandomMainMenuMusic();
  engine::log::SetConsoleEnabled(true);
  s.loop.Step(0.1f);
  EXPECT_FALSE(s.musicFeature().mainMenuMusic());
  EXPECT_EQ(s.sounds(), 0);
  EXPECT_TRUE(cap.Contains(engine::log::Level::Warning, "No menu music configured; none plays"));
}

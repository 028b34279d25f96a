/*
 * Drives AudioSource components through the loop against the NullAudioBackend and reads its voice
 * records to see what was asked of the device. Play makes a source report that it is playing at
 * once, but its voice starts in the next loop step, so the tests step before they look at a voice.
 * Records of ended voices stay in the list, which is why its size counts starts while playingCount
 * counts what still sounds. Time passes only through the dt given to each step, so no test waits
 * for real playback.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "tests/engine/audio/test_clip.h"

using engine::audio::Audio;
using engine::audio::AudioSource;
using engine::audio::NullAudioBackend;

namespace {

struct AudioSourceTest : ::testing::Test {
  test::ClipFolder folder;
  engine::Loop loop;
  // Initialized from the loop, so it has to stay declared after it.
  Audio& audio = loop.context().Service<Audio>();
  AudioSourceTest() { loop.scenes().CreateScene("Test"); }

  // The cast to a reference throws std::bad_cast if another backend is in use, rather than giving
  // a null pointer.
  NullAudioBackend& null() { return dynamic_cast<NullAudioBackend&>(audio.backend()); }
  std::shared_ptr<const engine::audio::AudioClip> Clip(double seconds) {
    std::string error;
    // The length makes the file name, as in "clip0.500000.wav", so sources of equal length share
    // one path.
    auto clip = audio.LoadClip(folder.Wav("clip" + std::to_string(seconds) + ".wav", seconds), error);
    EXPECT_TRUE(clip) << error;
    return clip;
  }
  AudioSource& Source(double seconds, const std::string& name = "s") {
    AudioSource& s = engine::CreateObject(name).AddComponent<AudioSource>();
    s.clip = Clip(seconds);
    return s;
  }
  // Steps until the source stops (at most `limit` frames); the number of frames it took.
  int FramesUntilSilent(AudioSource& s, float dt, int limit = 1000) {
    int frames = 0;
    while (s.isPlaying() && frames < limit) loop.Step(dt), ++frames;
    // A result equal to the limit means that the source may still be playing.
    return frames;
  }
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForItsClipLengthOnTheGameClock) {
  struct Case {
    double clip;
    float pitch;
    bool loop;
    float dt;
    int frames;  // until isPlaying turns false, the voice starting in the first; 1000 = never
  };
  // The first frame only starts the voice, which adds one to the count: 1.0 s at 0.1 s a frame
  // takes 10 + 1 frames, and at pitch 2 it takes 5 + 1. The looping clip runs into the limit of
  // 1000.
  for (Case c : {Case{1.0, 1, false, 0.1f, 11}, Case{0.5, 1, false, 0.02f, 26}, Case{1.0, 2, false, 0.1f, 6},
                 Case{0.25, 1, true, 0.1f, 1000}}) {
    AudioSource& s = Source(c.clip);
    s.pitch = c.pitch;
    s.loop = c.loop;
    s.Play();
    EXPECT_TRUE(s.isPlaying()) << "playing from the call on";
    EXPECT_EQ(FramesUntilSilent(s, c.dt), c.frames) << c.clip << " s at pitch " << c.pitch;
    const NullAudioBackend::Voice& v = null().voices().back();
    // The starting frame adds no played time. The loop case reaches 999 * 0.1 = 99.9 s, so the
    // count does not wrap at the clip's 0.25 s.
    EXPECT_NEAR(v.playedSeconds, (c.frames - 1) * c.dt, 1e-4);
    engine::Destroy(s.object());
    loop.Step(c.dt);
  }
}

TEST_F(AudioSourceTest, DisablingStoppingOrDestroyingEndsTheVoiceWithinTheFrame) {
  struct Case {
    const char* name;
    void (*end)(AudioSource&);
  };
  const Case cases[] = {
      {"Stop", [](AudioSource& s) { s.Stop(); }},
      {"disable the component", [](AudioSource& s) { s.SetEnabled(false); }},
      {"deactivate the object", [](AudioSource& s) { s.object().SetActive(false); }},
      {"destroy the object", [](AudioSource& s) { engine::Destroy(s.object()); }},
  };
  for (const Case& c : cases) {
    AudioSource& s = Source(10, c.name);
    // Tells afterwards whether the component still exists, which the plain reference cannot.
    engine::Ref<AudioSource> ref(&s);
    s.Play();
    loop.Step(0.1f);
    ASSERT_EQ(null().playingCount(), 1) << c.name;
    c.end(s);
    loop.Step(0.1f);
    EXPECT_EQ(null().playingCount(), 0) << c.name;
    // Sources that were only stopped or disabled are still there and must be destroyed, or the
    // final count of zero would fail.
    if (ref) {
      EXPECT_FALSE(ref->isPlaying()) << c.name;
      engine::Destroy(ref->object());
      loop.Step(0.1f);
    }
  }
  EXPECT_EQ(audio.sourceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeFollowsAtOnceWhilePitchIsTakenAtTheStart) {
  AudioSource& s = Source(10);
  s.volume = 0.8f;
  s.Play();
  loop.Step(0.1f);
  // The id leads back to this same voice later, so the checks would not be met by a new voice
  // started with the new values.
  const engine::audio::VoiceId id = null().voices().back().id;
  s.volume = 0.3f;
  s.pitch = 2;
  loop.Step(0.1f);
  EXPECT_FLOAT_EQ(null().Find(id)->params.volume, 0.3f);
  EXPECT_FLOAT_EQ(null().Find(id)->params.pitch, 1.0f);
}

TEST_F(AudioSourceTest, PlayWhilePlayingStartsTheClipAgain) {
  AudioSource& s = Source(1);
  s.Play();
  for (int i = 0; i < 6; ++i) loop.Step(0.1f);
  s.Play();
  // Six frames of the first run are gone. Had the second Play been ignored, only 5 frames would be
  // left instead of 11.
  EXPECT_EQ(FramesUntilSilent(s, 0.1f), 11) << "a full second from the second Play";
  EXPECT_EQ(null().voices().size(), 2u);
  EXPECT_EQ(null().playingCount(), 0);
}

TEST_F(AudioSourceTest, AnInactiveSourceOrOneWithoutAClipPlaysNothing) {
  AudioSource& inactive = Source(1, "inactive");
  inactive.object().SetActive(false);
  inactive.Play();
  AudioSource& empty = engine::CreateObject("empty").AddComponent<AudioSource>();
  empty.Play();
  loop.Step(0.1f);
  EXPECT_FALSE(inactive.isPlaying());
  EXPECT_FALSE(empty.isPlaying());
  // The list keeps ended voices too, so an empty one shows that none was ever started.
  EXPECT_TRUE(null().voices().empty());
}

TEST_F(AudioSourceTest, SpatialSourcesFadeWithDistanceAndPanTowardTheirSide) {
  engine::Object& ears = engine::CreateObject("listener");
  audio.SetListener(&ears.transform());
  struct Case {
    glm::vec3 at;
    float blend;
    float volume, pan;
  };
  // Volume falls as 1 / distance: 4 units give 0.25, while 0.5 units stay at 1 and not 2. A blend
  // of 0.5 goes halfway from the flat sound: at 2 units the volume is (1 + 0.5) / 2 = 0.75 and the
  // pan 0.5. At 600 units the volume is 0 and not 1 / 600, so there is a distance past which
  // nothing is heard.
  for (Case c :
       {Case{{4, 0, 0}, 1, 0.25f, 1}, Case{{-4, 0, 0}, 1, 0.25f, -1}, Case{{4, 0, 0}, 0, 1, 0},
        Case{{0, 0, 0.5f}, 1, 1, 0}, Case{{2, 0, 0}, 0.5f, 0.75f, 0.5f}, Case{{600, 0, 0}, 1, 0, 1}}) {
    AudioSource& s = Source(10);
    s.spatialBlend = c.blend;
    s.transform().SetPosition(c.at);
    s.Play();
    loop.Step(0.1f);
    const NullAudioBackend::Voice& v = null().voices().back();
    EXPECT_NEAR(v.params.volume, c.volume, 1e-5) << c.at.x << " blend " << c.blend;
    EXPECT_NEAR(v.params.pan, c.pan, 1e-5) << c.at.x << " blend " << c.blend;
    engine::Destroy(s.object());
  }
}

TEST_F(AudioSourceTest, ClipsAreReadOnceAndBadFilesAreNamed) {
  const std::string path = folder.Wav("a.wav", 0.75);
  std::string error;
  auto a = audio.LoadClip(path, error);
  ASSERT_TRUE(a);
  EXPECT_DOUBLE_EQ(a->length, 0.75);
  EXPECT_EQ(a->channels, 1);
  // Compares the pointers: the second load returns the same clip object.
  EXPECT_EQ(audio.LoadClip(path, error), a);

  struct Case {
    std::string file;
    const char* error;
  };
  const Case cases[] = {{(folder.dir() / "missing.wav").string(), "cannot open the file"},
                        {folder.Text("text.wav", "hello, this is not a sound"), "not a RIFF/WAVE file"}};
  for (const Case& c : cases) {
    // Cleared so that the message of the previous case cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(audio.LoadClip(c.file, error));
    EXPECT_EQ(error, c.error);
  }
}

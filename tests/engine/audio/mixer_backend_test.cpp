/*
 * Opens the audio backend with SDL's dummy driver to play a clip, and with an unknown driver name
 * to reach the fallback. The driver is chosen through an environment variable, so it must be set
 * before OpenAudioBackend is called. Being the first local in each test, the guard is destroyed
 * last and restores the variable after the loop and the backend are gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"

namespace {

// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // Copied because setenv may invalidate the pointer. The flag tells a variable that was unset
    // from one set to an empty string.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (had_)
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(MixerBackend, PlaysAndStopsAClipOnTheDummyDevice) {
  AudioDriver driver("dummy");
  engine::Loop loop;
  loop.context().assets.SetRoot(HC_ASSETS_DIR);
  loop.scenes().CreateScene("Test");
  auto backend = engine::audio::OpenAudioBackend();
  // On the null backend the rest would pass without touching the mixer.
  ASSERT_STREQ(backend->name(), "SDL2_mixer");
  engine::audio::Audio& audio = loop.context().Service<engine::audio::Audio>();
  audio.SetBackend(std::move(backend));

  auto& music = engine::CreateObject("music").AddComponent<engine::audio::AudioSource>();
  std::string error;
  music.clip = audio.LoadClip("audio/music_menu_1.wav", error);
  ASSERT_TRUE(music.clip) << error;
  music.loop = true;
  music.pitch = 1.5f;  // the mixer plays a stretched copy
  music.Play();
  loop.Step(0.1f);
  loop.Step(0.1f);
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  loop.Step(0.1f);
  EXPECT_FALSE(music.isPlaying());
}

TEST(MixerBackend, FallsBackToTheNullBackendWhenNoDeviceOpens) {
  AudioDriver driver("no-such-driver");
  engine::log::Capture cap;
  engine::log::SetConsoleEnabled(false);
  auto backend = engine::audio::OpenAudioBackend();
  // Back on before the checks, since a failing ASSERT leaves the test early.
  engine::log::SetConsoleEnabled(true);
  EXPECT_STREQ(backend->name(), "null");
  ASSERT_EQ(cap.entries().size(), 1u);
  EXPECT_EQ(cap.entries()[0].level, engine::log::Level::Warning);
  EXPECT_NE(cap.entries()[0].text.find("No audio device"), std::string::npos);
}

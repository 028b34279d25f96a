/*
 * Reads every .wav file directly inside the assets' audio folder and checks its format and length,
 * with files named "music_..." held to longer bounds than the rest.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_clip.h"

// The committed clips are what the generator writes: small mono files that every backend can play.
TEST(AudioAssets, EveryClipIsShortMonoSixteenBitAtTheGeneratorsRate) {
  int clips = 0, music = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(HC_ASSETS_DIR) + "/audio")) {
    if (entry.path().extension() != ".wav") continue;
    ++clips;
    std::string error;
    auto clip = engine::audio::ReadWavClip(entry.path().string(), error);
    ASSERT_TRUE(clip) << entry.path() << ": " << error;
    EXPECT_EQ(clip->channels, 1) << entry.path();
    EXPECT_EQ(clip->sampleRate, 22050) << entry.path();
    EXPECT_EQ(clip->bitsPerSample, 16) << entry.path();
    const bool isMusic = entry.path().filename().string().starts_with("music_");
    music += isMusic;
    EXPECT_LE(clip->length, isMusic ? 20.0 : 5.0) << entry.path();
    EXPECT_GT(clip->length, isMusic ? 8.0 : 0.05) << entry.path();
  }
  // An empty folder would skip every check in the loop, so the counts demand at least four music
  // clips and one clip that is not music.
  EXPECT_GE(music, 4);
  EXPECT_GT(clips, music);
}

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "game/data/configs/asset_references.h"
#include "game/data/configs/configs.h"

// Every sound the configurations name (shots and reloads per weapon, hits, head-shot kills, interface
// sounds, music) is a committed clip that the audio can read.
TEST(SoundAssets, EverySoundTheConfigsNameIsAPlayableClip) {
  const game::Configs configs = game::LoadConfigs(HC_ASSETS_DIR);
  int sounds = 0;
  for (const game::AssetReference& ref : game::CollectAssetReferences(configs)) {
    if (!ref.path.ends_with(".wav")) continue;
    ++sounds;
    std::string error;
    EXPECT_TRUE(engine::audio::ReadWavClip(std::string(HC_ASSETS_DIR) + "/" + ref.path, error))
        << ref.owner << ": " << ref.field << ": " << ref.path << ": " << error;
  }
  EXPECT_GT(sounds, 0);
}

/*
 * Populates scenes from JSON text and checks that an AudioSource gets its fields and its clip, or
 * that the error says where loading failed. The fixture first makes a temporary folder the assets
 * root, writes a clip there and registers the audio components, since the scenes name both the
 * clip and the component type by plain strings.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/core/loop.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "tests/engine/audio/test_clip.h"

namespace {

struct AudioLoading : ::testing::Test {
  // Declared before the loop and so destroyed after it: the files outlast everything that may
  // refer to them.
  test::ClipFolder folder;
  engine::Loop loop;
  AudioLoading() {
    loop.context().assets.SetRoot(folder.dir());
    folder.Wav("shot.wav", 0.5);
    engine::audio::RegisterAudioComponents(loop.context().Service<engine::io::SceneLoader>().registry());
  }
  // "level.json" is only the label that error messages carry; no such file is read.
  engine::Scene& Load(const std::string& text) {
    engine::Scene& scene = loop.scenes().CreateScene("T");
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(text),
                                                               "level.json");
    return scene;
  }
};

}  // namespace

TEST_F(AudioLoading, ReadsEveryFieldWithTheClipFromTheAssetsFolder) {
  engine::Scene& scene = Load(
      R"({"objects": [{"name": "Gun", "components": [{"type": "AudioSource", "clip": "shot.wav",
          "volume": 0.5, "pitch": 1.2, "loop": true, "spatialBlend": 1}]}]})");
  auto* s = scene.Find("Gun")->GetComponent<engine::audio::AudioSource>();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->clip);
  EXPECT_DOUBLE_EQ(s->clip->length, 0.5);
  EXPECT_FLOAT_EQ(s->volume, 0.5f);
  EXPECT_FLOAT_EQ(s->pitch, 1.2f);
  EXPECT_TRUE(s->loop);
  EXPECT_FLOAT_EQ(s->spatialBlend, 1);
}

TEST_F(AudioLoading, AClipThatCannotBeReadFailsWithTheFileAndField) {
  try {
    Load(R"({"objects": [{"name": "Gun", "components": [{"type": "AudioSource", "clip": "nope.wav"}]}]})");
    FAIL() << "loaded";
  } catch (const engine::io::LoadError& e) {
    // Pins the whole message: file label, JSON path to the field, cause, then object and
    // component. Both zeros in the path are indices, for the first object and its first component.
    EXPECT_STREQ(e.what(),
                 "level.json: /objects/0/components/0/clip: cannot read the audio clip: cannot open the file "
                 "(object 'Gun', AudioSource)");
  }
}

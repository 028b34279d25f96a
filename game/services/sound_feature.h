#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace engine::di {
class Resolver;
}

namespace game {

class SaveFeature;

// Gives an audio source the volume the player chose. Applied once: a sound keeps the volume it started
// with; only the music tracks follow later changes (MusicFeature).
class SoundFeature {
 public:
  void Inject(engine::di::Resolver& resolver);

  // Absent or destroyed sources are left alone.
  void SetUpSFXAudioSource(engine::Ref<engine::audio::AudioSource> audioSource);
  void SetUpMusicAudioSource(engine::Ref<engine::audio::AudioSource> audioSource);
  // pitch := a random float in min..max, both ends included.
  void SetRandomPitch(engine::Ref<engine::audio::AudioSource> audio, float min, float max);

 private:
  engine::Ref<SaveFeature> _saveFeature;
};

}  // namespace game

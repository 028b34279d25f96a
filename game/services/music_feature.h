#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/rx/subscription.h"

namespace engine::di {
class Resolver;
}

namespace game {

class SaveFeature;
class SoundFactory;
class SoundFeature;
struct SoundConfig;

// Keeps at most one menu track and one level track, each picked at random from its list, and holds both
// at the saved music volume. A track belongs to the root scene's sound container, so it outlives levels;
// it ends only when this service ends it (the object goes at the end of that frame).
class MusicFeature {
 public:
  void Inject(engine::di::Resolver& resolver);

  // Follows the music volume of the loaded record from now on (it gets the current value at once). Once,
  // after the record is loaded.
  void Init();

  // Replace the track with a random one of its list; an empty list leaves no track (a warning).
  void SetRandomMainMenuMusic();
  void SetRandomOnLevelMusic();
  void DestroyMainMenuMusic();
  void DestroyOnLevelMusic();
  void UpdateAllMusicSoundVolume();

  // The tracks as they stand: null when absent or destroyed.
  engine::Ref<engine::audio::AudioSource> mainMenuMusic() const { return _currentPlayingMainMenuMusic; }
  engine::Ref<engine::audio::AudioSource> onLevelMusic() const { return _currentOnLevelMusic; }

 private:
  engine::Ref<engine::audio::AudioSource> _currentPlayingMainMenuMusic;
  engine::Ref<engine::audio::AudioSource> _currentOnLevelMusic;
  SoundFactory* _soundFactory = nullptr;
  SoundFeature* _soundFeature = nullptr;
  const SoundConfig* _soundConfig = nullptr;
  engine::Ref<SaveFeature> _saveFeature;
  engine::rx::Subscription _musicVolume;  // for the service's life
};

}  // namespace game

/*
 * Keeps at most one menu track and one level track, each picked at random from the sound config,
 * and has the sound service set up both whenever a track or the saved music volume changes. Inject
 * must come before everything else, and Init before volume changes can reach the tracks.
 */
#include "game/services/music_feature.h"

#include <string>
#include <vector>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "game/data/configs/sound_config.h"
#include "game/services/save_feature.h"
#include "game/services/sound_factory.h"
#include "game/services/sound_feature.h"

namespace game {
namespace {

// An empty list gives a null track, so the caller's field ends up empty.
engine::Ref<engine::audio::AudioSource> CreateRandom(SoundFactory& factory,
                                                     const std::vector<std::string>& list, const char* what) {
  if (list.empty()) {
    engine::log::Warning("No {} music configured; none plays", what);
    return nullptr;
  }
  // The upper bound is the list size and is not itself drawn: three tracks give 0, 1 or 2.
  const int index = engine::Frame().random.Range(0, static_cast<int>(list.size()));
  return factory.CreatMusic(list[static_cast<size_t>(index)]);
}

void DestroyTrack(const engine::Ref<engine::audio::AudioSource>& track) {
  if (track) engine::Destroy(track->object());
}

}  // namespace

void MusicFeature::Inject(engine::di::Resolver& resolver) {
  _soundFactory = &resolver.Resolve<SoundFactory>();
  _soundFeature = &resolver.Resolve<SoundFeature>();
  _soundConfig = &resolver.Resolve<SoundConfig>();
  _saveFeature = &resolver.Resolve<SaveFeature>();
}

// The callback ignores the value it is handed; the sound service sets the sources up.
void MusicFeature::Init() {
  _musicVolume =
      _saveFeature->GetMusicVolume().Subscribe([this](const float&) { UpdateAllMusicSoundVolume(); });
}

// The old track goes first, so two menu tracks do not overlap, and the new one is set up at once
// instead of at the next volume change.
void MusicFeature::SetRandomMainMenuMusic() {
  DestroyMainMenuMusic();
  _currentPlayingMainMenuMusic = CreateRandom(*_soundFactory, _soundConfig->AllMenuMusicTemplates, "menu");
  UpdateAllMusicSoundVolume();
}

void MusicFeature::SetRandomOnLevelMusic() {
  DestroyOnLevelMusic();
  _currentOnLevelMusic = CreateRandom(*_soundFactory, _soundConfig->AllOnLevelMusicTemplates, "level");
  UpdateAllMusicSoundVolume();
}

// The level track is left alone; changing from one kind of music to the other takes a call for
// each.
void MusicFeature::DestroyMainMenuMusic() { DestroyTrack(_currentPlayingMainMenuMusic); }

void MusicFeature::DestroyOnLevelMusic() { DestroyTrack(_currentOnLevelMusic); }

void MusicFeature::UpdateAllMusicSoundVolume() {
  _soundFeature->SetUpMusicAudioSource(_currentPlayingMainMenuMusic);
  _soundFeature->SetUpMusicAudioSource(_currentOnLevelMusic);
}

}  // namespace game

/*
 * Copies the player's current effects or music volume from SaveFeature onto a source, or gives the
 * source a random pitch. The volume methods need Inject first; SetRandomPitch draws from the frame
 * context and does not touch the save service.
 */
#include "game/services/sound_feature.h"

#include "engine/core/frame_context.h"
#include "engine/di/resolver.h"
#include "game/services/save_feature.h"

namespace game {

void SoundFeature::Inject(engine::di::Resolver& resolver) { _saveFeature = &resolver.Resolve<SaveFeature>(); }

void SoundFeature::SetUpSFXAudioSource(engine::Ref<engine::audio::AudioSource> audioSource) {
  if (audioSource) audioSource->volume = _saveFeature->GetSFXVolume().Value();
}

void SoundFeature::SetUpMusicAudioSource(engine::Ref<engine::audio::AudioSource> audioSource) {
  if (audioSource) audioSource->volume = _saveFeature->GetMusicVolume().Value();
}

void SoundFeature::SetRandomPitch(engine::Ref<engine::audio::AudioSource> audio, float min, float max) {
  if (audio) audio->pitch = engine::Frame().random.Range(min, max);
}

}  // namespace game

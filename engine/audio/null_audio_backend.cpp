/*
 * Simulates playback without a device: Play lists a voice, Advance adds game time to it, and a
 * voice that does not loop is marked finished once its pitched time reaches the clip's length.
 * Finished voices stay listed for inspection until Play trims them.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine::audio {

VoiceId NullAudioBackend::Play(const AudioClip& clip, const VoiceParams& params) {
  const size_t finished = static_cast<size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.playing; }));
  if (finished > kFinishedKept) {
    size_t drop = finished - kFinishedKept;
    // Erases from the front, so the oldest finished voices go first: with 260 finished, the first
    // 4 are dropped and playing ones are skipped.
    std::erase_if(voices_, [&drop](const Voice& v) { return !v.playing && drop && drop--; });
  }
  Voice v;
  v.id = next_++;
  v.clip = clip.path;
  v.params = params;
  v.length = clip.length;
  v.playing = clip.length > 0;
  voices_.push_back(std::move(v));
  // A clip without length is still listed, but as finished, and the caller gets 0.
  return voices_.back().playing ? voices_.back().id : 0;
}

void NullAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
  if (Voice* v = Get(voice); v && v->playing) {
    v->params.volume = params.volume;
    v->params.pan = params.pan;
  }
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = Get(voice)) v->playing = false;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->playing;
}

void NullAudioBackend::Advance(float dt) {
  for (Voice& v : voices_) {
    if (!v.playing) continue;
    v.playedSeconds += dt;
    const double pitch = std::max(v.params.pitch, 0.01f);
    // A 2-second clip at pitch 2 ends after 1 second; the epsilon absorbs rounding in the summed
    // steps.
    if (!v.params.loop && v.playedSeconds * pitch + Time::kEpsilon >= v.length) v.playing = false;
  }
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  for (const Voice& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

NullAudioBackend::Voice* NullAudioBackend::Get(VoiceId voice) { return const_cast<Voice*>(Find(voice)); }

int NullAudioBackend::playingCount() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

}  // namespace engine::audio

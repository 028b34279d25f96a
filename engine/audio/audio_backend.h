#pragma once
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

using VoiceId = uint32_t;  // 0 is "no voice"

// What one playing voice sounds like this frame. `volume` already holds the distance attenuation.
struct VoiceParams {
  float volume = 1;
  float pan = 0;  // -1 left .. 1 right
  float pitch = 1;
  bool loop = false;
};

// Where sound goes: the SDL2_mixer device, or the null backend that only keeps the books. Called on the
// main thread only, from the audio pass of the frame.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts a voice; 0 when it cannot play (no sample data, no free channel).
  virtual VoiceId Play(const AudioClip& clip, const VoiceParams& params) = 0;
  // Volume and pan follow at once; pitch and loop are taken at Play.
  virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Once a frame, before the voices are polled, with the frame's game time.
  virtual void Advance(float dt) { (void)dt; }
};

}  // namespace engine::audio

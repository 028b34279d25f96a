#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine::audio {

// Plays through SDL2_mixer. Each voice takes a mixer channel; a finished channel is noticed when the
// frame polls it, and a channel reused since then belongs to its new voice only.
class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the audio device; null (with `error` set) when none opens, so the caller can fall back.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;

  const char* name() const override { return "SDL2_mixer"; }
  VoiceId Play(const AudioClip& clip, const VoiceParams& params) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;

  static constexpr int kChannels = 48;

 private:
  MixerAudioBackend() = default;
  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> samples;  // owns the data of a resampled chunk
  };
  struct ChunkFree {
    void operator()(Chunk* c) const;
  };
  using ChunkPtr = std::unique_ptr<Chunk, ChunkFree>;

  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
  ChunkPtr Resample(const Mix_Chunk& source, float pitch) const;
  int ChannelOf(VoiceId voice) const;
  void Apply(int channel, const VoiceParams& params);

  // By path, and by path and pitch in hundredths for pitched copies.
  std::map<std::pair<std::string, int>, ChunkPtr> chunks_;
  std::vector<VoiceId> owner_ = std::vector<VoiceId>(kChannels, 0);
  VoiceId next_ = 1;
  int frequency_ = 0;
  int deviceChannels_ = 0;
  bool sixteenBit_ = false;
};

// The mixer when an audio device opens, else the null backend (logged). CI has no device.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace engine::audio

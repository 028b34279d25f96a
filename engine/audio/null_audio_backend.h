#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine::audio {

// No device: keeps the books of what plays, at what volume, and for how long on the game clock, so tests
// and headless runs see the same voices a speaker would.
class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    VoiceId id = 0;
    std::string clip;  // the clip's path
    VoiceParams params;
    double length = 0;         // seconds at pitch 1
    double playedSeconds = 0;  // game time since it started
    bool playing = true;
  };

  const char* name() const override { return "null"; }
  VoiceId Play(const AudioClip& clip, const VoiceParams& params) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void Advance(float dt) override;

  // Voices in the order they started: the playing ones and the most recent finished ones.
  const std::vector<Voice>& voices() const { return voices_; }
  const Voice* Find(VoiceId voice) const;
  int playingCount() const;

  static constexpr size_t kFinishedKept = 256;  // a long headless run must not grow without end

 private:
  Voice* Get(VoiceId voice);
  std::vector<Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace engine::audio

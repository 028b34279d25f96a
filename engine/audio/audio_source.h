#pragma once
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine::audio {

class Audio;

// Plays a clip from its object's place. Play and Stop take effect in the frame's audio pass; isPlaying is
// true from Play until Stop or until the clip has played out. Disabling or destroying the source stops it.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;  // null plays nothing
  float volume = 1;                       // 0 silent, 1 full
  float pitch = 1;                        // playback speed; taken when the clip starts
  bool loop = false;
  float spatialBlend = 0;  // 0 plain 2D, 1 fully placed in the world around the listener

  ~AudioSource() override;

  // Starts the clip from its beginning (again, when it already plays). Ignored while inactive.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Audio;
  Audio* audio_ = nullptr;  // the service it is listed with (outlives every scene)
  VoiceId voice_ = 0;
  VoiceParams sent_;  // what the backend last got, so unchanged voices are not touched
  bool playing_ = false;
  bool pendingPlay_ = false;
};

}  // namespace engine::audio

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/hooks.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine::audio {

class AudioSource;

// The audio of one frame context (engine::Frame().Service<audio::Audio>()): the backend, the clip cache,
// the listener and every live source. Its pass runs in the Render phase: the backend's clock advances,
// finished voices are noticed, changed volumes are sent, and the sources played this frame start.
// The backend is the null one until the app installs another.
class Audio {
 public:
  Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio();

  // Stops every voice of the old backend first.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // A WAV clip by path (relative ones under the frame's assets folder), read once; null (with `error` set)
  // when it cannot be read.
  std::shared_ptr<const AudioClip> LoadClip(std::string_view path, std::string& error);

  // Where the ears are for spatial sources; without one every source plays as 2D.
  void SetListener(Transform* listener) { listener_ = listener; }

  size_t sourceCount() const { return sources_.size(); }

  // Distance from the listener at which a fully spatial source starts to fade (1/distance beyond it).
  static constexpr float kMinDistance = 1;
  static constexpr float kMaxDistance = 500;  // silent beyond

 private:
  friend class AudioSource;
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Start(AudioSource& source);
  void Halt(AudioSource& source);
  void Pass(float dt);
  std::shared_ptr<const AudioClip> LoadClipByFullPath(std::string_view path, std::string& error);
  VoiceParams ParamsOf(const AudioSource& source) const;

  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;  // by normalised full path
  // By the path as it was asked for: a shot's sound asks for the same clip every shot.
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>, PathHash, std::equal_to<>> asked_;
  std::string askedRoot_;  // the assets root `asked_` was filled under
  std::vector<AudioSource*> sources_;
  Ref<Transform> listener_;
  Hooks* hooks_;
  Hooks::Id pass_ = 0;
};

}  // namespace engine::audio

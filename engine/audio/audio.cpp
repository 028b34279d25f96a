/*
 * Keeps the list of live sources and, once a frame in the Render phase, brings the backend's
 * voices in line with them. Sources only set flags when played; the pass turns those into voices,
 * drops finished ones and sends changed volume or pan. Clips are cached twice, by the path asked
 * for and by full path.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/frame_context.h"
#include "engine/core/object.h"

namespace engine::audio {

// The hooks are remembered so that the destructor removes the pass from the same ones, whichever
// frame context is current by then.
Audio::Audio() : backend_(std::make_unique<NullAudioBackend>()), hooks_(&Frame().hooks) {
  sources_.reserve(64);
  pass_ = hooks_->Add(Phase::Render, [this] { Pass(Frame().time.deltaTime); });
}

Audio::~Audio() {
  hooks_->Remove(pass_);
  for (AudioSource* s : sources_) s->audio_ = nullptr;  // sources left in no scene (not expected)
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Voice ids mean something only to the backend that gave them, so they are stopped and zeroed
  // before the old backend is destroyed.
  for (AudioSource* s : sources_) {
    if (s->voice_) backend_->Stop(s->voice_);
    s->voice_ = 0;
    s->pendingPlay_ = s->playing_;  // playing sources start again on the new backend
  }
  backend_ = std::move(backend);
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view path, std::string& error) {
  const std::string& root = Frame().assets.root().native();
  // A relative path names another file under another root, so the quick cache is dropped when the
  // root changes.
  if (root != askedRoot_) {
    asked_.clear();
    askedRoot_ = root;
  }
  if (auto it = asked_.find(path); it != asked_.end()) return it->second;
  std::shared_ptr<const AudioClip> clip = LoadClipByFullPath(path, error);
  // Only successes are cached; a failed path is read again at the next request.
  if (clip) asked_.emplace(std::string(path), clip);
  return clip;
}

std::shared_ptr<const AudioClip> Audio::LoadClipByFullPath(std::string_view path, std::string& error) {
  const std::string key = std::filesystem::path(Frame().assets.Resolve(path)).lexically_normal().string();
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  std::shared_ptr<const AudioClip> clip = ReadWavClip(key, error);
  if (clip) clips_.emplace(key, clip);
  return clip;
}

void Audio::Add(AudioSource& source) { sources_.push_back(&source); }

void Audio::Remove(AudioSource& source) {
  auto it = std::find(sources_.begin(), sources_.end(), &source);
  if (it == sources_.end()) return;
  *it = sources_.back();  // the order of sources does not matter to the pass
  sources_.pop_back();
}

void Audio::Halt(AudioSource& source) {
  if (source.voice_) backend_->Stop(source.voice_);
  source.voice_ = 0;
}

// Any earlier voice is halted first, so playing again restarts the sound instead of layering it.
// What is sent is kept for Pass to compare against, and a backend that gives voice 0 leaves the
// source not playing.
void Audio::Start(AudioSource& source) {
  source.pendingPlay_ = false;
  Halt(source);
  source.sent_ = ParamsOf(source);
  source.voice_ = backend_->Play(*source.clip, source.sent_);
  if (!source.voice_) source.playing_ = false;
}

VoiceParams Audio::ParamsOf(const AudioSource& s) const {
  VoiceParams p;
  p.volume = std::clamp(s.volume, 0.0f, 1.0f);
  p.pitch = s.pitch;
  p.loop = s.loop;
  const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
  const Transform* ears = listener_.Get();
  if (blend <= 0 || !ears) return p;
  const glm::vec3 offset = s.transform().position() - ears->position();
  const float distance = glm::length(offset);
  const float fade =
      distance > kMaxDistance ? 0 : std::min(1.0f, kMinDistance / std::max(distance, kMinDistance));
  // The blend mixes the unfaded and faded volume. At volume 0.8, blend 0.5 and distance 4, fade is
  // 0.25 and the result is 0.8 * 0.625 = 0.5.
  p.volume *= 1 - blend + blend * fade;
  // With the source at the listener there is no direction to divide out, so pan stays in the
  // centre.
  if (distance > 1e-4f) p.pan = blend * glm::dot(offset / distance, ears->right());
  return p;
}

void Audio::Pass(float dt) {
  backend_->Advance(dt);
  // Index walk: a source may not come or go during the pass, but nothing here holds an iterator anyway.
  for (size_t i = 0; i < sources_.size(); ++i) {
    AudioSource& s = *sources_[i];
    // Checked before the voice, so a source replayed as its old voice ends is restarted, not
    // marked finished.
    if (s.pendingPlay_) {
      Start(s);
      continue;
    }
    if (!s.voice_) continue;
    if (!backend_->IsPlaying(s.voice_)) {
      s.voice_ = 0;
      s.playing_ = false;
      continue;
    }
    const VoiceParams now = ParamsOf(s);
    if (now.volume != s.sent_.volume || now.pan != s.sent_.pan) {
      s.sent_ = now;
      backend_->SetParams(s.voice_, now);
    }
  }
}

}  // namespace engine::audio

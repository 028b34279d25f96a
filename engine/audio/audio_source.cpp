/*
 * Records play and stop requests for the frame's Audio, which holds a plain pointer to each source
 * from Awake until it is removed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/frame_context.h"

namespace engine::audio {

AudioSource::~AudioSource() {
  if (audio_) audio_->Remove(*this);
}

void AudioSource::Awake() {
  audio_ = &Frame().Service<Audio>();
  audio_->Add(*this);
}

void AudioSource::Play() {
  if (!audio_ || !isActiveAndEnabled()) return;
  playing_ = clip != nullptr;
  // The voice starts in the next audio pass, so several calls before it start just one.
  pendingPlay_ = playing_;
}

void AudioSource::Stop() {
  playing_ = false;
  pendingPlay_ = false;
  if (audio_) audio_->Halt(*this);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  // Stop needs audio_ to halt the voice, so the pointer is cleared last.
  Stop();
  if (audio_) audio_->Remove(*this);
  audio_ = nullptr;
}

}  // namespace engine::audio

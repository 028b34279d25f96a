/*
 * Plays voices on SDL2_mixer channels and falls back to a silent backend when no device opens.
 * Play asks ChunkFor for the clip's samples, made once per path and pitch and then kept in
 * chunks_, starts them on a free channel and notes the new voice id in owner_. SetParams, Stop and
 * IsPlaying find the channel again by searching owner_ for that id, so an id whose channel has
 * gone to a newer voice matches nothing.
 */
#include "engine/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

namespace engine::audio {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    // Balances the successful init above, since no object exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
  Mix_AllocateChannels(kChannels);
  Uint16 format = 0;
  // The device may run in another format than the one requested; Resample depends on the real
  // channel count and on 16-bit samples.
  Mix_QuerySpec(&b->frequency_, &format, &b->deviceChannels_);
  b->sixteenBit_ = format == AUDIO_S16SYS;
  return b;
}

// The order matters: channels stop before the chunks they read are freed, and chunks are freed
// while the mixer is still open.
MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::ChunkFree::operator()(Chunk* c) const {
  if (c->chunk) Mix_FreeChunk(c->chunk);  // a resampled chunk does not own its samples: `c` does
  delete c;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
  // Rounding to hundredths bounds the number of cached copies: 1.257 becomes 126, and the clamp
  // keeps keys within 10 to 300.
  const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 3.0f) * 100));
  auto& base = chunks_[{clip.path, 100}];
  // A failed load leaves an entry with a null chunk, so the file is tried and the error logged
  // only once.
  if (!base) {
    base.reset(new Chunk());
    base->chunk = Mix_LoadWAV(clip.path.c_str());
    if (!base->chunk) log::Error("Cannot load audio clip '{}': {}", clip.path, Mix_GetError());
  }
  // Without 16-bit output the clip plays at its normal speed, as Resample reads int16_t samples.
  if (!base->chunk || hundredths == 100 || !sixteenBit_) return base->chunk;
  // Inserting into a std::map does not move other entries, so `base` stays valid here.
  auto& pitched = chunks_[{clip.path, hundredths}];
  if (!pitched) pitched = Resample(*base->chunk, hundredths / 100.0f);
  return pitched->chunk;
}

// A pitched copy: the device has no pitch control, so the samples are stretched by linear interpolation.
MixerAudioBackend::ChunkPtr MixerAudioBackend::Resample(const Mix_Chunk& source, float pitch) const {
  ChunkPtr out(new Chunk());
  const int ch = std::max(deviceChannels_, 1);
  const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
  const size_t inFrames = source.alen / (sizeof(int16_t) * ch);
  // Pitch 2 turns 1000 frames into 500, which play in half the time.
  const size_t outFrames = static_cast<size_t>(inFrames / pitch);
  out->samples.resize(outFrames * ch * sizeof(int16_t));
  auto* dst = reinterpret_cast<int16_t*>(out->samples.data());
  for (size_t f = 0; f < outFrames; ++f) {
    const double at = f * static_cast<double>(pitch);
    const size_t i = static_cast<size_t>(at);
    const double t = at - i;
    // The last source frame has no successor and blends with itself. An empty clip never gets
    // here, so inFrames - 1 cannot wrap.
    const size_t j = std::min(i + 1, inFrames - 1);
    for (int c = 0; c < ch; ++c)
      dst[f * ch + c] = static_cast<int16_t>(in[i * ch + c] * (1 - t) + in[j * ch + c] * t);
  }
  // The mixer chunk points into `samples` without copying, so that vector must not be resized
  // afterwards.
  out->chunk = Mix_QuickLoad_RAW(out->samples.data(), static_cast<Uint32>(out->samples.size()));
  return out;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, const VoiceParams& params) {
  Mix_Chunk* chunk = ChunkFor(clip, params.pitch);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
  const VoiceId id = next_++;
  // Overwrites the id of a voice that finished on this channel; from here on the old id is
  // unknown.
  owner_[channel] = id;
  Apply(channel, params);
  return id;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
  if (!voice) return -1;
  auto it = std::find(owner_.begin(), owner_.end(), voice);
  return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
}

// Sets volume and pan only; pitch and loop are fixed when the voice starts. Panning lowers the far
// side and never boosts the near one: pan 0.5 gives left 128, right 255.
void MixerAudioBackend::Apply(int channel, const VoiceParams& params) {
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  const float pan = std::clamp(params.pan, -1.0f, 1.0f);
  const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan)));
  const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan)));
  Mix_SetPanning(channel, left, right);
}

void MixerAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
  // A finished voice keeps its owner_ entry until the channel is reused, hence the extra IsPlaying
  // check.
  if (const int channel = ChannelOf(voice); channel >= 0 && IsPlaying(voice)) Apply(channel, params);
}

void MixerAudioBackend::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  owner_[channel] = 0;
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel);
}

std::unique_ptr<AudioBackend> OpenAudioBackend() {
  std::string error;
  if (auto mixer = MixerAudioBackend::Open(error)) return mixer;
  log::Warning("No audio device ({}); sound is muted", error);
  return std::make_unique<NullAudioBackend>();
}

}  // namespace engine::audio

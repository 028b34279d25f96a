/*
 * Teaches the scene loader to fill an AudioSource from its fields, fetching the clip through the
 * frame's Audio service, which must therefore be reachable while a scene loads.
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame_context.h"

namespace engine::audio {

void RegisterAudioComponents(io::ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource", [](AudioSource& s, const io::Reader& r) {
    // A missing or null clip is no error and leaves the source without one.
    if (r.Has("clip") && !r.Child("clip").json().is_null()) {
      const io::Reader field = r.Child("clip");
      std::string error;
      s.clip = Frame().Service<Audio>().LoadClip(field.As<std::string>(), error);
      if (!s.clip) field.Fail("cannot read the audio clip: " + error);
    }
    r.Get("volume", s.volume);
    r.Get("pitch", s.pitch);
    r.Get("loop", s.loop);
    r.Get("spatialBlend", s.spatialBlend);
  });
}

}  // namespace engine::audio

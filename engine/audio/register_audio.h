#pragma once
#include "engine/io/component_registry.h"

namespace engine::audio {

// "AudioSource" for scene and template files:
//   {"type": "AudioSource", "clip": "audio/shot_colt.wav", "volume": 1, "pitch": 1, "loop": false,
//    "spatialBlend": 0}
// A clip that cannot be read fails the load with the file and the field.
void RegisterAudioComponents(io::ComponentRegistry& registry);

}  // namespace engine::audio

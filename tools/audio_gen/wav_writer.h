#pragma once
#include <string>

#include "tools/audio_gen/dsp.h"

namespace audio_gen {

// Writes mono 16-bit PCM at kRate; samples are clamped to -1..1. False when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& samples);

}  // namespace audio_gen

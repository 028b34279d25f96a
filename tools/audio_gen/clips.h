#pragma once
#include <string>
#include <vector>

#include "tools/audio_gen/dsp.h"

namespace audio_gen {

struct Clip {
  std::string file;  // name under assets/audio/
  Buffer samples;
};

// Shots (one per weapon), reload, hits, kills, and the interface sounds.
std::vector<Clip> MakeEffects();
// Two menu and two level loops; each ends where it begins.
std::vector<Clip> MakeMusic();

}  // namespace audio_gen

#pragma once
#include <memory>
#include <string>

namespace engine::audio {

// A sound file as the engine knows it: where it is and how long it plays. The sample data itself belongs
// to the backend that plays it (the null backend never reads it).
struct AudioClip {
  std::string path;
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  double length = 0;  // seconds at pitch 1
};

// Reads the header of a PCM WAV file. Null, with `error` set, when the file is missing or not a WAV we
// can play.
std::shared_ptr<const AudioClip> ReadWavClip(const std::string& path, std::string& error);

}  // namespace engine::audio

/*
 * Walks the chunks of a WAV file to learn its format and playing time without loading any samples.
 * The format chunk supplies the frame size and rate, and the data chunk's declared size then gives
 * the length.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine::audio {
namespace {

// WAV numbers are little-endian: bytes 44 AC 00 00 give 0xAC44, or 44100. The top byte is widened
// to unsigned first, because shifting it as an int could reach the sign bit.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::shared_ptr<const AudioClip> ReadWavClip(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return nullptr;
  }
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return nullptr;
  }
  AudioClip clip;
  clip.path = path;
  bool haveFormat = false;
  unsigned char head[8];
  // Chunks in any order; a data chunk before the format chunk cannot be timed, so it is an error.
  while (in.read(reinterpret_cast<char*>(head), 8)) {
    const uint32_t size = U32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
      if (U16(fmt) != 1) {
        error = "only PCM WAV files are supported";
        return nullptr;
      }
      clip.channels = U16(fmt + 2);
      clip.sampleRate = static_cast<int>(U32(fmt + 4));
      clip.bitsPerSample = U16(fmt + 14);
      // Whole, non-zero bytes per sample and a positive rate keep the length division below from
      // dividing by zero.
      haveFormat =
          clip.channels > 0 && clip.sampleRate > 0 && clip.bitsPerSample % 8 == 0 && clip.bitsPerSample;
      // Skips any format bytes past the 16 just read, plus padding; a size of 18 skips 2.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (!haveFormat) break;
      const double frameBytes = clip.channels * (clip.bitsPerSample / 8);
      // For 16-bit stereo at 44100, a frame is 4 bytes, so 176400 bytes last 1 second.
      clip.length = size / frameBytes / clip.sampleRate;
      return std::make_shared<const AudioClip>(std::move(clip));
    } else {
      in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to an even size
    }
  }
  error = haveFormat ? "no data chunk" : "no valid format chunk";
  return nullptr;
}

}  // namespace engine::audio

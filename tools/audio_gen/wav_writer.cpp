/*
 * Writes a 44-byte RIFF header, then the samples, splitting integers into bytes lowest first so
 * the file is little-endian on any host.
 */
#include "tools/audio_gen/wav_writer.h"

#include <cstdint>
#include <fstream>

namespace audio_gen {
namespace {

void Put32(std::ofstream& out, uint32_t v) {
  const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {char(v), char(v >> 8)};
  out.write(b, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const Buffer& samples) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 4 for "WAVE", 24 for the fmt chunk, 8 for the data chunk's
  // header, then the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float v : samples) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    // Full scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767, stored as 0x8001.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
  }
  return static_cast<bool>(out);
}

}  // namespace audio_gen

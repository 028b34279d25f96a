/*
 * Gives a test a temporary directory that lives as long as the ClipFolder object. The constructor
 * creates it, the writers return full paths inside it, and the destructor removes it with all its
 * files, so a returned path is of no use after that.
 */
#pragma once
// Writes small silent WAV files of exact lengths for the audio tests, into a folder of their own.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

class ClipFolder {
 public:
  // The process id keeps test runs side by side apart, and the object's address does so for
  // folders alive in one process.
  ClipFolder()
      : dir_(std::filesystem::temp_directory_path() / ("hc-audio-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(reinterpret_cast<uintptr_t>(this)))) {
    std::filesystem::create_directories(dir_);
  }
  ~ClipFolder() {
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // A copy would remove the directory while the original still uses it.
  ClipFolder(const ClipFolder&) = delete;
  ClipFolder& operator=(const ClipFolder&) = delete;

  // Mono 16-bit at 1 kHz: `seconds` is exact to the millisecond.
  std::string Wav(const std::string& name, double seconds) const {
    const std::string path = (dir_ / name).string();
    std::ofstream out(path, std::ios::binary);
    // Two bytes a sample, rounded to the nearest sample: 0.75 s gives 750 samples and 1500 bytes.
    const uint32_t rate = 1000, bytes = static_cast<uint32_t>(seconds * rate + 0.5) * 2;
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data header, then the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < bytes; ++i) out.put(0);
    return path;
  }
  std::string Text(const std::string& name, const std::string& text) const {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace test

// Writes the game's sound clips: hc_audio_gen [output folder, default assets/audio of the source tree].
// Run by hand when a sound changes; the WAV files it writes are kept in the repository.
#include <cstdio>
#include <string>

#include "tools/audio_gen/clips.h"
#include "tools/audio_gen/wav_writer.h"

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : HC_AUDIO_DIR;
  int failed = 0;
  for (auto make : {audio_gen::MakeEffects, audio_gen::MakeMusic}) {
    for (const audio_gen::Clip& clip : make()) {
      const std::string path = dir + "/" + clip.file;
      if (!audio_gen::WriteWav(path, clip.samples)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ++failed;
        continue;
      }
      std::printf("%-24s %6.2f s\n", clip.file.c_str(),
                  static_cast<double>(clip.samples.size()) / audio_gen::kRate);
    }
  }
  return failed ? 1 : 0;
}

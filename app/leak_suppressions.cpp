// Linked into every sanitized executable (the game, the tests). Only third-party libraries are named
// here: a leak in our own code still fails the run.
#include "app/leak_suppressions.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// A real window brings in the system's D-Bus library and the GL driver, which keep state for the life
// of the process; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:_dri.so\n"; }

// The leak checker's scan at exit crashed inside the sanitizer runtime ("Tracer caught signal 11" in
// ScanRangeForPointers, at a range starting at 0x3980) after real-window runs: its record of the GL
// driver's dynamically allocated thread-local blocks, kept by intercepting __tls_get_addr, held a bogus
// range. Those blocks belong to the driver; our own thread-locals are static TLS and are still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace app {

void KeepSystemLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> pinned;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("libdbus-1.so") != std::string::npos || name.find("_dri.so") != std::string::npos)
          static_cast<std::vector<std::string>*>(out)->push_back(name);
        return 0;
      },
      &pinned);
  // RTLD_NOLOAD: only what is loaded already; RTLD_NODELETE: no later dlclose unloads it.
  for (const std::string& name : pinned)
    if (void* library = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) ::dlclose(library);
#endif
}

}  // namespace app

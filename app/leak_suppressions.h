#pragma once

namespace app {

// In a sanitized build, once the window and its GL context are up: keeps the system's D-Bus library and
// the GL driver in memory until the process ends. SDL_Quit unloads them without freeing the state they
// keep in their globals, which the leak checker would then report; those libraries have no frame
// pointers, so most of the reports could not even be matched by a suppression. Does nothing in other
// builds.
void KeepSystemLibrariesLoaded();

}  // namespace app

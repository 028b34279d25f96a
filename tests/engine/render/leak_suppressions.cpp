// A real window brings in D-Bus, which keeps its connection state until SDL_Quit; tests never call it,
// and the allocation is not ours, so the leak checker leaves it be.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

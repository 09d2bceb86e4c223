// Linked into every program of the sanitizer build, so that the leaks it reports are the game's own.

#include <sanitizer/lsan_interface.h>

/// The graphics driver keeps a few blocks in its globals, which would seem lost once it was unloaded. Leaving libraries
/// loaded hides nothing, and keeps their names in the reports.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL's connection to the desktop's message bus leaves a buffer behind. The game itself never calls that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" void* __real_IMG_Load_RW(void* stream, int closes);

/// The picture library loses what it parsed of an SVG file that it then refuses.
extern "C" void* __wrap_IMG_Load_RW(void* stream, int closes) {
    const __lsan::ScopedDisabler notOurs;
    return __real_IMG_Load_RW(stream, closes);
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

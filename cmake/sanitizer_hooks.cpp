// Linked into every program of a sanitized build.

// Graphics drivers keep a few blocks in their globals. Once unloaded, those would be reported as leaks without a name.
extern "C" int dlclose(void*) {
    return 0;
}

// The leak check can crash on the thread-local storage of libraries that were loaded late.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// The desktop's message bus library, which the window library opens under a real display, keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// A program that fails to start says so in one line, and the leak check adds none.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

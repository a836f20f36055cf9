// Linked into every sanitized program, so that the leak checker reports our leaks and not the system libraries'.

/// Fontconfig links its data by offsets instead of pointers, and D-Bus keeps its connection to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

/// What a graphics driver's globals point to would look lost once the driver is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

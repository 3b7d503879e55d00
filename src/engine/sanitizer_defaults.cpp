// Keeps the doings of uninstrumented libraries out of the sanitizers' reports, in every program of
// a sanitizer build.

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define SKIFF_CHECKS_LEAKS
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(SKIFF_CHECKS_LEAKS)

// Mesa holds a few kilobytes in its globals, which look lost once the driver has been unloaded.
extern "C" int dlclose(void*) { return 0; }

// The sanitizer guesses the extent of a loaded driver's thread-local storage, and its leak check
// crashes whenever that guess is wrong.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif

#ifdef __SANITIZE_THREAD__

// The threads of the software renderer, and of the local HTTP servers as they set up their
// library's statics, synchronise in ways that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\nrace:libcpp-httplib.so\n";
}

#endif

// Linked into every program of the ThreadSanitizer build (CMakeLists.txt), so that programs the
// build itself runs (the content generator) and those the tests start get the same settings as a
// test: TSAN_OPTIONS, when set, is read after these and wins.
extern "C" const char* __tsan_default_options() {
    // handle_segv=0: the JVM takes SIGSEGV on purpose (implicit null checks, safepoint polls) and
    // must get it first. The suites pass with 1 too; this only keeps the sanitizer out of its way.
    // (The JVM is started with -Xrs, so it leaves the other signals to the program.)
    return "suppressions=" KELPO_TSAN_SUPPRESSIONS ":handle_segv=0:halt_on_error=1:second_deadlock_stack=1";
}

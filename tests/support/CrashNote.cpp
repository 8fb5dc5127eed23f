/*
 * Keeps the latest note in static memory and writes it to standard error when the process dies.
 * The hooks go in with the first note, through the sanitizer's death callback where there is one
 * and through signal handlers otherwise.
 */
#include "tests/support/CrashNote.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>) && defined(THORNWICK_SANITIZE)
#include <sanitizer/common_interface_defs.h>
#define THORNWICK_HAVE_DEATH_CALLBACK 1
#endif
#endif

namespace testing_support {

namespace {

// A fixed buffer, since a signal handler must not allocate.
char g_note[4096];
size_t g_length = 0;

void writeNote() {
    if (g_length == 0) return;
    static const char kHead[] = "\ncrashed during: ";
    [[maybe_unused]] ssize_t a = ::write(2, kHead, sizeof kHead - 1);
    [[maybe_unused]] ssize_t b = ::write(2, g_note, g_length);
    [[maybe_unused]] ssize_t c = ::write(2, "\n", 1);
}

[[maybe_unused]] void onFatalSignal(int sig) {
    writeNote();
    // Restoring the default action before raising again lets the process still die by the original
    // signal.
    signal(sig, SIG_DFL);
    raise(sig);
}

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
#ifdef THORNWICK_HAVE_DEATH_CALLBACK
    // The sanitizers take the fatal signals themselves; they call this once they have reported.
    __sanitizer_set_death_callback(writeNote);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(sig, onFatalSignal);
#endif
}

}  // namespace

void CrashNote::set(const std::string& note) {
    install();
    // A 5000-byte note keeps its first 4096 bytes; no terminator is stored, as writeNote goes by
    // the length.
    g_length = std::min(note.size(), sizeof g_note);
    std::memcpy(g_note, note.data(), g_length);
}

void CrashNote::clear() { g_length = 0; }

}  // namespace testing_support

#pragma once
// SIGINT and SIGTERM end the run between two frames instead of killing it, so the app can write
// what it holds on the way out. The handler only records the signal and wakes a blocked reader.
namespace eng {

class ExitSignals {
public:
    // Takes over SIGINT and SIGTERM; later calls do nothing.
    static void install();
    // True once either signal arrived.
    static bool requested();
    // The signal that arrived (0 before).
    static int signalNumber();
    // Becomes readable when a signal arrives: a reader blocked on input polls it beside its own.
    // -1 before install().
    static int wakeFd();
};

}  // namespace eng

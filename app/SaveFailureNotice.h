#pragma once
// Tells the player when the save cannot be written: one stderr line and one message box when
// writes start failing, nothing more until a write works again. The change itself stays in the
// save store's memory and goes out with the next write that succeeds.
#include <string>

class SaveFailureNotice {
public:
    // Watches every write of the save store (the outcomes are taken in each frame).
    static void install();
    // Stops watching (the exit path reports its own failure).
    static void uninstall();
    // The store's observer, public for tests.
    static void onWrite(const std::string& file, bool ok);
    static bool isFailing() { return s_failing; }

private:
    static bool s_failing;
};

#pragma once
// Injectable clocks. Wall time (time/localtime) comes from here so tests can pin it; virtual
// frame time advances with the fixed step.
#include <cstdint>
#include <ctime>

namespace eng {

class Clock {
public:
    static Clock& instance();
    // Seconds since the epoch: real time unless pinned, then epoch + virtual seconds elapsed.
    int64_t now() const;
    double nowPrecise() const;
    std::tm localTime() const;
    // Pins the wall clock to an epoch; it then follows virtual frame time.
    void pin(int64_t epoch);
    void unpin();
    bool pinned() const { return pinned_; }
    // Moves the wall clock by seconds (both modes): background tests, day boundaries.
    void shift(double seconds) { shift_ += seconds; }

    // Virtual time, advanced by the director each frame (unscaled seconds).
    void advanceFrame(double dt) { virtualSeconds_ += dt; }
    double virtualSeconds() const { return virtualSeconds_; }
    void resetVirtual() { virtualSeconds_ = 0; }

private:
    bool pinned_ = false;
    int64_t epoch_ = 0;
    double pinnedAtVirtual_ = 0;
    double virtualSeconds_ = 0;
    double shift_ = 0;
};

}  // namespace eng

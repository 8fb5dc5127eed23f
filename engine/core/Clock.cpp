/*
 * Gives wall time from the system clock or, when pinned, from virtual frame time.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace eng {

Clock& Clock::instance() {
    static Clock c;
    return c;
}

double Clock::nowPrecise() const {
    // Pinned to 1000 at virtual second 5 and shifted by 60, it reads 1063 at virtual second 8.
    if (pinned_) return static_cast<double>(epoch_) + (virtualSeconds_ - pinnedAtVirtual_) + shift_;
    auto t = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(t).count() + shift_;
}

int64_t Clock::now() const { return static_cast<int64_t>(nowPrecise()); }

std::tm Clock::localTime() const {
    std::time_t t = static_cast<std::time_t>(now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Clock::pin(int64_t epoch) {
    pinned_ = true;
    epoch_ = epoch;
    pinnedAtVirtual_ = virtualSeconds_;
    shift_ = 0;
}

// An earlier shift stays in force.
void Clock::unpin() { pinned_ = false; }

}  // namespace eng

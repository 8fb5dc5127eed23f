#pragma once
// How much slower the code under test runs in this build. The sanitizer build (light optimisation,
// every access checked) runs the game several times slower, so every fail-safe limit a test sets
// on a wait (a reply, a child's exit, a condition polled while frames step) is stretched by this
// factor; heavy fuzz cases size their rounds by it.
#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

#if defined(THORNWICK_SANITIZE)
inline constexpr int kBuildSlowdown = 4;
#else
inline constexpr int kBuildSlowdown = 1;
#endif

// A wait limit stretched for this build.
template <class Rep, class Period>
constexpr std::chrono::duration<Rep, Period> scaledLimit(std::chrono::duration<Rep, Period> limit) {
    return limit * kBuildSlowdown;
}

// Polls for a state the code under test reaches by itself, every millisecond, for at most the
// stretched limit; whether it was reached.
template <class Rep, class Period>
bool reachedWithin(std::chrono::duration<Rep, Period> limit, const std::function<bool()>& reached) {
    const auto deadline = std::chrono::steady_clock::now() + scaledLimit(limit);
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support

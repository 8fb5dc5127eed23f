#pragma once
// How much slower the code under test runs in this build. The sanitizer build (no optimisation,
// every access checked) runs the game several times slower, so every fail-safe limit a test sets
// on a wait (a reply, a child's exit, a condition polled while frames step) is stretched by this
// factor; heavy fuzz cases size their rounds by it.
#include <chrono>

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

}  // namespace testing_support

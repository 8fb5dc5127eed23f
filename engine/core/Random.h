#pragma once
// Deterministic randomness. The game rolls with crand()/csrand() (C-style, RAND_MAX = 2^31-1,
// one sequence per seed) so roll order is observable in tests; a seed lock makes the game's own
// reseeding (csrand(time)) a no-op. Engine internals (particles) use their own stream.
#include <cstdint>
#include <random>
#include <vector>

namespace eng {

constexpr int kRandMax = 2147483647;

int crand();
void csrand(unsigned seed);
// Tests lock the seed: later csrand calls are ignored until unlocked.
void lockRandomSeed(unsigned seed);
void unlockRandomSeed();
bool isRandomSeedLocked();
// A stand-in source for tests: the next crand calls return these values, in order, before the
// generator takes over again (its sequence resumes where it was).
void queueRandom(const std::vector<int>& values);
void clearQueuedRandom();
int queuedRandomLeft();

// Uniform integer in [a, b] from a seedable 32-bit Mersenne Twister.
int randomInt(int a, int b);
void seedRandomInt(uint32_t seed);

// Engine-internal stream (particles and the like): never touches crand's sequence.
class EngineRandom {
public:
    static EngineRandom& instance();
    void seed(uint32_t s) { gen_.seed(s); }
    float uniform01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_); }
    float minusOneToOne() { return uniform01() * 2.0f - 1.0f; }

private:
    std::mt19937 gen_{12345u};
};

}  // namespace eng

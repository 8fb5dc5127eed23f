#include "engine/core/Random.h"

#include <deque>

namespace eng {

namespace {
// Park-Miller style generator kept to 31 bits: simple, portable and identical on every machine.
uint64_t gState = 1;
bool gLocked = false;
std::mt19937 gMt{5489u};
std::deque<int> gQueued;
}

int crand() {
    if (!gQueued.empty()) {
        const int v = gQueued.front();
        gQueued.pop_front();
        return v;
    }
    // 64-bit LCG (Knuth's MMIX constants), top 31 bits.
    gState = gState * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((gState >> 33) & 0x7fffffffULL);
}

void csrand(unsigned seed) {
    if (gLocked) return;
    gState = seed;
}

void lockRandomSeed(unsigned seed) {
    gQueued.clear();  // a fresh start drops what an earlier test left queued
    gLocked = false;
    csrand(seed);
    gMt.seed(seed);
    gLocked = true;
}

void queueRandom(const std::vector<int>& values) { gQueued.insert(gQueued.end(), values.begin(), values.end()); }
void clearQueuedRandom() { gQueued.clear(); }
int queuedRandomLeft() { return static_cast<int>(gQueued.size()); }

void unlockRandomSeed() { gLocked = false; }
bool isRandomSeedLocked() { return gLocked; }

int randomInt(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(gMt);
}

void seedRandomInt(uint32_t seed) { gMt.seed(seed); }

EngineRandom& EngineRandom::instance() {
    static EngineRandom r;
    return r;
}

}  // namespace eng

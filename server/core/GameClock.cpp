#include "server/core/GameClock.h"

#include <chrono>
#include <ctime>

namespace srv {
namespace {
constexpr int64_t kDay = 86400;

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::tm civil(int64_t localSeconds) {
    std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

int64_t wallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

int64_t GameClock::now() const {
    const int64_t still = stillAt_.load();
    return (still >= 0 ? still : wallSeconds()) + testOffset_.load();
}

void GameClock::setTestStill(bool still) {
    if (!still) {
        stillAt_ = -1;
        return;
    }
    int64_t running = -1;
    stillAt_.compare_exchange_strong(running, wallSeconds());
}

int64_t GameClock::dayIndex(int64_t t) const { return floorDiv(t + dayOffset_, kDay); }

int64_t GameClock::dayStart(int64_t t) const { return dayIndex(t) * kDay - dayOffset_; }

int64_t GameClock::secondsToNextDay(int64_t t) const { return dayStart(t) + kDay - t; }

int GameClock::isoWeekday(int64_t t) const {
    // Day 0 (1970-01-01) was a Thursday, ISO weekday 4.
    int64_t d = dayIndex(t);
    int64_t w = ((d + 3) % 7 + 7) % 7;
    return static_cast<int>(w) + 1;
}

int GameClock::yearMonth(int64_t t) const {
    std::tm tm = civil(t + dayOffset_);
    return (tm.tm_year + 1900) * 100 + tm.tm_mon + 1;
}

int GameClock::yearMonthDay(int64_t t) const { return yearMonth(t) * 100 + civil(t + dayOffset_).tm_mday; }

}  // namespace srv

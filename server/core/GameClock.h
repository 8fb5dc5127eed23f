#pragma once
// The server's clock, the only one the client trusts for day boundaries. The day starts at
// dayOffset seconds after UTC midnight's opposite: local = now + dayOffset (32400 puts it at KST
// midnight). Test mode shifts "now" by an offset.
#include <atomic>
#include <cstdint>

namespace srv {

class GameClock {
public:
    explicit GameClock(int64_t dayOffsetSeconds = 0) : dayOffset_(dayOffsetSeconds) {}

    int64_t now() const;                 // epoch seconds, shifted by the test offset
    void setTestOffset(int64_t seconds) { testOffset_ = seconds; }
    int64_t testOffset() const { return testOffset_; }
    // Test mode: the clock stands still at the second it reads when stopped, moved by the offset
    // alone, until it runs again. A test steps it in time with a game whose seconds pass quicker
    // than the wall's.
    void setTestStill(bool still);
    bool testStill() const { return stillAt_.load() >= 0; }

    // Day number since the epoch on the server's calendar (larger = later).
    int64_t dayIndex(int64_t t) const;
    int64_t dayIndex() const { return dayIndex(now()); }
    // Epoch seconds at which the server day holding t began.
    int64_t dayStart(int64_t t) const;
    // Epoch seconds at which server day number `day` begins.
    int64_t startOfDay(int64_t day) const { return day * 86400 - dayOffset_; }
    // Seconds left until the next server day; always at least 1.
    int64_t secondsToNextDay(int64_t t) const;
    // ISO weekday of the server day, Monday = 1 ... Sunday = 7.
    int isoWeekday(int64_t t) const;
    // yyyymm and yyyymmdd of the server day.
    int yearMonth(int64_t t) const;
    int yearMonthDay(int64_t t) const;

private:
    int64_t dayOffset_;
    std::atomic<int64_t> testOffset_{0};
    std::atomic<int64_t> stillAt_{-1};  // the wall's second it stands at, -1 while it runs
};

}  // namespace srv

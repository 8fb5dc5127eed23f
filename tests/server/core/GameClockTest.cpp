/*
 * Checks the calendar values srv::GameClock derives from a UTC time and a day offset in seconds,
 * on both sides of midnight, and then the shift a test can put on now().
 */
#include "server/core/GameClock.h"

#include <gtest/gtest.h>

namespace {

TEST(GameClock, DayValuesWithAndWithoutADayOffset) {
    // 2026-03-02 00:00:00 UTC is a Monday; 15:00 UTC the day before is midnight in UTC+9.
    constexpr int64_t kMondayUtc = 1772409600;
    // dayStart is a UTC time, not a local one. At offset 32400, kMondayUtc + 3600 is 10:00 on
    // Monday, so the day began at kMondayUtc - 32400 and 50400 seconds remain.
    struct Case {
        int64_t offset;
        int64_t t;
        int64_t dayStart;
        int64_t toNext;
        int weekday;
        int ymd;
    } cases[] = {
        {0, kMondayUtc, kMondayUtc, 86400, 1, 20260302},
        {0, kMondayUtc - 1, kMondayUtc - 86400, 1, 7, 20260301},
        {0, kMondayUtc + 86399, kMondayUtc, 1, 1, 20260302},
        {32400, kMondayUtc - 32400, kMondayUtc - 32400, 86400, 1, 20260302},  // KST midnight
        {32400, kMondayUtc - 32401, kMondayUtc - 32400 - 86400, 1, 7, 20260301},
        {32400, kMondayUtc + 3600, kMondayUtc - 32400, 86400 - 32400 - 3600, 1, 20260302},
        {-18000, kMondayUtc + 17999, kMondayUtc + 18000 - 86400, 1, 7, 20260301},  // UTC-5
    };
    for (const auto& c : cases) {
        srv::GameClock clock(c.offset);
        EXPECT_EQ(clock.dayStart(c.t), c.dayStart) << c.offset << " " << c.t;
        EXPECT_EQ(clock.secondsToNextDay(c.t), c.toNext) << c.offset << " " << c.t;
        EXPECT_EQ(clock.isoWeekday(c.t), c.weekday) << c.offset << " " << c.t;
        EXPECT_EQ(clock.yearMonthDay(c.t), c.ymd) << c.offset << " " << c.t;
        // Midnight itself has 86400 seconds to go, not 0; with 0 this step would stay in the same
        // day.
        EXPECT_EQ(clock.dayIndex(c.t + clock.secondsToNextDay(c.t)), clock.dayIndex(c.t) + 1);
    }
}

TEST(GameClock, TestOffsetShiftsNow) {
    srv::GameClock clock;
    int64_t before = clock.now();
    clock.setTestOffset(-86400 * 400);
    // The two readings of the clock are moments apart, hence the tolerance of 2 seconds.
    EXPECT_NEAR(static_cast<double>(clock.now() - before), -86400.0 * 400, 2.0);
}

}  // namespace

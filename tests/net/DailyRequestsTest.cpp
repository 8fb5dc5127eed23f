// Day boundaries by the server's clock (shifted through the test clock): the daily reset of the
// entry counters, attendance and its daily reset, the week info and the offline time.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

class DailyRequestsTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // Noon of the server's day, far from any boundary.
        long long now = time(nullptr);
        noon = now / 86400 * 86400 + 43200 - now;
        shiftClock(noon);
    }
    // Spends entries so a refill shows.
    void spend() {
        dm->setPvpEnterCount(-6);
        dm->setWorldBossCount(2);
        dm->setRaidCount(1, 2);
        dm->setCompetitionCount(0, 50);
        dm->setCompetitionCount(5, 3);
    }
    long long noon = 0;
};

TEST_F(DailyRequestsTest, TheDailyResetRunsOncePerServerDay) {
    client->onPostPvpResetDate(nullptr);
    ASSERT_TRUE(settle());
    unsigned next = dm->getPvpNextResetTime();
    ASSERT_GT(next, 86400u);
    EXPECT_EQ(next % 86400, 0u);  // the server's day starts at midnight (no offset set)
    EXPECT_EQ(dm->getCompetitionCount(0), 50);
    EXPECT_EQ(dm->getBossCount(19), 3);
    EXPECT_EQ(dm->getBossGuildCount(2), 2);

    // Later the same day: nothing is refilled.
    spend();
    shiftClock(noon + 3600);
    client->onPostPvpResetDate(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getPvpNextResetTime(), next);
    EXPECT_EQ(dm->getPvpEnterCount(), 4);
    EXPECT_EQ(dm->getCompetitionCount(0), 0);

    // The next server day refills everything and moves the next reset one day on.
    shiftClock(noon + 86400);
    client->onPostPvpResetDate(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getPvpNextResetTime(), next + 86400);
    EXPECT_EQ(dm->getPvpEnterCount(), 10);
    EXPECT_EQ(dm->getWorldBossCount(), 2);
    EXPECT_EQ(dm->getRaidCount(1), 2);
    EXPECT_EQ(dm->getCompetitionCount(0), 50);
    EXPECT_EQ(dm->getCompetitionCount(5), 3);
    // And the save file holds them.
    testing_support::TableStore::reloadGameState();
    dm = C_DATA_MANAGER::getInstance();
    EXPECT_EQ(dm->getPvpNextResetTime(), next + 86400);
    EXPECT_EQ(dm->getCompetitionCount(0), 50);
}

TEST_F(DailyRequestsTest, AttendanceCountsEachNewServerDayOnce) {
    signUp();
    eng::Node* main = eng::Node::create();
    dm->setMainSceneLayer(main);
    struct Step {
        long long offset;
        int daysAttended;
        int popupsSoFar;
    } steps[] = {
        {0, 1, 1},          // first day: the board moves and the popup opens
        {3600, 1, 1},       // same day: nothing
        {86400, 2, 2},      // next day
        {86400 + 60, 2, 2}, // same day again
        {3 * 86400, 3, 3},  // a gap of days still counts one
    };
    for (const auto& s : steps) {
        shiftClock(noon + s.offset);
        client->onPostAttendance(main);
        ASSERT_TRUE(settle());
        EXPECT_EQ(dm->getAttendanceValue(), s.daysAttended) << s.offset;
        EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_ATTENDANCE), s.popupsSoFar) << s.offset;
    }
    EXPECT_EQ(dm->getAttendanceTotalValue(), 3);
}

TEST_F(DailyRequestsTest, AttendanceNewDayRunsTheDailyResetOnAFullBoard) {
    signUp();
    dm->setAttendanceValue(28);
    client->onPostAttendance(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getAttendanceValue(), 28);
    EXPECT_GT(dm->getAttendanceDate(), 0);
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_ATTENDANCE), 0);
    EXPECT_GE(dm->getRouletteCountNow(), 3);
    EXPECT_EQ(dm->getAdsDailyCount(), 0);
}

TEST_F(DailyRequestsTest, RemainingTimeIsTheServersAndAFullDayOnAFullBoard) {
    client->onPostAttendanceRemainingTime(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_LE(dm->getAttendanceRemainingTime(), 43200);
    EXPECT_GE(dm->getAttendanceRemainingTime(), 43200 - 30);
    dm->setAttendanceValue(28);
    client->onPostAttendanceRemainingTime(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getAttendanceRemainingTime(), 86400);
}

TEST_F(DailyRequestsTest, WeekInfoRefillsTheDayDungeonsOfANewDayOnly) {
    client->onPostWeekInfo();
    ASSERT_TRUE(settle());
    int day = dm->getWeekInfo();
    ASSERT_GE(day, 1);
    ASSERT_LE(day, 7);
    int dungeon = day <= 5 ? day - 1 : (day == 6 ? 0 : 3);
    EXPECT_EQ(dm->getBossWeekCount(dungeon), 3);
}

TEST_F(DailyRequestsTest, OfflineTimeOpensTheRewardFromTenMinutesOn) {
    signUp();
    eng::Node* layer = eng::Node::create();
    shiftClock(noon + 3600);
    client->onPostOfflineTimeCheck(layer);
    ASSERT_TRUE(settle());
    EXPECT_GE(dm->getOfflineTurm(), 600);
    EXPECT_LE(dm->getOfflineTurm(), 604800);
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_OFFLINE_REWARD), 1);
    // The gap was handed out: asking again right away gives nothing.
    client->onPostOfflineTimeCheck(layer);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getOfflineTurm(), 0);
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_OFFLINE_REWARD), 1);
}

TEST_F(DailyRequestsTest, MonthlyCheckClearsTheMonthlyPurchasesOnANewMonth) {
    dm->setIsPurchaseBoostPack(true);
    client->onPostAttendanceMonthly(nullptr);
    ASSERT_TRUE(settle());
    int month = dm->getAttendanceMonth();
    EXPECT_GT(month, 200000);
    EXPECT_FALSE(dm->getIsPurchaseBoostPack());
    dm->setIsPurchaseBoostPack(true);
    client->onPostAttendanceMonthly(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(dm->getIsPurchaseBoostPack());  // same month
}

TEST_F(DailyRequestsTest, ThanksRewardMarksItsTierOnceConfirmed) {
    signUp();
    client->onPostThanksPointReward(nullptr, 0);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(dm->getIsGetThanksPointGift(1));
    // A second claim of the tier is refused ("aleady reward") and changes nothing else.
    dm->setIsGetThanksPointGift(1, false);
    client->onPostThanksPointReward(nullptr, 0);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(dm->getIsGetThanksPointGift(1));
}

TEST_F(DailyRequestsTest, ServerDayMovesWithTheTestClockAcrossMidnight) {
    client->onPostAttendance(nullptr);
    ASSERT_TRUE(settle());
    int today = dm->getAttendanceDate();
    // Just before and just after the next midnight (with room for the seconds the test takes).
    shiftClock(noon + 43200 - 30);
    client->onPostAttendance(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getAttendanceDate(), today);
    shiftClock(noon + 43200 + 1);
    client->onPostAttendance(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getAttendanceDate(), today + 1);
}

}  // namespace
}  // namespace net_client_test

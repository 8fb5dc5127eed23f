// Free-reward stamps, entry counters with their refills, boosters, and the refills that the game
// server's reset-date and week-day replies run.
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

// Time here is whatever setServerTime last set, so waiting periods are tested without any real
// delay.
class TimersTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
    // Hands `body` to a reply handler of the game-server client as a successful reply.
    void reply(void (C_SERVER_DATA_MANAGER::*handler)(eng::HttpClient*, eng::HttpResponse*), const std::string& body) {
        // Each call makes its own client and releases it at the end, so a test can send several
        // replies in a row.
        C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
        eng::HttpRequest* request = eng::HttpRequest::create();
        // Keeps the request alive while the handler runs; the matching release follows the
        // response's.
        request->retain();
        auto* response = new eng::HttpResponse(request);
        response->setSucceed(true);
        response->setResponseCode(200);
        response->setResponseData(std::vector<char>(body.begin(), body.end()));
        (client->*handler)(nullptr, response);
        response->release();
        request->release();
        C_SERVER_DATA_MANAGER::release();
        // Clears the store's link so that it does not point at the client just released.
        dm->setServerLink(nullptr);
    }
};

// The waits are strict: a reward is due only once more than the period has passed. With a stamp of
// 0, the free dia is refused at 21600 and given at 21601. The gold stamp of 100 moves the same
// edge to 21700 and 21701.
TEST_F(TimersTest, FreeRewardChecksWaitTheirPeriods) {
    struct Case {
        const char* name;
        int clock;
        bool dia, ads;
    };
    dm->setFreeDiaTime(0);
    // Cells 1 to 7 share one stamp, so at 21600 exactly 600 has passed and no ad is due; at 21601
    // it is.
    for (int n = 1; n <= 7; ++n) dm->setAdsTime(n, 21000);
    dm->setAdsTime(9, 0);  // cells 8..10 are never checked
    for (const Case& c : std::vector<Case>{{"at the wait", 21600, false, true}, {"past the wait", 21601, true, true},
                                           {"ads not yet", 21600 - 1, false, true}}) {
        SCOPED_TRACE(c.name);
        dm->setServerTime(c.clock);
        EXPECT_EQ(dm->checkIsFreeDia(), c.dia);
    }
    dm->setServerTime(21600);
    // Cell 9, stamped 0, is far past that wait by now, so a false here also shows that it is left
    // out.
    EXPECT_FALSE(dm->checkIsFreeAds());
    dm->setServerTime(21601);
    EXPECT_TRUE(dm->checkIsFreeAds());
    dm->setFreeGoldTime(100);
    dm->setServerTime(21700);
    EXPECT_FALSE(dm->checkIsFreeGold());
    dm->setServerTime(21701);
    EXPECT_TRUE(dm->checkIsFreeGold());
}

TEST_F(TimersTest, SpendingStopsAtZeroAndCountsTotals) {
    dm->resetBossWeekCount(2);
    dm->setBossWeekCount(2, 1);
    EXPECT_EQ(dm->getBossWeekCount(2), 2);
    // The total reached the file at once; the lowered counter only with the next flush.
    reload();
    EXPECT_EQ(dm->getBossWeekTotalEnterCount(), 1);
    EXPECT_EQ(dm->getBossWeekCount(2), 3);
    // Spending at 0 leaves 0 and still counts the entry.
    for (int i = 0; i < 4; ++i) dm->setBossWeekCount(2, 1);
    EXPECT_EQ(dm->getBossWeekCount(2), 0);
    EXPECT_EQ(dm->getBossWeekTotalEnterCount(), 5);
    dm->resetBossGuildCount(1);
    // Spending 5 in one call stops at 0 and counts as a single entry in the total.
    dm->setBossGuildCount(1, 5);
    EXPECT_EQ(dm->getBossGuildCount(1), 0);
    EXPECT_EQ(dm->getBossGuildTotalEnterCount(), 1);
    dm->resetWorldBossCount();
    dm->setWorldBossCount(1);
    dm->setRaidCount(4, 1);
    dm->setBossCount(19, 1);
    reload();  // these spend with flush
    EXPECT_EQ(dm->getWorldBossCount(), 1);
    EXPECT_EQ(dm->getRaidCount(4), 0);
}

// Refills depend on the index: 50 for 0, 10 for 1 and 2, 3 for 3 to 5, and 1 for 7. The saved key
// is checked for each index, the getter only below 6.
TEST_F(TimersTest, ArenaAndTowerRefillsByIndex) {
    struct Case {
        int n, refill;
    };
    for (const Case& c : std::vector<Case>{{0, 50}, {1, 10}, {2, 10}, {3, 3}, {4, 3}, {5, 3}, {7, 1}}) {
        dm->resetCompetitionCount(c.n);
        char k[32];
        std::snprintf(k, sizeof k, "competition_count_%02d", c.n);
        EXPECT_EQ(json()->getIntegerForKey(k), c.refill) << c.n;
        if (c.n < 6) {
            EXPECT_EQ(dm->getCompetitionCount(c.n), c.refill) << c.n;
        }
    }
}

TEST_F(TimersTest, BoostersNeverGoBelowZero) {
    dm->setGoldBooster(3);
    dm->setGoldBooster(-5);
    EXPECT_EQ(dm->getGoldBooster(), 0);
    dm->setExpBooster(2);
    // The exp booster is saved by a call of its own, while the mana stone setter below takes its
    // save flags as arguments.
    dm->saveExpBooster(true);
    dm->setIsManaStoneBooster(true, true);
    reload();
    EXPECT_EQ(dm->getExpBooster(), 2);
    EXPECT_TRUE(dm->getIsManaStoneBooster());
}

// Spends the counters first, then sends a reset-date reply and expects them full again, with the
// boss reset mark and time cleared.
TEST_F(TimersTest, ResetDateReplyRefillsTheDailyEntries) {
    for (int n = 0; n < 20; ++n) dm->setBossCount(n, 3);
    dm->setBossResetTime(777);
    dm->setBossIsReset(true);
    dm->setRaidCount(1, 2);
    dm->setCompetitionCount(0, 50);
    dm->setCompetitionCount(3, 3);
    dm->setBossGuildCount(2, 2);
    dm->resetBossWeekCount(0);
    // Refilled to 3 and spent to 0, so any refill by this reply would show.
    dm->setBossWeekCount(0, 3);
    reply(&C_SERVER_DATA_MANAGER::onRequestPvpResetDate, "1000000");
    EXPECT_EQ(dm->getBossResetTime(), 0);
    EXPECT_FALSE(dm->getBossIsReset());
    for (int n = 0; n < 20; ++n) EXPECT_EQ(dm->getBossCount(n), 3) << n;
    EXPECT_EQ(dm->getRaidCount(1), 2);
    EXPECT_EQ(dm->getWorldBossCount(), 2);
    EXPECT_EQ(dm->getCompetitionCount(0), 50);
    EXPECT_EQ(dm->getCompetitionCount(3), 3);
    EXPECT_EQ(dm->getBossGuildCount(2), 2);
    EXPECT_EQ(dm->getBossWeekCount(0), 0);  // day dungeons wait for their week day
    reload();  // the reply wrote the file
    EXPECT_EQ(dm->getBossCount(7), 3);
    EXPECT_EQ(dm->getBossGuildCount(2), 2);
    // A reply earlier than the next reset time changes nothing.
    dm->setRaidCount(1, 2);
    // Just one second after the first reply, so the next reset is still ahead and the two spent
    // raid entries stay spent.
    reply(&C_SERVER_DATA_MANAGER::onRequestPvpResetDate, "1000001");
    EXPECT_EQ(dm->getRaidCount(1), 0);
}

// Days 1, 3 and 5 each refill one dungeon, day 6 refills 0 to 2 and day 7 refills 3 and 4. The
// order of cases matters: the second 7 refills nothing only because the reply before it was also
// 7.
TEST_F(TimersTest, WeekDayReplyRefillsThatDaysDungeons) {
    struct Case {
        const char* day;
        std::vector<int> refilled;
    };
    const std::vector<Case> cases = {
        {"1", {0}}, {"3", {2}}, {"5", {4}}, {"6", {0, 1, 2}}, {"7", {3, 4}}, {"7", {}},  // same day: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        for (int n = 0; n < 5; ++n) {
            // Refilling to 3 and then spending 3 brings the counter to exactly 0 whatever the
            // previous case left.
            dm->resetBossWeekCount(n);
            dm->setBossWeekCount(n, 3);
        }
        reply(&C_SERVER_DATA_MANAGER::onRequestWeekInfo, c.day);
        for (int n = 0; n < 5; ++n) {
            const bool refilled = std::find(c.refilled.begin(), c.refilled.end(), n) != c.refilled.end();
            EXPECT_EQ(dm->getBossWeekCount(n), refilled ? 3 : 0) << n;
        }
    }
}

TEST_F(TimersTest, AttendanceDayClearsTheDailyQuestsAndRedraws) {
    // What the attendance reply runs on a new day, in its order.
    dm->setAdsDailyCount(7);
    dm->setQuest_Daily_Value_Max(4, 3);
    dm->set_Is_Quest_Daily(4, true);
    dm->setIsReward_Quest_Daily(5, true, false);
    dm->setIsReward_Quest_Notify(true);
    dm->resetAdsDailyCount();
    dm->reset_Is_Quest_Daily();
    dm->resetQuest_Daily_Value();
    dm->resetIsReward_Quest_Daily();
    dm->setRandomQuestDailyNum();
    dm->setIsReward_Quest_Notify(false);
    // Some of these changes may still be only in memory, and the reload would lose them without
    // this write.
    flush();
    reload();
    EXPECT_EQ(dm->getAdsDailyCount(), 0);
    EXPECT_EQ(dm->getQuest_Daily_Value(4), 0);
    EXPECT_FALSE(dm->get_Is_Quest_Daily(4));
    EXPECT_FALSE(dm->getIsReward_Quest_Daily(5));
    EXPECT_FALSE(dm->getIsReward_Quest_Notify());
    // The draw is random, so no exact quest numbers can be expected; this only rules out the
    // undrawn state, with the first-time flag set and both numbers 0.
    EXPECT_FALSE(dm->isFirstQuestDaily() && dm->getQuestDailyNum(0) == 0 && dm->getQuestDailyNum(1) == 0);
}

}  // namespace

// Potions, keys, the gold ticket's remaining days, event numbers and the event-info reply.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// The tests check the limits that the store puts on amounts, day counts and event numbers coming
// from purchases or from the server. Most adders take a signed change, so a test first moves a
// value to a known start or relies on the zero of a new store. Changes show in the getters at
// once, but a reload drops those that were not flushed.
class ShopRecordsTest : public StoreFixture {};

TEST_F(ShopRecordsTest, KeysStayWithinZeroAndNinetyNine) {
    struct Case {
        const char* name;
        void (C_DATA_MANAGER::*add)(int, bool);
        int (C_DATA_MANAGER::*get)() const;
        int start, n, expected;
    };
    const std::vector<Case> cases = {
        {"silver up", &C_DATA_MANAGER::setKeySilver, &C_DATA_MANAGER::getKeySilver, 97, 5, 99},
        {"gold down", &C_DATA_MANAGER::setKeyGold, &C_DATA_MANAGER::getKeyGold, 1, -3, 0},
        {"red plain", &C_DATA_MANAGER::setKeyRed, &C_DATA_MANAGER::getKeyRed, 10, 4, 14},
    };
    // The first call moves the key count by the difference to c.start, and the second adds n. 97 +
    // 5 = 102 is cut to 99, and 1 - 3 = -2 is raised to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (dm->*c.add)(c.start - (dm->*c.get)(), true);
        (dm->*c.add)(c.n, false);
        EXPECT_EQ((dm->*c.get)(), c.expected);
    }
}

TEST_F(ShopRecordsTest, PotionCountsNeverGoBelowZero) {
    dm->addVipPotionValue(1);
    // Taking 2 from a stock of 1 gives 0, not -1.
    dm->minVipPotionValue(2);
    EXPECT_EQ(dm->getVipPotionValue(), 0);
    // The add function has the same floor for a negative amount, so the later 3 counts up from 0.
    dm->addExpPotionValue(-4);
    EXPECT_EQ(dm->getExpPotionValue(), 0);
    dm->addExpPotionValue(3);
    EXPECT_EQ(json()->getIntegerForKey("exp_potion_value"), 3);
}

TEST_F(ShopRecordsTest, GoldTicketRemainingDays) {
    struct Case {
        const char* name;
        // The ticket's end is server + ahead, so a negative ahead means that it has already run
        // out.
        int server, ahead, days;
    };
    const std::vector<Case> cases = {
        {"30 days and 10 s", 1000000, 30 * 86400 + 10, 30},
        {"52 days is not a real ticket", 1000000, 52 * 86400, 0},
        {"exactly 51 days minus 1 s", 1000000, 4406399, 50},
        {"clock not received", 0, 30 * 86400, 0},
        {"ran out two days ago", 1000000, -2 * 86400 - 5, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->setServerTime(c.server);
        dm->setGoldticketPossibleTime(c.server + c.ahead);
        // Part days are cut off towards zero. 4406399 is 51 * 86400 - 1 and gives 50, and two days
        // and 5 s in the past give -2 where rounding down would give -3. A server time of 0 gives
        // 0 whatever the end time is.
        EXPECT_EQ(dm->getGoldticketRemainingDays(), c.days);
    }
}

TEST_F(ShopRecordsTest, EventNumbersBelowThreeOnly) {
    // Only the upper side is limited: 3 and above turn into 0, but -1 passes through unchanged.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {2, 2}, {3, 0}, {7, 0}, {-1, -1}};
    for (auto [in, out] : cases) {
        dm->setEventDiaNum(in);
        dm->setEventCoinNum(in);
        EXPECT_EQ(dm->getEventDiaNum(), out) << in;
        EXPECT_EQ(dm->getEventCoinNum(), out) << in;
    }
}

TEST_F(ShopRecordsTest, EventInfoReplySetsItsFourSlots) {
    Json::Value reply;
    reply["dia_event_num"] = 1;
    // This number is sent as a string on purpose, since the reply may hold either form.
    reply["stone_gacha_event_num"] = "1";
    reply["get_gold_event"] = 2;
    reply["get_exp_event"] = 1;
    // Slot 5 is switched on beforehand, so the reply has to switch it off: a value of 2 does not
    // count as on, only the 1s do.
    dm->setEventInfo(5, true);
    dm->setEventInfoFromReply(reply);
    EXPECT_TRUE(dm->getEventInfo(0));
    EXPECT_TRUE(dm->getEventInfo(3));
    EXPECT_FALSE(dm->getEventInfo(5));
    EXPECT_TRUE(dm->getEventInfo(6));
    // A reply that is not an object clears the slot instead of keeping its earlier state.
    dm->setEventInfoFromReply(Json::Value("not an object"));
    EXPECT_FALSE(dm->getEventInfo(0));
}

TEST_F(ShopRecordsTest, FreeDrawCountsATutorialQuest) {
    StoreFixture::loadTables();
    dm->initDataAll();
    struct Case {
        int kind, quest;
    };
    // The quest numbers don't follow the kind in a straight line: kind 3 goes to 21. Comparing
    // with the value read just before keeps the check free of earlier progress.
    for (const Case c : std::vector<Case>{{0, 14}, {1, 15}, {3, 21}}) {
        const int before = dm->getQuest_Tutorial_Value(c.quest);
        dm->setIsGachaFree(c.kind, true);
        EXPECT_EQ(dm->getQuest_Tutorial_Value(c.quest), before + 1) << c.kind;
    }
    const int q16 = dm->getQuest_Tutorial_Value(16);
    // Kind 2 has no tutorial quest, so 16, the next number after 14 and 15, must not move.
    dm->setIsGachaFree(2, true);
    EXPECT_EQ(dm->getQuest_Tutorial_Value(16), q16);
}

TEST_F(ShopRecordsTest, PurchasePointsAddAndWaitForAFlush) {
    // The points add up, 3 + 3 = 6, and having them also makes getIsInAppPurchase() true.
    dm->setPurchasePoint(3, false);
    dm->setPurchasePoint(3, false);
    EXPECT_EQ(dm->getPurchasePoint(), 6);
    EXPECT_TRUE(dm->getIsInAppPurchase());
    reload();
    EXPECT_EQ(dm->getPurchasePoint(), 0);
}

}  // namespace

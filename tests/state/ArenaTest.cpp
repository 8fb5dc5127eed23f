// Arena rates with their guards, ticket counts and inventory sizes.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Checks the win and rank rates of three arenas, the entry tickets, the inventory limits and the
// reset times. Some setters replace the value and others add to it, and the tests depend on which
// is which. reload() shows which values reached the store without a flush.
class ArenaTest : public StoreFixture {};

TEST_F(ArenaTest, RatesOfAllThreeArenasGuardZeroGames) {
    struct Arena {
        const char* name;
        // Member pointers let one table of cases run against all three arenas, so a getter wired
        // to another arena's counters would show up.
        void (C_DATA_MANAGER::*win)(int);
        void (C_DATA_MANAGER::*lose)(int);
        void (C_DATA_MANAGER::*total)(int);
        void (C_DATA_MANAGER::*rank)(int);
        float (C_DATA_MANAGER::*winRate)() const;
        float (C_DATA_MANAGER::*rankRate)() const;
    };
    const std::vector<Arena> arenas = {
        {"ranked", &C_DATA_MANAGER::setPvpWin, &C_DATA_MANAGER::setPvpLose, &C_DATA_MANAGER::setPvpTotalUserCount,
         &C_DATA_MANAGER::setPvpMyRank, &C_DATA_MANAGER::getPvpWinRate, &C_DATA_MANAGER::getPvpMyRankRate},
        {"infinity", &C_DATA_MANAGER::setPvpInfinityWin, &C_DATA_MANAGER::setPvpInfinityLose,
         &C_DATA_MANAGER::setPvpInfinityTotalUserCount, &C_DATA_MANAGER::setPvpInfinityMyRank,
         &C_DATA_MANAGER::getPvpInfinityWinRate, &C_DATA_MANAGER::getPvpInfinityMyRankRate},
        {"mirror", &C_DATA_MANAGER::setPvpMirrorWin, &C_DATA_MANAGER::setPvpMirrorLose,
         &C_DATA_MANAGER::setPvpMirrorTotalUserCount, &C_DATA_MANAGER::setPvpMirrorMyRank,
         &C_DATA_MANAGER::getPvpMirrorWinRate, &C_DATA_MANAGER::getPvpMirrorMyRankRate},
    };
    struct Case {
        int win, lose, total, rank;
        float winRate, rankRate;
    };
    // The win rate is wins over games in percent, 3 / (3 + 1) = 75, and the rank rate is rank over
    // total, 50 / 200 = 25. With no games or no users the rate must be 0, even at rank 7 of 0. The
    // setters replace: the last case gives 100 only if the five losses before it are gone.
    const std::vector<Case> cases = {{3, 1, 200, 50, 75.0f, 25.0f}, {0, 0, 0, 0, 0.0f, 0.0f}, {0, 5, 0, 7, 0.0f, 0.0f},
                                     {2, 0, 10, 10, 100.0f, 100.0f}};
    for (const Arena& a : arenas)
        for (const Case& c : cases) {
            SCOPED_TRACE(a.name);
            (dm->*a.win)(c.win);
            (dm->*a.lose)(c.lose);
            (dm->*a.total)(c.total);
            (dm->*a.rank)(c.rank);
            EXPECT_FLOAT_EQ((dm->*a.winRate)(), c.winRate);
            EXPECT_FLOAT_EQ((dm->*a.rankRate)(), c.rankRate);
        }
}

TEST_F(ArenaTest, RecordsAreWrittenWithoutFlush) {
    dm->setPvpWin(9);
    // No flush came before this, so the nine wins are lost.
    reload();
    EXPECT_EQ(dm->getPvpWin(), 0);
}

TEST_F(ArenaTest, EnterCountIsCappedAtTen) {
    dm->setPvpEnterCount(9);
    // This setter adds, so 9 + 3 = 12 is capped at 10, and -1 below spends one ticket. Unlike the
    // wins, the result survives reload().
    dm->setPvpEnterCount(3);
    EXPECT_EQ(dm->getPvpEnterCount(), 10);
    dm->setPvpEnterCount(-1);
    EXPECT_EQ(dm->getPvpEnterCount(), 9);
    reload();
    EXPECT_EQ(dm->getPvpEnterCount(), 9);
}

TEST_F(ArenaTest, InventorySizesStayInTheirRanges) {
    struct Case {
        int start, add, expected;
    };
    // Equipment space stays within 150 to 200: 195 + 10 = 205 becomes 200, and 200 - 100 = 100
    // becomes 150.
    const std::vector<Case> equipment = {{195, 10, 200}, {200, -100, 150}, {150, 20, 170}};
    for (const Case& c : equipment) {
        // The setter takes a change, so the difference to the present size is passed to reach the
        // start; the assertion confirms it before the real step.
        dm->setInventoryMax(4, c.start - dm->getInventoryMax(4));
        ASSERT_EQ(dm->getInventoryMax(4), c.start);
        dm->setInventoryMax(4, c.add);
        EXPECT_EQ(dm->getInventoryMax(4), c.expected) << c.start << " + " << c.add;
    }
    // Runes have their own range, 50 to 100: 98 + 5 stops at 100 and 60 - 40 at 50.
    const std::vector<Case> runes = {{98, 5, 100}, {60, -40, 50}, {50, 1, 51}};
    for (const Case& c : runes) {
        dm->setStoneInventoryMax(c.start - dm->getStoneInventoryMax());
        ASSERT_EQ(dm->getStoneInventoryMax(), c.start);
        dm->setStoneInventoryMax(c.add);
        EXPECT_EQ(dm->getStoneInventoryMax(), c.expected) << c.start << " + " << c.add;
    }
    EXPECT_EQ(dm->getInventoryMax(5), 0);  // not a hero
}

TEST_F(ArenaTest, ResetTimes) {
    dm->setPvpResetTime(100);
    dm->setPvpNextResetTime(200);
    reload();
    EXPECT_EQ(dm->getPvpResetTime(), 0u);  // run state: gone with the restart
    EXPECT_EQ(dm->getPvpNextResetTime(), 200u);
}

}  // namespace

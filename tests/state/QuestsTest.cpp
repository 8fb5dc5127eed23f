// Quest progress: story targets by line level, daily caps and today's-five notice, the daily
// draw, tutorial caps and resets.
#include <set>

#include "engine/core/Random.h"
#include "tests/state/FakeLinks.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Loads the tables, because targets are read from them and not written into the tests. The helpers
// write saved values straight into the store to build a starting state that the setters might not
// allow.
class QuestsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        for (int i = 1; i <= 20; ++i) json()->setIntegerForKey(key("quest_story_type_%02d", i).c_str(), 1, false);
        dm->initDataAll();
    }
    static std::string key(const char* fmt, int n) {
        char b[64];
        std::snprintf(b, sizeof b, fmt, n);
        return b;
    }
    // Puts a known draw in place, because a real one is random. The list must hold five numbers.
    // Places count from 0, but the stored keys count from 1.
    void today(std::vector<int> five) {
        for (int i = 0; i < 5; ++i) json()->setIntegerForKey(key("quest_daily_num_%02d", i + 1).c_str(), five[i], false);
        dm->initDataAll();
    }
    int storyTarget(int line) { return dm->getXmlGameInt("quest", dm->getQuest_Story_Level(line) + 40 * line, 3); }
    // Quests count from 0 and table rows from 1, so quest 5 reads row 6.
    int dailyTarget(int q) { return dm->getXmlGameInt("quest_daily", q + 1, 3); }
};

TEST_F(QuestsTest, StoryProgressRaisesTheNoticeAtTheLineTarget) {
    const int target = storyTarget(4);
    // With a target of 1, target - 1 would be 0 and the step just below the target would test
    // nothing.
    ASSERT_GT(target, 1);
    dm->setQuest_Story_Value(4, target - 1);
    EXPECT_FALSE(dm->getIsReward_Quest_Notify());
    dm->setQuest_Story_Value(4, 1);
    EXPECT_EQ(dm->getQuest_Story_Value(4), target);
    EXPECT_TRUE(dm->getIsReward_Quest_Notify());
    // A higher line level has a higher target; progress is kept across the level change.
    dm->setIsReward_Quest_Notify(false);
    dm->setQuest_Story_Level(4, 2, true);
    // Adding 0 repeats the comparison without changing the progress. The old total no longer
    // reaches the new target, so the notice stays down.
    dm->setQuest_Story_Value(4, 0);
    EXPECT_FALSE(dm->getIsReward_Quest_Notify());
    dm->setQuest_Story_Value_Max(4, storyTarget(4));
    EXPECT_TRUE(dm->getIsReward_Quest_Notify());
}

// The limit looks at the stored level, not at the one asked for: 50 may still go to 52, but 51
// stays. Below the limit the level may also go down, as from 49 to 40.
TEST_F(QuestsTest, StoryLevelMovesOnlyUpToFifty) {
    struct Case {
        int stored, asked, after;
    };
    for (const Case& c : std::vector<Case>{{50, 52, 52}, {51, 52, 51}, {1, 2, 2}, {49, 40, 40}}) {
        SCOPED_TRACE(c.stored);
        json()->setIntegerForKey("quest_story_type_03", c.stored, false);
        dm->setQuest_Story_Level(2, c.asked, true);
        EXPECT_EQ(dm->getQuest_Story_Level(2), c.after);
    }
}

TEST_F(QuestsTest, DailyProgressStopsAtTheTargetAndOnlyTodaysQuestsNotify) {
    today({0, 5, 7, 3, 9});
    struct Case {
        const char* name;
        int quest;
        bool notice;
    };
    for (const Case& c : std::vector<Case>{{"drawn", 5, true}, {"drawn at place 0", 0, true},
                                           {"not drawn", 6, false}, {"never drawn", 21, false}}) {
        SCOPED_TRACE(c.name);
        // The notice stays up once raised, so it is lowered before each case.
        dm->setIsReward_Quest_Notify(false);
        dm->setQuest_Daily_Value(c.quest, 1000);
        EXPECT_EQ(dm->getQuest_Daily_Value(c.quest), dailyTarget(c.quest));
        EXPECT_EQ(dm->getIsReward_Quest_Notify(), c.notice);
    }
    // The max setter is not capped.
    dm->setIsReward_Quest_Notify(false);
    dm->setQuest_Daily_Value_Max(3, 1000);
    EXPECT_EQ(dm->getQuest_Daily_Value(3), 1000);
    EXPECT_TRUE(dm->getIsReward_Quest_Notify());
}

// One 0 can be the real quest 0, so a single empty place does not count as a first draw. The
// number of zeros does not decide either: three at places 0, 1 and 3 give false, while two at
// places 3 and 4 give true.
TEST_F(QuestsTest, FirstDailyDrawIsDetectedByItsEmptyPlaces) {
    struct Case {
        std::vector<int> five;
        bool first;
    };
    for (const Case& c : std::vector<Case>{{{0, 5, 7, 3, 9}, false}, {{0, 0, 0, 3, 4}, true},
                                           {{1, 2, 3, 0, 0}, true}, {{0, 0, 1, 0, 2}, false}}) {
        today(c.five);
        EXPECT_EQ(dm->isFirstQuestDaily(), c.first) << c.five[0] << c.five[1] << c.five[2] << c.five[3] << c.five[4];
    }
}

TEST_F(QuestsTest, DailyDrawPicksFiveDifferentQuestsBelowTwenty) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Fixed seeds make a failing draw repeatable, and the seed is printed with the failure.
        eng::lockRandomSeed(seed);
        dm->setRandomQuestDailyNum();
        std::set<int> seen;
        for (int i = 0; i < 5; ++i) {
            const int q = dm->getQuestDailyNum(i);
            EXPECT_GE(q, 0);
            EXPECT_LT(q, 20);
            seen.insert(q);
            EXPECT_TRUE(dm->checkQuestDailyNum(q));
        }
        EXPECT_EQ(seen.size(), 5u) << seed;
    }
    const int place0 = dm->getQuestDailyNum(0);
    flush();
    reload();
    EXPECT_EQ(dm->getQuestDailyNum(0), place0);
}

TEST_F(QuestsTest, DailyResetClearsProgressMarksAndRewardsFromOne) {
    dm->setQuest_Daily_Value_Max(2, 4);
    dm->set_Is_Quest_Daily(2, true);
    dm->setIsReward_Quest_Daily(0, true, false);
    dm->setIsReward_Quest_Daily(23, true, false);
    dm->resetQuest_Daily_Value();
    dm->reset_Is_Quest_Daily();
    dm->resetIsReward_Quest_Daily();
    EXPECT_EQ(dm->getQuest_Daily_Value(2), 0);
    EXPECT_FALSE(dm->get_Is_Quest_Daily(2));
    EXPECT_FALSE(dm->getIsReward_Quest_Daily(23));
    // The reward reset starts at index 1, so the mark set on index 0 above survives it.
    EXPECT_TRUE(dm->getIsReward_Quest_Daily(0));
}

TEST_F(QuestsTest, TutorialCapsAchievedCountAndReset) {
    const int target = dm->getXmlGameInt("quest_tutorial", 10, 3);
    dm->setQuest_Tutorial_Value(9, target + 5);
    EXPECT_EQ(dm->getQuest_Tutorial_Value(9), target);
    dm->setQuest_Tutorial_Value_Max(9, target + 5);
    EXPECT_EQ(dm->getQuest_Tutorial_Value(9), target + 5);
    // A negative stored count is not carried on: -4 and 1 give 1, not -3.
    json()->setIntegerForKey("quest_tutorial_achieve_num", -4, false);
    dm->setQuest_Tutorial_AchieveNum(1);
    EXPECT_EQ(dm->getQuest_Tutorial_AchieveNum(), 1);

    FakeServerLink server;
    dm->setServerLink(&server);
    dm->setIsReward_Quest_Tutorial(6, true);
    EXPECT_EQ(server.logs, std::vector<int>{10});
    EXPECT_TRUE(dm->getIsReward_Quest_Tutorial(6));
    // The link is a local object, so the manager must let go of it before the test ends.
    dm->setServerLink(nullptr);

    dm->resetQuest_Tutorial();
    EXPECT_EQ(dm->getQuest_Tutorial_Value(9), 0);
    EXPECT_EQ(dm->getQuest_Tutorial_AchieveNum(), 0);
    EXPECT_FALSE(dm->getIsReward_Quest_Tutorial(6));
    reload();  // the reset wrote the file
    EXPECT_EQ(dm->getQuest_Tutorial_Value(9), 0);
    EXPECT_FALSE(dm->getIsReward_Quest_Tutorial(6));
}

}  // namespace

// Keep-best stage, week-dungeon and raid records, star totals and the wave stage counter.
#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

// Records are written by map, difficulty and slot, or by dungeon or raid index, and each write is
// compared with the stored best before it replaces anything. The totals are then summed from the
// stored stars over fixed slot ranges. Improving writes save themselves, while star-mission marks
// need saveStageDataAll() before a reload. The last test covers the stage counter and the powers
// worked out from it.
class StageRecordsTest : public StoreFixture {};

TEST_F(StageRecordsTest, KeepBestWritesOnlyImprovements) {
    struct Step {
        const char* name;
        std::function<void(DM*)> write;
        std::function<int(DM*)> read;
        int expected;
    };
    // The order of the rows matters, because each builds on the record left by those before it.
    // Stars and combos keep the higher value and times the lower: 55 falls to 40, and 70 is then
    // refused. A time of 0 is ignored, or it would beat every real time.
    const std::vector<Step> steps = {
        {"stars start", [](DM* d) { d->setClearStageStar(3, 0, 4, 2); }, [](DM* d) { return d->getClearStageStar(3, 0, 4); }, 2},
        {"stars clip to 3", [](DM* d) { d->setClearStageStar(3, 0, 4, 5); }, [](DM* d) { return d->getClearStageStar(3, 0, 4); }, 3},
        {"stars lower kept", [](DM* d) { d->setClearStageStar(3, 0, 4, 1); }, [](DM* d) { return d->getClearStageStar(3, 0, 4); }, 3},
        {"first time stored", [](DM* d) { d->setClearStageTime(3, 0, 4, 55); }, [](DM* d) { return d->getClearStageTime(3, 0, 4); }, 55},
        {"faster time", [](DM* d) { d->setClearStageTime(3, 0, 4, 40); }, [](DM* d) { return d->getClearStageTime(3, 0, 4); }, 40},
        {"slower time kept", [](DM* d) { d->setClearStageTime(3, 0, 4, 70); }, [](DM* d) { return d->getClearStageTime(3, 0, 4); }, 40},
        {"zero time ignored", [](DM* d) { d->setClearStageTime(3, 0, 4, 0); }, [](DM* d) { return d->getClearStageTime(3, 0, 4); }, 40},
        {"combo", [](DM* d) { d->setClearStageCombo(3, 0, 4, 12); }, [](DM* d) { return d->getClearStageCombo(3, 0, 4); }, 12},
        {"lower combo kept", [](DM* d) { d->setClearStageCombo(3, 0, 4, 9); }, [](DM* d) { return d->getClearStageCombo(3, 0, 4); }, 12},
        {"latest", [](DM* d) { d->setStageClearLatestNum(3, 7); }, [](DM* d) { return d->getStageClearLatestNum(3); }, 7},
        {"latest lower kept", [](DM* d) { d->setStageClearLatestNum(3, 2); }, [](DM* d) { return d->getStageClearLatestNum(3); }, 7},
        {"dungeon time", [](DM* d) { d->setWeekDungeonClearTime(2, 5, 90); }, [](DM* d) { return d->getWeekDungeonClearTime(2, 5); }, 90},
        {"dungeon faster", [](DM* d) { d->setWeekDungeonClearTime(2, 5, 80); }, [](DM* d) { return d->getWeekDungeonClearTime(2, 5); }, 80},
        {"dungeon slower", [](DM* d) { d->setWeekDungeonClearTime(2, 5, 85); }, [](DM* d) { return d->getWeekDungeonClearTime(2, 5); }, 80},
        {"dungeon combo", [](DM* d) { d->setWeekDungeonClearCombo(2, 5, 4); }, [](DM* d) { return d->getWeekDungeonClearCombo(2, 5); }, 4},
        {"raid time", [](DM* d) { d->setRaidClearTime(1, 19, 300); }, [](DM* d) { return d->getRaidClearTime(1, 19); }, 300},
        {"raid slower", [](DM* d) { d->setRaidClearTime(1, 19, 301); }, [](DM* d) { return d->getRaidClearTime(1, 19); }, 300},
        {"raid combo", [](DM* d) { d->setRaidClearCombo(1, 19, 30); }, [](DM* d) { return d->getRaidClearCombo(1, 19); }, 30},
        {"raid combo lower", [](DM* d) { d->setRaidClearCombo(1, 19, 3); }, [](DM* d) { return d->getRaidClearCombo(1, 19); }, 30},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.write(dm);
        EXPECT_EQ(s.read(dm), s.expected);
        reload();  // every improving write flushes
        // After a refused write this shows that the saved record was left alone as well, not just
        // the value in memory.
        EXPECT_EQ(s.read(dm), s.expected);
    }
}

TEST_F(StageRecordsTest, StarTotalsBySlotRanges) {
    // Slots 0 to 40 are 41 slots, one more than the four difficulties cover with ten each.
    for (int s = 0; s <= 40; ++s) dm->setClearStageStar(2, 0, s, 1);  // map 2: one star everywhere
    dm->setClearStageStar(0, 0, 0, 3);                                 // map 0 is in no chapter
    dm->setClearStageStar(21, 0, 40, 3);                               // slot 40 of map 21
    dm->setClearStageStar(21, 0, 39, 2);
    EXPECT_EQ(dm->getStageTotalStar(2), 41);
    // Each difficulty sums ten slots, so together they give 40 of the map's 41 stars. Difficulty 4
    // is out of range and reads 0.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(dm->getStageTotalStarByDifficult(2, d), 10) << d;
    EXPECT_EQ(dm->getStageTotalStarByDifficult(2, 4), 0);
    // Map 2 brings 40 stars, since slot 40 is left out of chapter totals. The 3 stars of map 0 are
    // left out too, or the result would be 43.
    EXPECT_EQ(dm->getMapTotalStar(0), 40);
    // Map 21 counts here with only the 2 stars of slot 39.
    EXPECT_EQ(dm->getMapTotalStar(4), 2);
    EXPECT_EQ(dm->getMapTotalStar(5), 0);
    EXPECT_EQ(dm->getMapTotalStar(6), 0);
    // The total of a single map does include slot 40, so this is 3 + 2 = 5.
    EXPECT_EQ(dm->getStageTotalStar(21), 5);
}

TEST_F(StageRecordsTest, StarMissionOneCountsStoryQuests) {
    // Gives all twenty story quests type 1 before any mark is set. The keys pad the number to two
    // digits, as in quest_story_type_05.
    for (int i = 1; i <= 20; ++i) json()->setIntegerForKey(("quest_story_type_" + std::string(i < 10 ? "0" : "") + std::to_string(i)).c_str(), 1, false);
    // The selected stage is kept equal to the slot being marked, first 10 and later 7.
    dm->setSelectStageNum(10);
    dm->setClearStageStarMission01(1, 0, 10);
    dm->setClearStageStarMission01(1, 0, 10);  // already done: no second count
    dm->setSelectStageNum(7);
    dm->setClearStageStarMission01(1, 0, 7);
    dm->setClearStageStarMission02(1, 0, 7);
    // Mission one was called three times but only two marks were new, so quest 5 stands at 2.
    EXPECT_EQ(dm->getQuest_Story_Value(5), 2);
    EXPECT_EQ(dm->getQuest_Story_Value(7), 1);
    EXPECT_TRUE(dm->getIsClearStageStarMission02(1, 0, 7));
    EXPECT_FALSE(dm->getIsClearStageStarMission03(1, 0, 7));
    // The marks are written out here so that the reload below can find them.
    dm->saveStageDataAll();
    reload();
    EXPECT_TRUE(dm->getIsClearStageStarMission01(1, 0, 10));
    EXPECT_TRUE(dm->getIsClearStageStarMission02(1, 0, 7));
}

TEST_F(StageRecordsTest, WaveStageCounterAndPowers) {
    // setNowStage1 replaces the stage, while setNowStage adds to it: 3499 + 1 = 3500. The next
    // step would give 3501 and is held at 3500.
    dm->setNowStage1(3499);
    dm->setNowStage(1);
    EXPECT_EQ(dm->getNowStage(), 3500);
    dm->setNowStage(1);
    EXPECT_EQ(dm->getNowStage(), 3500);
    struct Case {
        float x;
        int n;
        double expected;
    };
    // The exponent is n - 1, so 2 with n = 4 gives 2 * 2 * 2 = 8 and 1.5 with n = 3 gives 2.25. An
    // n of 0 gives 1, not 1/3 for x = 3.
    for (const Case& c : std::vector<Case>{{1.1f, 1, 1}, {2, 4, 8}, {3, 0, 1}, {1.5f, 3, 2.25}})
        EXPECT_DOUBLE_EQ(DM::getDestValue(c.x, c.n), c.expected) << c.x << "^" << c.n;
    // The current stage takes the place of n: at stage 3 the base 2 gives 2 * 2 = 4, and at stage
    // 1 it gives 1.
    dm->setNowStage1(3);
    EXPECT_DOUBLE_EQ(dm->getDestMonStage(2), 4);
    dm->setNowStage1(1);
    EXPECT_DOUBLE_EQ(dm->getDestMonStage(2), 1);
    // The setter keeps the highest grade, so the later 1 does not replace the 2. Only
    // initSelectCardGradeMax() brings it back to 0.
    dm->setSelectCardGradeMax(2);
    dm->setSelectCardGradeMax(1);
    EXPECT_EQ(dm->getSelectCardGradeMax(), 2);
    dm->initSelectCardGradeMax();
    EXPECT_EQ(dm->getSelectCardGradeMax(), 0);
}

}  // namespace

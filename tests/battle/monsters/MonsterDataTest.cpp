/*
 * Checks the shipped tables themselves and not a running battle. It walks the monster rows and the
 * stage tables and compares each id's group with the stage type or the summoner it belongs to,
 * then loads the skeletons of three types to see that the ids of those groups are really there. No
 * monster is built here.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/anim/SkeletonData.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// The shipped monster rows keep every id a stage can meet inside the skeletons its stage type
// caches (twelve ids a type), and row 1, which every stage object reads, quiet.
class MonsterData : public MonsterFixture {
protected:
    // Integer division puts ids 1 to 12 in group 1 and 13 to 24 in group 2, so 264 ends group 22.
    // Ids are expected to start at 1.
    static int group(int id) { return (id - 1) / 12 + 1; }
};

TEST_F(MonsterData, SummonsStayInsideTheSummonersGroup) {
    int summoners = 0;
    // The limit of 264 is 22 stage types of twelve ids. A zero in column 24 marks a row that does
    // not summon, and column 25 holds the id that is called.
    for (int id = 1; id <= 264; ++id) {
        if (dm->getXmlGameInt("monster_list_dark", id, 24) == 0) continue;
        ++summoners;
        const int called = dm->getXmlGameInt("monster_list_dark", id, 25);
        EXPECT_EQ(group(called), group(id)) << id << " calls " << called;
    }
    // Without this check the loop would also pass if no row summoned at all, having compared
    // nothing.
    EXPECT_GT(summoners, 0);
    EXPECT_EQ(group(78), 7);
    EXPECT_EQ(group(99), 9);
    bool calls78 = false, calls99 = false;
    for (int id = 1; id <= 264; ++id) {
        if (dm->getXmlGameInt("monster_list_dark", id, 24) == 0) continue;
        calls78 |= dm->getXmlGameInt("monster_list_dark", id, 25) == 78;
        calls99 |= dm->getXmlGameInt("monster_list_dark", id, 25) == 99;
    }
    EXPECT_TRUE(calls78 && calls99) << "the fixed summons of stage types 7 and 9";
}

TEST_F(MonsterData, TheStageObjectsRowNeitherSummonsNorExplodesNorDashes) {
    for (int column : {23, 24, 27}) EXPECT_EQ(dm->getXmlGameInt("monster_list_dark", 1, column), 0) << column;
}

TEST_F(MonsterData, EveryStageIdHasItsSkeletonInItsTypesGroup) {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    // The sweep reads many cells across all the stage tables, so strict lookups are turned off
    // before it starts.
    x->setStrictLookups(false);
    for (int type = 1; type <= 22; ++type) {
        char table[40];
        std::snprintf(table, sizeof table, "thorn_wick_stage_%02d", type);
        const int doc = x->getXmlGameDataFileName(table);
        // The stage tables this data set still stubs name no monster yet.
        for (int row = 1; row <= x->rowCount(doc) && x->cellCount(doc, row) > 8; ++row)
            for (int column : {3, 4, 5, 6, 7, 8, 48}) {
                // An empty or non-numeric cell turns into 0 here and is skipped below, so only
                // real monster ids are compared with the table's type.
                const int id = std::atoi(x->getXmlGameData(table, row, column).c_str());
                if (id > 0) {
                    EXPECT_EQ(group(id), type) << table << " row " << row << " column " << column;
                }
            }
    }
    // The first type, one from the middle and the last stand for the rest. For type 8 the inner
    // loop covers ids 85 to 96.
    for (int type : {1, 8, 22}) {
        C_SPINE_MGR::init()->loadSpineDataByStage(type);
        for (int id = 12 * type - 11; id <= 12 * type; ++id) {
            eng::SkeletonData* data = C_SPINE_MGR::getInstance()->getSkeletonData_Mon(id);
            ASSERT_NE(data, nullptr) << id;
        }
    }
}

}  // namespace
}  // namespace monster_test

// Rings and runes saved while HP regeneration was kept on a percent-like scale load with their
// option carried over to the fraction of max HP it is now, are stored again that way once, and
// keep the hero's regeneration what the tables make it; options already on the new scale and
// every other stat are left as they are.
#include <gtest/gtest.h>

#include "tests/items/ItemsFixture.h"

namespace items_test {
namespace {

class HpRegenCarryOverTest : public ItemsFixture {
protected:
    // A worn ring of hero 0 at record `num` with option slots 1 (defence 12) and 4 (regeneration).
    void ring(int num, double regen, double regenBackup) {
        C_ITEM* i = C_ITEM::create();
        i->nItemNum = num;
        i->nUniqueNum = 500 + num;
        i->eType = ITEM::RING;
        i->isEquipment = num == 1;
        i->nOptionType_1 = NAMEINFO::DEF;
        i->fOptionValue_1 = i->fOptionValueBackup_1 = 12;
        i->nOptionType_4 = NAMEINFO::HP_RES;
        i->fOptionValue_4 = regen;
        i->fOptionValueBackup_4 = regenBackup;
        i->saveItem(0, false);
        delete i;
    }
    // A worn yellow rune at record `num` with option slot 1 (regeneration) and 2 (resistance 3).
    void rune(int num, double regen) {
        C_STONE* s = C_STONE::create();
        s->nStoneNum = num;
        s->nStoneUniqueNum = 700 + num;
        s->eType = 4;
        s->isEquipment = num == 1;
        s->nOptionType[0] = NAMEINFO::HP_RES;
        s->fOptionValue[0] = s->fOptionValueBackup[0] = regen;
        s->nOptionType[1] = NAMEINFO::RESISTANCE;
        s->fOptionValue[1] = s->fOptionValueBackup[1] = 3;
        s->saveStone(false);
        delete s;
    }
    const Json::Value& record(const char* key) { return json()->userDataObject()[key]; }
};

TEST_F(HpRegenCarryOverTest, OldRingsAndRunesLoadAndStayOnTheFractionScale) {
    ring(1, 18.0, 10.0);  // an old ring enhanced from 10 to 18
    ring(2, 0.0084, 0.0084);
    rune(1, 0.45);
    rune(2, 0.012);
    // Every load after the first finds the records already carried over: nothing is scaled twice.
    for (int pass = 0; pass < 2; ++pass) {
        im->loadItemData(0, -1);
        sm->loadStoneData(0);
        ASSERT_EQ(im->getItemArrary().size(), 2u);
        for (C_ITEM* i : im->getItemArrary()) {
            const bool old = i->nItemNum == 1;
            EXPECT_NEAR(i->fOptionValue_4, old ? 0.0054 : 0.0084, 1e-12) << pass;
            EXPECT_NEAR(i->fOptionValueBackup_4, old ? 0.003 : 0.0084, 1e-12) << pass;
            EXPECT_DOUBLE_EQ(i->fOptionValue_1, 12) << "another stat keeps its value";
        }
        ASSERT_EQ(sm->getStoneCountMax(), 2);
        for (int k = 0; k < 2; ++k) {
            const C_STONE* s = sm->getStone(k);
            EXPECT_NEAR(s->fOptionValue[0], s->nStoneNum == 1 ? 0.009 : 0.012, 1e-12) << pass;
            EXPECT_DOUBLE_EQ(s->fOptionValue[1], 3);
        }
        EXPECT_NEAR(record("cha_01_item_1")["fOptionValue_4"].asDouble(), 0.0054, 1e-12) << "stored as it reads";
        EXPECT_NEAR(record("cha_01_item_1")["fOptionValueBackup_4"].asDouble(), 0.003, 1e-12);
        EXPECT_NEAR(record("cha_01_stone_1")["fOptionValue_1"].asDouble(), 0.009, 1e-12);
        EXPECT_DOUBLE_EQ(record("cha_01_item_2")["fOptionValue_4"].asDouble(), 0.0084);
    }
    // The stat the hero fights with: its level's rate, the worn ring's and the worn rune's.
    dm->setStateAll(0);
    const double level = dm->getXmlGameDouble("level", dm->getLevel(0), 19);
    EXPECT_NEAR(dm->getHP_RES(0), level + 0.0054 + 0.009, 1e-9);
    EXPECT_LT(dm->getHP_RES(0), 0.05);
}

TEST_F(HpRegenCarryOverTest, TheCarriedRecordsReachTheSaveFile) {
    ring(1, 25.0, 25.0);
    rune(1, 0.95);
    flush();
    im->loadItemData(0, -1);
    sm->loadStoneData(0);
    flush();  // the file read back
    EXPECT_NEAR(record("cha_01_item_1")["fOptionValue_4"].asDouble(), 0.0075, 1e-12);
    EXPECT_NEAR(record("cha_01_stone_1")["fOptionValue_1"].asDouble(), 0.019, 1e-12);
}

}  // namespace
}  // namespace items_test

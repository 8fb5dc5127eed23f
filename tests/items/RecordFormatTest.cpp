// Item and rune records carry the format they were saved under. A record saved before the mark
// (by the builds whose tables held the battle rolls' stats on the attack-and-HP scale, or HP
// regeneration as a percentage) loads with those values moved to the scale the tables give now and
// is stored again so, once; a record saved with the mark reloads exactly as it was saved, whatever
// its values. A restored backup's records meet the same rule.
#include <gtest/gtest.h>

#include "items/RecordScales.h"
#include "tests/items/ItemsFixture.h"

namespace items_test {
namespace {

class RecordFormatTest : public ItemsFixture {
protected:
    // A worn ring of hero 0: basics defence 40 (slot 1, eight a level at level 5 before) and magic
    // defence 20 (slot 3, five a level); options defence 12, magic defence 9 and regeneration.
    static C_ITEM ring(double regen) {
        C_ITEM i;
        i.nItemNum = 1;
        i.nUniqueNum = 501;
        i.eType = ITEM::RING;
        i.nLv = 5;
        i.isEquipment = true;
        i.nBasicType_1 = NAMEINFO::DEF;
        i.fBasicValue_1 = i.fBasicValueBackup_1 = 40;
        i.nBasicType_3 = NAMEINFO::DEF_MAGIC;
        i.fBasicValue_3 = i.fBasicValueBackup_3 = 20;
        i.nOptionType_1 = NAMEINFO::DEF;
        i.fOptionValue_1 = i.fOptionValueBackup_1 = 12;
        i.nOptionType_3 = NAMEINFO::DEF_MAGIC;
        i.fOptionValue_3 = i.fOptionValueBackup_3 = 9;
        i.nOptionType_4 = NAMEINFO::HP_RES;
        i.fOptionValue_4 = i.fOptionValueBackup_4 = regen;
        return i;
    }
    // A worn yellow rune of grade 4 with regeneration (slot 1) and effect resistance (slot 2).
    static C_STONE rune(double regen, double resistance) {
        C_STONE s;
        s.nStoneNum = 1;
        s.nStoneUniqueNum = 701;
        s.eType = 4;
        s.eGrade = 4;
        s.isEquipment = true;
        s.nOptionType[0] = NAMEINFO::HP_RES;
        s.fOptionValue[0] = s.fOptionValueBackup[0] = regen;
        s.nOptionType[1] = NAMEINFO::RESISTANCE;
        s.fOptionValue[1] = s.fOptionValueBackup[1] = resistance;
        return s;
    }
    // The records as a build before the mark wrote them: the same members, no mark.
    void saveUnmarked(const C_ITEM& i, const C_STONE& s) {
        Json::Value item = i.toJson(), stone = s.toJson();
        item.removeMember(RecordScales::kMember);
        stone.removeMember(RecordScales::kMember);
        json()->setArrayForKey(C_ITEM::recordKey(0, 1).c_str(), item, false);
        json()->setArrayForKey(C_STONE::recordKey(1).c_str(), stone, false);
    }
    const Json::Value& record(const std::string& key) { return json()->userDataObject()[key]; }
    void load() {
        im->loadItemData(0, -1);
        sm->loadStoneData(0);
        ASSERT_EQ(im->getItemArrary().size(), 1u);
        ASSERT_EQ(sm->getStoneCountMax(), 1);
    }
};

TEST_F(RecordFormatTest, AnUnmarkedSaveMovesToTheNewScaleOnce) {
    saveUnmarked(ring(18.0), rune(0.53, 17));
    // Every load after the first finds the records marked: nothing moves twice.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        load();
        const C_ITEM* i = im->getItemArrary()[0];
        EXPECT_NEAR(i->fBasicValue_1, 40 * 0.012 / 8, 1e-12) << "a ring's defence: 0.012 a level";
        EXPECT_NEAR(i->fBasicValue_3, 20 * 0.075 / 5, 1e-12);
        EXPECT_NEAR(i->fOptionValue_1, 12 * 0.008 / 5, 1e-12);
        EXPECT_NEAR(i->fOptionValue_3, 9 * 0.032 / 5, 1e-12);
        EXPECT_NEAR(i->fOptionValue_4, 18.0 * 0.0003, 1e-12) << "the percent-like regeneration";
        const C_STONE* s = sm->getStone(0);
        EXPECT_NEAR(s->fOptionValue[0], 0.53 * 0.02, 1e-12);
        // Whole points 10..24 at grade 4 before, 1..2 now: 17 sat half way.
        EXPECT_NEAR(s->fOptionValue[1], 1.5, 1e-12);
        EXPECT_EQ(record(C_ITEM::recordKey(0, 1))[RecordScales::kMember].asInt(), RecordScales::kCurrent);
        EXPECT_NEAR(record(C_STONE::recordKey(1))["fOptionValue_1"].asDouble(), 0.0106, 1e-12) << "stored as it reads";
    }
    // The hero fights with what the records now hold.
    dm->setStateAll(0);
    EXPECT_NEAR(dm->getHP_RES(0), dm->getXmlGameDouble("level", dm->getLevel(0), 19) + 0.0054 + 0.0106, 1e-9);
}

TEST_F(RecordFormatTest, AMarkedRecordReloadsAsSavedWhateverItsValues) {
    // Values an unmarked record would have moved: they stay.
    ring(18.0).saveItem(0, false);
    rune(0.53, 17).saveStone(false);
    flush();
    for (int pass = 0; pass < 2; ++pass) {
        load();
        const C_ITEM* i = im->getItemArrary()[0];
        EXPECT_DOUBLE_EQ(i->fBasicValue_1, 40);
        EXPECT_DOUBLE_EQ(i->fOptionValue_1, 12);
        EXPECT_DOUBLE_EQ(i->fOptionValue_4, 18.0);
        EXPECT_DOUBLE_EQ(sm->getStone(0)->fOptionValue[0], 0.53);
        EXPECT_DOUBLE_EQ(sm->getStone(0)->fOptionValue[1], 17);
        flush();
    }
}

TEST_F(RecordFormatTest, TheLastBuildsRegenerationOnTheFractionScaleStays) {
    // Its records carry no mark but already hold regeneration as a fraction (no option on that
    // scale reaches 0.05; every one before it was at least 0.1).
    saveUnmarked(ring(0.0084), rune(0.012, 10));
    load();
    EXPECT_DOUBLE_EQ(im->getItemArrary()[0]->fOptionValue_4, 0.0084);
    EXPECT_DOUBLE_EQ(sm->getStone(0)->fOptionValue[0], 0.012);
    EXPECT_DOUBLE_EQ(sm->getStone(0)->fOptionValue[1], 1) << "the bottom of the old range is the bottom of the new";
}

TEST_F(RecordFormatTest, ACarriedSaveReachesTheFileWithItsDigestAndARestoreMeetsTheSameRule) {
    saveUnmarked(ring(18.0), rune(0.53, 17));
    flush();
    const std::string before = json()->styledText();
    load();
    flush();  // written with a fresh digest and read back with its check
    EXPECT_FALSE(json()->takeLoadNotice().unverified);
    EXPECT_EQ(record(C_STONE::recordKey(1))[RecordScales::kMember].asInt(), RecordScales::kCurrent);
    EXPECT_NEAR(record(C_STONE::recordKey(1))["fOptionValue_1"].asDouble(), 0.0106, 1e-12);

    // The server hands the old copy back: its records carry no mark and move on their first load.
    json()->backupJson(before.c_str());
    EXPECT_FALSE(record(C_STONE::recordKey(1)).isMember(RecordScales::kMember));
    load();
    EXPECT_NEAR(sm->getStone(0)->fOptionValue[0], 0.0106, 1e-12);
    EXPECT_NEAR(im->getItemArrary()[0]->fOptionValue_4, 0.0054, 1e-12);
}

}  // namespace
}  // namespace items_test

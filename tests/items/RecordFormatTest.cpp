// Which scale the item and rune records are on is one mark of the save's own ("record_format",
// beside the records): the records hold exactly their own members. A save from before the mark
// (by the builds whose tables held the battle rolls' stats on the attack-and-HP scale, or HP
// regeneration as a percentage) moves its records to the scales the tables give now once, as it
// is read from its file, and is written back marked at once; a save with the mark reloads exactly
// as it was saved, whatever its records' values, also after an older build rewrote it. A restored
// backup meets the same rule by its own mark.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/C_SETTINGS.h"
#include "engine/files/FileUtils.h"
#include "items/RecordFormat.h"
#include "items/RecordScales.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/SavedFiles.h"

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
    static std::string itemKey() { return C_ITEM::recordKey(0, 1); }
    static std::string runeKey() { return C_STONE::recordKey(1); }
    std::string savePath() const { return writable() + "/user_data.json"; }

    // `save` as user_data.json with a digest that holds, as the build that wrote it left it.
    void writeFile(Json::Value save) {
        save.removeMember("MD5");
        save["PASSWORD"] = C_SETTINGS::init()->getString("save_salt");
        const std::string digest = C_JSON_MGR::md5Hex(Json::StyledWriter().write(save));
        save.removeMember("PASSWORD");
        save["MD5"] = digest;
        testing_support::waitForSaves();
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringAtomically(Json::StyledWriter().write(save), savePath()));
    }
    // A save as a build before the mark wrote it: the records with their own members, no mark.
    Json::Value oldSave(const C_ITEM& i, const C_STONE& s) {
        Json::Value save = json()->userDataObject();
        save.removeMember(RecordFormat::kMark);
        save[itemKey()] = i.toJson();
        save[runeKey()] = s.toJson();
        return save;
    }
    // The next launch: a new store reads the file.
    void relaunch() {
        im->removeAll();
        sm->removeAll();
        C_JSON_MGR::release();
        C_JSON_MGR::init()->readJson(false);
    }
    const Json::Value& record(const std::string& key) { return json()->userDataObject()[key]; }
    Json::Value fileRecord(const std::string& key) { return testing_support::savedJson(savePath())[key]; }
    void load() {
        im->loadItemData(0, -1);
        sm->loadStoneData(0);
        ASSERT_EQ(im->getItemArrary().size(), 1u);
        ASSERT_EQ(sm->getStoneCountMax(), 1);
    }
    const C_ITEM& item() { return *im->getItemArrary()[0]; }
    const C_STONE& stone() { return *sm->getStone(0); }
};

TEST_F(RecordFormatTest, ARecordHoldsItsOwnMembersAndReloadsAsWrittenWhateverItsValues) {
    // Values a save from before the mark would have moved: in a save of this build they stay.
    ring(18.0).saveItem(0, false);
    rune(0.53, 17).saveStone(false);
    flush();
    const Json::Value file = testing_support::savedJson(savePath());
    EXPECT_EQ(file[RecordFormat::kMark].asInt(), RecordScales::kCurrent) << "the save's own mark";
    EXPECT_EQ(file[itemKey()].size(), 45u);
    EXPECT_EQ(file[runeKey()].size(), 44u);
    EXPECT_FALSE(file[itemKey()].isMember(RecordFormat::kRecordMember));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        relaunch();
        load();
        EXPECT_DOUBLE_EQ(item().fBasicValue_1, 40);
        EXPECT_DOUBLE_EQ(item().fOptionValue_1, 12);
        EXPECT_DOUBLE_EQ(item().fOptionValue_4, 18.0);
        EXPECT_DOUBLE_EQ(stone().fOptionValue[0], 0.53);
        EXPECT_DOUBLE_EQ(stone().fOptionValue[1], 17);
        flush();
    }

    // The save edited to records of their own members only, other values and all (as another
    // tool or an older build writes a record): it loads as edited.
    Json::Value edited = testing_support::savedJson(savePath());
    edited[itemKey()]["fBasicValue_1"] = 30.0;
    edited[itemKey()]["fBasicValueBackup_1"] = 30.0;
    edited[runeKey()]["fOptionValue_2"] = 2.5;
    writeFile(edited);
    relaunch();
    load();
    EXPECT_DOUBLE_EQ(item().fBasicValue_1, 30);
    EXPECT_DOUBLE_EQ(item().fBasicValueBackup_1, 30);
    EXPECT_DOUBLE_EQ(stone().fOptionValue[1], 2.5);
    EXPECT_EQ(record(itemKey()), edited[itemKey()]) << "nothing added to the record or taken from it";
}

TEST_F(RecordFormatTest, ASaveFromBeforeTheMarkMovesOnceAsItIsReadAndReloadsUnchangedAfter) {
    writeFile(oldSave(ring(18.0), rune(0.53, 17)));
    relaunch();
    EXPECT_EQ(json()->getFileWriteCount(), 1) << "the move is written at once";
    EXPECT_FALSE(json()->takeLoadNotice().unverified);
    load();
    EXPECT_NEAR(item().fBasicValue_1, 40 * 0.012 / 8, 1e-12) << "a ring's defence: 0.012 a level";
    EXPECT_NEAR(item().fBasicValue_3, 20 * 0.075 / 5, 1e-12);
    EXPECT_NEAR(item().fOptionValue_1, 12 * 0.008 / 5, 1e-12);
    EXPECT_NEAR(item().fOptionValue_3, 9 * 0.032 / 5, 1e-12);
    EXPECT_NEAR(item().fOptionValue_4, 18.0 * 0.0003, 1e-12) << "the percent-like regeneration";
    EXPECT_NEAR(stone().fOptionValue[0], 0.53 * 0.02, 1e-12);
    // Whole points 10..24 at grade 4 before, 1..2 now: 17 sat half way.
    EXPECT_NEAR(stone().fOptionValue[1], 1.5, 1e-12);
    const Json::Value movedItem = record(itemKey()), movedRune = record(runeKey());
    EXPECT_EQ(movedItem.size(), 45u);
    EXPECT_EQ(movedRune.size(), 44u);

    // On the disk as it reads, marked, with a digest that holds; every later launch takes it as
    // it stands.
    const Json::Value file = testing_support::savedJson(savePath());
    EXPECT_EQ(file[RecordFormat::kMark].asInt(), RecordScales::kCurrent);
    EXPECT_EQ(file[itemKey()], movedItem);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        relaunch();
        EXPECT_EQ(json()->getFileWriteCount(), 0) << "nothing left to move";
        EXPECT_FALSE(json()->takeLoadNotice().unverified);
        EXPECT_EQ(record(itemKey()), movedItem);
        EXPECT_EQ(record(runeKey()), movedRune);
    }
    // The hero fights with what the records now hold.
    load();
    dm->setStateAll(0);
    EXPECT_NEAR(dm->getHP_RES(0), dm->getXmlGameDouble("level", dm->getLevel(0), 19) + 0.0054 + 0.0106, 1e-9);
}

TEST_F(RecordFormatTest, TheLastBuildsRegenerationOnTheFractionScaleStays) {
    // Saves from before the mark also come from the build before the last, which already held
    // regeneration as a fraction (no option on that scale reaches 0.05; every one before it was
    // at least 0.1): only for them does the value tell the scale.
    writeFile(oldSave(ring(0.0084), rune(0.012, 10)));
    relaunch();
    load();
    EXPECT_DOUBLE_EQ(item().fOptionValue_4, 0.0084);
    EXPECT_DOUBLE_EQ(stone().fOptionValue[0], 0.012);
    EXPECT_DOUBLE_EQ(stone().fOptionValue[1], 1) << "the bottom of the old range is the bottom of the new";
}

TEST_F(RecordFormatTest, RecordsMarkedOneByOneByTheBuildBeforeLoadOnTheCurrentScaleAndLoseTheMember) {
    // That build marked each record it wrote and left the save unmarked; a record an older build
    // rewrote lost its mark, and that build took it as old.
    Json::Value save = oldSave(ring(18.0), rune(0.53, 17));
    save[itemKey()][RecordFormat::kRecordMember] = 1;
    C_ITEM second = ring(18.0);
    second.nItemNum = 2;
    second.nUniqueNum = 502;
    save[C_ITEM::recordKey(0, 2)] = second.toJson();
    writeFile(save);
    relaunch();
    EXPECT_DOUBLE_EQ(record(itemKey())["fBasicValue_1"].asDouble(), 40) << "marked: on the current scale";
    EXPECT_NEAR(record(C_ITEM::recordKey(0, 2))["fBasicValue_1"].asDouble(), 40 * 0.012 / 8, 1e-12);
    EXPECT_NEAR(record(runeKey())["fOptionValue_1"].asDouble(), 0.0106, 1e-12);
    const Json::Value file = testing_support::savedJson(savePath());
    for (const std::string& key : {itemKey(), C_ITEM::recordKey(0, 2)}) {
        EXPECT_FALSE(file[key].isMember(RecordFormat::kRecordMember)) << key;
        EXPECT_EQ(file[key].size(), 45u) << key;
    }

    // Such a record in a save of this build (the build before ran on it in between) loads as it
    // stands and loses the member when it is next written.
    Json::Value marked = testing_support::savedJson(savePath());
    marked.removeMember(C_ITEM::recordKey(0, 2));
    marked[itemKey()][RecordFormat::kRecordMember] = 1;
    writeFile(marked);
    relaunch();
    load();
    EXPECT_DOUBLE_EQ(item().fBasicValue_1, 40);
    EXPECT_TRUE(record(itemKey()).isMember(RecordFormat::kRecordMember));
    im->saveItemData(0, im->getItemArrary()[0], false);
    EXPECT_FALSE(record(itemKey()).isMember(RecordFormat::kRecordMember));
    EXPECT_EQ(record(itemKey()).size(), 45u);
}

TEST_F(RecordFormatTest, ASaveAnOlderBuildRewroteKeepsItsMarkAndIsNotMovedTwice) {
    ring(18.0).saveItem(0, false);
    rune(0.53, 17).saveStone(false);
    // A member this build does not know, as a later build's would be: kept like the mark.
    Json::Value later(Json::objectValue);
    later["n"] = 3;
    json()->setArrayForKey("later_build_key", later, false);
    flush();
    const std::string upload = json()->getUserData("user_data.json");

    // Every road by which the store rewrites the save, each as an older build takes it (a record
    // rewritten with its own members only), then read back by the next launch.
    struct Road {
        const char* name;
        std::function<void()> rewrite;
    };
    const Road roads[] = {
        {"a record rewritten and flushed",
         [&] {
             Json::Value r = ring(18.0).toJson();
             json()->setArrayForKey(itemKey().c_str(), r, true);
         }},
        {"another key set, flushed at the end",
         [&] {
             json()->setIntegerForKey("gold", 77, false);
             json()->flush();
         }},
        {"written, emptied and read back",
         [&] {
             ASSERT_TRUE(json()->saveJson());
             json()->readJson(false);
         }},
        {"a screen's save", [&] { json()->saveAndKeep(); }},
        {"a record removed and written again",
         [&] {
             json()->setRemoveForKey(runeKey().c_str(), true);
             Json::Value r = rune(0.53, 17).toJson();
             json()->setArrayForKey(runeKey().c_str(), r, true);
         }},
        {"its own upload restored", [&] { json()->backupJson(upload.c_str()); }},
        {"the save damaged, its backup copy loaded",
         [&] {
             json()->setIntegerForKey("gold", 78, true);
             testing_support::waitForSaves();
             eng::FileUtils::getInstance()->writeStringToFile("{\"gold\":", savePath());
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.rewrite();
        relaunch();
        EXPECT_EQ(record(RecordFormat::kMark).asInt(), RecordScales::kCurrent);
        EXPECT_EQ(record("later_build_key")["n"].asInt(), 3);
        load();
        EXPECT_DOUBLE_EQ(item().fBasicValue_1, 40);
        EXPECT_DOUBLE_EQ(item().fOptionValue_4, 18.0);
        EXPECT_DOUBLE_EQ(stone().fOptionValue[0], 0.53);
        EXPECT_DOUBLE_EQ(stone().fOptionValue[1], 17);
    }
}

TEST_F(RecordFormatTest, ARestoredBackupMovesOnceByItsOwnMark) {
    ring(18.0).saveItem(0, false);
    rune(0.53, 17).saveStone(false);
    flush();
    const std::string current = json()->getUserData("user_data.json");

    // The server hands back a copy an older build uploaded: no mark, so its records move as it
    // comes in, and the file it leaves is marked.
    json()->backupJson(Json::StyledWriter().write(oldSave(ring(18.0), rune(0.53, 17))).c_str());
    EXPECT_NEAR(record(runeKey())["fOptionValue_1"].asDouble(), 0.0106, 1e-12);
    EXPECT_EQ(fileRecord(RecordFormat::kMark).asInt(), RecordScales::kCurrent);
    relaunch();
    load();
    EXPECT_NEAR(stone().fOptionValue[0], 0.0106, 1e-12);
    EXPECT_NEAR(item().fOptionValue_4, 0.0054, 1e-12);

    // A copy this build uploaded carries the mark: it comes back as it was.
    json()->backupJson(current.c_str());
    relaunch();
    load();
    EXPECT_DOUBLE_EQ(stone().fOptionValue[0], 0.53);
    EXPECT_DOUBLE_EQ(item().fOptionValue_4, 18.0);
}

}  // namespace
}  // namespace items_test

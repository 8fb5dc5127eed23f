// Which scale the item and rune records are on is one mark of the save's own ("record_format",
// beside the records): the records hold exactly their own members. A save from before the mark
// (by the builds whose tables held the battle rolls' stats on the attack-and-HP scale, or HP
// regeneration as a percentage) moves its records to the scales the tables give now once, as it
// is read from its file, and is written back marked at once; a save with the mark reloads exactly
// as it was saved, whatever its records' values, also after an older build rewrote it. A restored
// backup meets the same rule by its own mark. A save of the format before the pieces' HP and
// attack grew as their wearer moves those values once to what the same roll gives now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/C_SETTINGS.h"
#include "data/generated/TableScales.h"
#include "engine/files/FileUtils.h"
#include "items/RecordFields.h"
#include "items/RecordFormat.h"
#include "items/RecordScales.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/KitHero.h"
#include "tests/support/SavedFiles.h"

namespace items_test {
namespace {

class RecordFormatTest : public ItemsFixture {
protected:
    // The mover as the title installs it before it reads the save.
    void SetUp() override {
        RecordFormat::install();
        ItemsFixture::SetUp();
    }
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

// What a piece's HP and attack slot held up to format 1: its basic the old per-level basic times the
// item level, an option rolled at index j between low j and top j (`place` 0 at the low end, 1 at
// the top). `now` is the same roll on today's tables; the record keeps its enhancement.
Json::Value asFormatOne(const Json::Value& now, int index, double place) {
    Json::Value old = now;
    const int part = RecordFields::readInt(now, "eType"), level = RecordFields::readInt(now, "nLv");
    for (int p = 1; p <= 4; ++p) {
        RecordFields::Slot b = RecordFields::readSlot(now, "Basic", p);
        if (b.type != 0 && b.backup != 0) {
            const double enhanced = b.value / b.backup;
            b.backup = table_scales::kItemBasicPerLevel[1][part][p - 1] * level;
            b.value = b.backup * enhanced;
            RecordFields::writeSlot(old, "Basic", p, b);
        }
        RecordFields::Slot o = RecordFields::readSlot(now, "Option", p);
        for (const table_scales::FlatOption& f : table_scales::kFlatOptions) {
            if (f.kind != o.type || o.backup == 0) continue;
            const double enhanced = o.value / o.backup;
            o.backup = (f.low + place * (f.top - f.low)) * index;
            o.value = o.backup * enhanced;
            RecordFields::writeSlot(old, "Option", p, o);
        }
    }
    return old;
}

// A drop's helmet of item level 12 (star 2) as the long lists roll it up to format 1: defence, HP,
// magic attack and magic defence, its HP option half way up its bounds at the star.
Json::Value droppedHelmetOfFormatOne() {
    C_ITEM i;
    i.nItemNum = 1;
    i.nUniqueNum = 601;
    i.eType = ITEM::HELMET;
    i.nLv = i.nNum = 12;
    i.nStar = 2;
    i.eGrade = ITEM::GRADE_2;
    const int kinds[4] = {NAMEINFO::DEF, NAMEINFO::HP, NAMEINFO::ATK_MAGIC, NAMEINFO::DEF_MAGIC};
    for (int p = 1; p <= 4; ++p) {
        i.basicType(p) = static_cast<NAMEINFO::E_ITEM_STAT>(kinds[p - 1]);
        i.basicValue(p) = i.basicBackup(p) = table_scales::kItemBasicPerLevel[1][ITEM::HELMET][p - 1] * 12;
    }
    i.optionType(1) = NAMEINFO::DEF;
    i.optionValue(1) = i.optionBackup(1) = 0.05;
    i.optionType(2) = NAMEINFO::HP;
    i.optionValue(2) = i.optionBackup(2) = (20 + 50) / 2.0 * 2;
    return i.toJson();
}

TEST_F(RecordFormatTest, ASaveOfTheFormatBeforeTheGrowthMovesItsHpAndAttackOnceToTheSameRollNow) {
    // Crafted pieces (their options read at the item level, up to the last index), enhanced or
    // not, and a drop (its options read at its star): each old record, saved under format 1, must
    // load as today's tables give the same roll.
    struct Case {
        const char* name;
        Json::Value old, now;
    };
    std::vector<Case> cases;
    const auto crafted = [&](const char* name, int part, int level, int grade, int enhance) {
        const Json::Value now = testing_support::KitHero::craftedRecord(part, level, grade, enhance, true);
        const double place = grade == 7 ? 1.0 : 0.5;
        cases.push_back({name, asFormatOne(now, std::min(level, table_scales::kOptionIndexes), place), now});
    };
    crafted("a weapon of level 30 at grade 7, +6", ITEM::WEAPON, 30, 7, 6);
    crafted("an armour of level 20 at grade 4, +3", ITEM::ARMOR, 20, 4, 3);
    crafted("boots of level 12 at grade 3", ITEM::BOOTS, 12, 3, 0);
    crafted("a ring of level 45 at grade 7, +20", ITEM::RING, 45, 7, 20);
    {
        Json::Value now = droppedHelmetOfFormatOne();
        RecordFields::Slot hp = RecordFields::readSlot(now, "Basic", 2);
        hp.value = hp.backup = dm->getXmlGameDouble("helmet", 12, 6);
        RecordFields::writeSlot(now, "Basic", 2, hp);
        RecordFields::Slot option = RecordFields::readSlot(now, "Option", 2);
        option.value = option.backup =
            (dm->getXmlGameDouble("item_option_value", NAMEINFO::HP, 4) + dm->getXmlGameDouble("item_option_value", NAMEINFO::HP, 5)) / 2;
        RecordFields::writeSlot(now, "Option", 2, option);
        cases.push_back({"a dropped helmet of level 12, star 2", droppedHelmetOfFormatOne(), now});
    }

    Json::Value save = json()->userDataObject();
    save[RecordFormat::kMark] = 1;
    for (size_t n = 0; n < cases.size(); ++n) {
        cases[n].old["nItemNum"] = static_cast<int>(n + 1);
        cases[n].now["nItemNum"] = static_cast<int>(n + 1);
        save[C_ITEM::recordKey(0, static_cast<int>(n + 1))] = cases[n].old;
    }
    writeFile(save);
    relaunch();
    EXPECT_EQ(json()->getFileWriteCount(), 1) << "the move is written at once";
    const Json::Value file = testing_support::savedJson(savePath());
    EXPECT_EQ(file[RecordFormat::kMark].asInt(), RecordScales::kCurrent);
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].name);
        const Json::Value& moved = record(C_ITEM::recordKey(0, static_cast<int>(n + 1)));
        EXPECT_EQ(moved.size(), cases[n].now.size());
        for (const std::string& member : cases[n].now.getMemberNames()) {
            const Json::Value& want = cases[n].now[member];
            if (want.isDouble())  // the part tables keep four decimals
                EXPECT_NEAR(moved[member].asDouble(), want.asDouble(), 1e-4 * std::max(1.0, std::abs(want.asDouble()))) << member;
            else
                EXPECT_EQ(moved[member], want) << member;
        }
        EXPECT_EQ(file[C_ITEM::recordKey(0, static_cast<int>(n + 1))], moved);
    }

    // Moved once: later launches take the records as they stand.
    const Json::Value movedSave = json()->userDataObject();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        relaunch();
        EXPECT_EQ(json()->getFileWriteCount(), 0) << "nothing left to move";
        for (size_t n = 0; n < cases.size(); ++n) {
            const std::string key = C_ITEM::recordKey(0, static_cast<int>(n + 1));
            EXPECT_EQ(record(key), movedSave[key]) << key;
        }
    }
}

}  // namespace
}  // namespace items_test

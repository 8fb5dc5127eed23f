/*
 * Checks how C_SPINE_MGR loads, keeps and finds skeleton data by group and id. Some groups load
 * fixed files; others take ids and file names from tables in C_XML_MGR, so table() must fill the
 * table before the matching load call runs. A repeated load keeps the first entry for an id.
 * Lookups give null both for an unknown id and for an entry whose files could not be read, so the
 * tests also compare group sizes to tell the two apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/C_SPINE_MGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_XML_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "engine/anim/SkeletonData.h"
#include "tests/support/EngineFixture.h"

namespace {

// The shipped data set holds placeholder skeletons for the file-named groups; the table-driven
// groups read their file names from tables that these tests fill in memory.
class SpineMgrTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_SPINE_MGR::release();
        C_XML_MGR::release();
        xml = C_XML_MGR::init();
        spine = C_SPINE_MGR::init();
    }
    void TearDown() override {
        C_SPINE_MGR::release();
        C_XML_MGR::release();
        EngineFixture::TearDown();
    }
    // Rows of (number, ..., skeleton file in `jsonColumn`, atlas file in `atlasColumn`).
    void table(const std::string& name, int rows, int jsonColumn, int atlasColumn,
               const std::function<std::string(int)>& base) {
        // Column 0 carries the row number, which the lookups use as id, and unused columns hold
        // "x". With jsonColumn 4 and atlasColumn 5 a row has six cells, 0 to 5.
        std::string text = "<table>";
        for (int r = 1; r <= rows; ++r) {
            text += "<r>";
            for (int c = 0; c <= std::max(jsonColumn, atlasColumn); ++c) {
                std::string v = c == 0 ? std::to_string(r) : "x";
                if (c == jsonColumn) v = base(r) + ".json";
                if (c == atlasColumn) v = base(r) + ".atlas";
                text += "<c>" + v + "</c>";
            }
            text += "</r>";
        }
        text += "</table>";
        // The document is registered under the game data file name derived from the table's name,
        // so the loaders find it in memory. ASSERT_TRUE needs a function that returns void, so the
        // helper must stay one.
        ASSERT_TRUE(xml->loadDocument(xml->getXmlGameDataFileName(name), text.data(), text.size()));
    }
    static std::string pet(int r) {
        // Maps any row onto the five pet skeletons: row 5 gives 5, row 6 gives 1 and row 13 gives
        // (13 - 1) % 5 + 1 = 3.
        const int n = (r - 1) % 5 + 1;
        return "pet/pet_0" + std::to_string(n) + "/pet_0" + std::to_string(n);
    }
    C_XML_MGR* xml = nullptr;
    C_SPINE_MGR* spine = nullptr;
};

TEST_F(SpineMgrTest, StageGroupHoldsTheTwelveRowsOfTheStageType) {
    table("monster_list_dark", 36, 4, 5, pet);
    // Each stage type owns twelve rows in sequence, so type 2 covers ids 13 to 24. The cases probe
    // both ends of that range and the ids just outside it.
    spine->loadSpineDataByStage(2);
    EXPECT_EQ(spine->groupSize(C_SPINE_MGR::MON), 12u);
    struct Case { int id; bool found; };
    for (const Case c : {Case{12, false}, Case{13, true}, Case{24, true}, Case{25, false}})
        EXPECT_EQ(spine->getSkeletonData_Mon(c.id) != nullptr, c.found) << "id " << c.id;
    spine->deleteAll_Mon();
    EXPECT_EQ(spine->groupSize(C_SPINE_MGR::MON), 0u);
    EXPECT_EQ(spine->getSkeletonData_Mon(13), nullptr);
}

TEST_F(SpineMgrTest, StageGroupFollowsTheStoresSelection) {
    table("monster_list_dark", 36, 4, 5, pet);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Without an argument the loader takes the type from C_DATA_MANAGER: 3 selects rows 25 to 36.
    dm->setSelectStageType(3);
    spine->loadSpineDataByStage();
    EXPECT_EQ(spine->getSkeletonData_Mon(24), nullptr);
    EXPECT_NE(spine->getSkeletonData_Mon(25), nullptr);
    EXPECT_NE(spine->getSkeletonData_Mon(36), nullptr);
    // TearDown doesn't release these two, and the stored selection could otherwise stay for later
    // tests.
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
}

TEST_F(SpineMgrTest, LoadOnceGroupsIgnoreASecondLoad) {
    spine->loadSpineDataByCharacter();
    spine->loadSpineDataByCharacter();
    EXPECT_EQ(spine->groupSize(C_SPINE_MGR::CHARACTER), 2u);
    ASSERT_NE(spine->getSkeletonData_Character(0), nullptr);
    ASSERT_NE(spine->getSkeletonData_Character(1), nullptr);
    EXPECT_NE(spine->getSkeletonData_Character(0), spine->getSkeletonData_Character(1));
    EXPECT_NE(spine->getSkeletonData_Character(1)->findAnimation("attack_03"), nullptr);
}

// A loader that runs again (its scene starting again) keeps one entry per id, and the first
// load's data keeps answering.
TEST_F(SpineMgrTest, ReloadedGroupsKeepOneEntryPerIdAndAnswerTheFirstLoad) {
    struct Case {
        const char* group;
        C_SPINE_MGR::Group id;
        std::function<void()> load;
        size_t size;
        int probe;
    };
    const Case cases[] = {
        {"pets", C_SPINE_MGR::PET, [&] { spine->loadSpineDataByPet(); }, 5, 0},
        {"lobby npcs", C_SPINE_MGR::LOBBY_NPC, [&] { spine->loadSpineDataByLobbyNpc(); }, 2, 1},
        {"effects", C_SPINE_MGR::EFFECT, [&] { spine->loadSpineDataByEffect(); }, 2, 1},
        {"raid", C_SPINE_MGR::RAID, [&] { spine->loadSpineDataByRaid(); }, 6, 3},
        {"week dungeon", C_SPINE_MGR::WEEK_DUNGEON, [&] { spine->loadSpineDataByWeekDungeon(); }, 2, 5},
    };
    for (const Case& c : cases) {
        c.load();
        ASSERT_EQ(spine->groupSize(c.id), c.size) << c.group;
        // The entry's address is kept, since an equal count alone would not show whether the
        // entries had been replaced.
        const costomSpineData* first = spine->group(c.id).front();
        c.load();
        c.load();
        EXPECT_EQ(spine->groupSize(c.id), c.size) << c.group;
        EXPECT_EQ(spine->group(c.id).front(), first) << c.group << ": the first load's entry stays";
    }
    eng::SkeletonData* pet = spine->getSkeletonData_Pet(0);
    ASSERT_NE(pet, nullptr);
    spine->loadSpineDataByPet();
    EXPECT_EQ(spine->getSkeletonData_Pet(0), pet);
    EXPECT_EQ(spine->getSkeletonData_Pet(5), nullptr);
}

TEST_F(SpineMgrTest, StageGroupLoadedAgainKeepsItsRowsAndAddsAnotherTypesRows) {
    table("monster_list_dark", 36, 4, 5, pet);
    spine->loadSpineDataByStage(2);
    eng::SkeletonData* row13 = spine->getSkeletonData_Mon(13);
    ASSERT_NE(row13, nullptr);
    spine->loadSpineDataByStage(2);
    EXPECT_EQ(spine->groupSize(C_SPINE_MGR::MON), 12u);
    EXPECT_EQ(spine->getSkeletonData_Mon(13), row13);
    // Type 1 brings rows 1 to 12 beside the 13 to 24 already held: 12 + 12 = 24. Loading another
    // type doesn't clear the group.
    spine->loadSpineDataByStage(1);
    EXPECT_EQ(spine->groupSize(C_SPINE_MGR::MON), 24u);
    EXPECT_NE(spine->getSkeletonData_Mon(1), nullptr);
    EXPECT_EQ(spine->getSkeletonData_Mon(13), row13);
}

TEST_F(SpineMgrTest, EveryFileNamedGroupFindsItsShippedSkeletons) {
    struct Case {
        const char* group;
        std::function<void()> load;
        std::function<eng::SkeletonData*(int)> get;
        std::vector<int> present, absent;
    };
    // First ids differ by group: lobby npcs start at 0, effects, gacha and raid at 1, and the week
    // dungeon has 1 and 5 with a gap between. The absent ids pin this down.
    const Case cases[] = {
        {"effects", [&] { spine->loadSpineDataByEffect(); }, [&](int i) { return spine->getSkeletonData_Effect(i); },
         {1, 2}, {0, 3}},
        {"gacha", [&] { spine->loadSpineDataByGacha(); }, [&](int i) { return spine->getSkeletonData_Gacha(i); },
         {1, 2, 3}, {0, 4}},
        {"raid", [&] { spine->loadSpineDataByRaid(); }, [&](int i) { return spine->getSkeletonData_Raid(i); },
         {1, 2, 3, 4, 5, 6}, {0, 7}},
        {"week dungeon", [&] { spine->loadSpineDataByWeekDungeon(); },
         [&](int i) { return spine->getSkeletonData_WeekDungeon(i); }, {1, 5}, {2, 3, 4}},
        {"lobby npc", [&] { spine->loadSpineDataByLobbyNpc(); },
         [&](int i) { return spine->getSkeletonData_LobbyNpc(i); }, {0, 1}, {2}},
    };
    for (const auto& c : cases) {
        c.load();
        for (int id : c.present) EXPECT_NE(c.get(id), nullptr) << c.group << " id " << id;
        for (int id : c.absent) EXPECT_EQ(c.get(id), nullptr) << c.group << " id " << id;
    }
    spine->loadSpineDataByGacha();
    EXPECT_EQ(spine->groupSize(C_SPINE_MGR::GACHA), 3u) << "every draw asks again; the group loads once";
}

TEST_F(SpineMgrTest, SkinsMatchHeroAndId) {
    table("skin_warrior", 3, 11, 12, [](int r) { return pet(r); });
    // The offset of 3 gives archers other files than warriors for the same id: for id 2, pet(5) is
    // pet_05 and pet(2) is pet_02.
    table("skin_archer", 3, 11, 12, [](int r) { return pet(r + 3); });
    spine->loadSpineDataBySkin();
    spine->loadSpineDataBySkin();
    EXPECT_EQ(spine->groupSize(C_SPINE_MGR::SKIN), 6u);
    eng::SkeletonData* archerSecond = spine->getSkeletonData_Skin(1, 2);
    ASSERT_NE(archerSecond, nullptr);
    EXPECT_NE(archerSecond, spine->getSkeletonData_Skin(0, 2));
    EXPECT_NE(archerSecond->file().find("pet_05"), std::string::npos);
    // Only heroes 0 and 1 have skins loaded, so hero 2 gives null although id 1 exists for the
    // others.
    EXPECT_EQ(spine->getSkeletonData_Skin(2, 1), nullptr);
}

TEST_F(SpineMgrTest, UnreadableFilesLeaveNullEntries) {
    // Row 3 names files that don't exist. Its entry still counts towards the five, so one
    // unreadable row doesn't stop the rows after it.
    table("lobby_object_list", 5, 4, 5, [](int r) { return r == 3 ? std::string("missing/nothing") : pet(r); });
    spine->loadSpineDataByLobbyObject();
    EXPECT_EQ(spine->groupSize(C_SPINE_MGR::LOBBY_OBJECT), 5u);
    EXPECT_NE(spine->getSkeletonData_LobbyObject(2), nullptr);
    EXPECT_EQ(spine->getSkeletonData_LobbyObject(3), nullptr) << "callers build no animation for it";
}

TEST_F(SpineMgrTest, ReleasedGroupKeepsDataAliveForNodesThatHoldIt) {
    spine->loadSpineDataByEffect();
    eng::SkeletonData* held = spine->getSkeletonData_Effect(1);
    ASSERT_NE(held, nullptr);
    // This plays the part of a node's own reference. The manager gives up its reference in
    // deleteAll_Effect(), and without this one the later use of held could touch freed memory.
    held->retain();
    spine->deleteAll_Effect();
    EXPECT_EQ(spine->getSkeletonData_Effect(1), nullptr);
    EXPECT_NE(held->findAnimation("animation"), nullptr);
    // Balances the retain() above; held must not be used after it.
    held->release();
}

}  // namespace

// Experience grants: multipliers, level-ups over several levels with their stat points, story
// quests, the fourth skill slot, achievements and the level report; the level-99 stop.
#include "platform/Analytics.h"
#include "platform/PlatformRecorder.h"
#include "tests/state/FakeLinks.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Gives experience to heroes and follows the results: levels, stat points, story quests, skill
// slot, achievements and what is reported to the platform. Each test puts a hero at a known level
// through the stored keys, grants an amount measured against the level table, and reads the
// outcome from the store. The UI link and the platform recorder collect what the player or outside
// services would see. The last test takes the link away so that the notice goes through the real
// toast manager.
class ExperienceTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        dm->setUiLink(&ui);
        // The recorder is one shared instance, so calls from an earlier test would otherwise be
        // counted here.
        platform::PlatformRecorder::instance().clear();
    }
    void TearDown() override {
        // The link is a member of this fixture, and the store must not keep its address past the
        // test.
        dm->setUiLink(nullptr);
        StoreFixture::TearDown();
    }
    // Hero c at `level` with `intoLevel` experience past the level's start, 4 free points.
    void hero(int c, int level, double intoLevel = 0) {
        json()->setIntegerForKey(C_DATA_MANAGER_key("character_%02d_level", c + 1).c_str(), level, false);
        // Experience is stored as a total, so it has to match the level: the start of a level is
        // the end of the one before, in column 3. Level 1 starts at 0 and level 0 is treated the
        // same way.
        const double start = level < 2 ? 0 : dm->getXmlGameDouble("level", level - 1, 3);
        json()->setDoubleForKey(C_DATA_MANAGER_key("character_%02d_exp", c + 1).c_str(), start + intoLevel, false);
        // The last of the three writes flushes them together, along with keys a test set earlier
        // without a flush.
        json()->setIntegerForKey(C_DATA_MANAGER_key("character_%02d_statpoint", c + 1).c_str(), 4, true);
        dm->initDataAll();
    }
    static std::string C_DATA_MANAGER_key(const char* fmt, int n) {
        // The number is padded to two digits and callers pass the index plus 1, so hero 0 uses
        // character_01_level.
        char b[64];
        std::snprintf(b, sizeof b, fmt, n);
        return b;
    }
    // Experience needed within one level, not the running total.
    double span(int level) { return dm->getXmlGameDouble("level", level, 2); }
    std::vector<std::string> achievements() {
        std::vector<std::string> out;
        for (const auto& c : platform::PlatformRecorder::instance().callsOf("play_services", "unlockAchievement"))
            out.push_back(c.detail);
        return out;
    }
    FakeUiLink ui;
};

TEST_F(ExperienceTest, MultipliersCompound) {
    struct Case {
        const char* name;
        bool vip, potion, event;
        double grant, gained;
    };
    // VIP doubles, the potion triples and the event adds half. The factors multiply: 10 * 3 * 1.5
    // = 45, and with VIP 90.
    const std::vector<Case> cases = {
        {"none", false, false, false, 10, 10},   {"vip", true, false, false, 10, 20},
        {"potion", false, true, false, 10, 30},  {"event", false, false, true, 10, 15},
        {"potion and event", false, true, true, 10, 45}, {"all three", true, true, true, 10, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags must be written before hero() is called, as its initDataAll reads them into
        // the members.
        json()->setBoolForKey("is_vip", c.vip, false);
        json()->setBoolForKey("is_exp", c.potion, false);
        hero(2, 1);
        dm->setEventInfo(6, c.event);
        dm->AddExp(2, c.grant);
        EXPECT_DOUBLE_EQ(dm->getTotalExp(2), c.gained);
        EXPECT_EQ(dm->getLevel(2), 1);
    }
}

TEST_F(ExperienceTest, CrossingTwoLevelEndsRaisesTwiceAndFlushes) {
    hero(0, 1);
    const int quest0 = dm->getQuest_Story_Value(0);
    // The two spans end exactly at the start of level 3, and the extra point remains as experience
    // in that level. Each level brings 4 stat points, so 4 + 2 * 4 = 12, and story quest 0 also
    // moves by one per level.
    dm->AddExp(0, span(1) + span(2) + 1);
    EXPECT_EQ(dm->getLevel(0), 3);
    EXPECT_EQ(dm->getCharacterStatPoint(0), 12);
    EXPECT_DOUBLE_EQ(dm->getNowExp(0), 1);
    EXPECT_TRUE(dm->getIsLevelUp());
    EXPECT_TRUE(json()->getBoolForKey("is_stat_up"));
    EXPECT_EQ(dm->getQuest_Story_Value(0), quest0 + 2);
    reload();  // the grant wrote the file
    EXPECT_EQ(dm->getLevel(0), 3);
    EXPECT_EQ(dm->getCharacterStatPoint(0), 12);
}

TEST_F(ExperienceTest, SmallGrantKeepsTheLevelAndRaisesNoFlag) {
    hero(0, 5, 0);
    // One point short of the next level, the highest amount that may not raise it.
    dm->AddExp(0, span(5) - 1);
    EXPECT_EQ(dm->getLevel(0), 5);
    EXPECT_FALSE(dm->getIsLevelUp());
    EXPECT_FLOAT_EQ(dm->getExpPercent(0), static_cast<float>((span(5) - 1) * 100 / span(5)));
}

TEST_F(ExperienceTest, SkillSlotUnlockAndAchievementsByLevel) {
    struct Case {
        int from;
        bool slot;
        const char* achievement;  // nullptr: none
    };
    // The slot opens on reaching 20, 25 or 50, but not on 10, 26 or 51. Achievements go with 10,
    // 20 and 50, so level 25 opens the slot without one.
    const std::vector<Case> cases = {
        {9, false, "10level"}, {19, true, "20level"}, {24, true, nullptr}, {25, false, nullptr},
        {49, true, "50level"}, {50, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + 1);
        // Locked again for each case, since an unlock from an earlier one would stay in the store.
        json()->setBoolForKey("character_01_skill_slot_04_unlock", false, false);
        // One point below the next level, so the grant of 1 raises exactly one level.
        hero(0, c.from, span(c.from) - 1);
        ui.toasts.clear();
        platform::PlatformRecorder::instance().clear();
        // Cleared by hand so that a true value below must come from this grant.
        dm->setSkillSlotChange(false);
        dm->AddExp(0, 1);
        EXPECT_EQ(dm->getLevel(0), c.from + 1);
        EXPECT_EQ(dm->getIsSkillSlot_04_Unlock(0), c.slot);
        EXPECT_EQ(dm->getSkillSlotChange(), c.slot);
        EXPECT_EQ(ui.toasts, c.slot ? std::vector<std::string>{dm->getTextData("TEXT_SKILL_SLOT_UNLOCK")}
                                    : std::vector<std::string>{});
        EXPECT_EQ(achievements(), c.achievement ? std::vector<std::string>{c.achievement} : std::vector<std::string>{});
        EXPECT_EQ(platform::Analytics::instance().userProperties().at("Now_Level"), std::to_string(c.from + 1) + " Lv");
        // The score is sent once for the one level gained.
        EXPECT_EQ(platform::PlatformRecorder::instance().callsOf("play_services", "submitScore").size(), 1u);
    }
}

TEST_F(ExperienceTest, LevelNinetyNineStopsLevellingButExperienceGrows) {
    hero(1, 99);
    // At 99 the total still grows, but no level, point or flag follows.
    dm->AddExp(1, 1e9);
    EXPECT_EQ(dm->getLevel(1), 99);
    EXPECT_EQ(dm->getCharacterStatPoint(1), 4);
    EXPECT_FALSE(dm->getIsLevelUp());
    EXPECT_GT(dm->getTotalExp(1), 1e9);
    // A grant from 97 past every level end stops at 99 with two levels' points.
    hero(1, 97);
    // Enough for many levels, yet it stops at 99: two levels gained, so 4 + 2 * 4 = 12 points.
    dm->AddExp(1, 1e12);
    EXPECT_EQ(dm->getLevel(1), 99);
    EXPECT_EQ(dm->getCharacterStatPoint(1), 12);
    dm->AddExp(1, 1e20);
    // The total has a cap of its own, which the level stop does not replace.
    EXPECT_DOUBLE_EQ(dm->getTotalExp(1), 9999999999999990.0);
}

TEST_F(ExperienceTest, StoryQuestOfTheLevellingHero) {
    struct Case {
        int hero, quest;  // quest -1: none
    };
    // Hero 0 moves quest 0 and hero 1 moves quest 12, while heroes 2 and 4 move none of the
    // twenty.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 12}, {2, -1}, {4, -1}}) {
        SCOPED_TRACE(c.hero);
        hero(c.hero, 3);
        std::vector<int> before;
        // Progress carries over from one case to the next, so the check compares with a snapshot
        // and not with fixed numbers.
        for (int q = 0; q < 20; ++q) before.push_back(dm->getQuest_Story_Value(q));
        dm->addLevel(c.hero, 1);
        for (int q = 0; q < 20; ++q) EXPECT_EQ(dm->getQuest_Story_Value(q), before[q] + (q == c.quest ? 1 : 0)) << q;
    }
}

TEST_F(ExperienceTest, GrantLevelsTheHeroItWasGivenNotTheCurrentOne) {
    // Makes hero 1 the current one while the grant goes to hero 0, so code that used the current
    // hero would raise the wrong level.
    json()->setIntegerForKey("character_type", 1, false);
    hero(1, 4);
    hero(0, 4);
    dm->AddExp(0, span(4) + 1);
    EXPECT_EQ(dm->getLevel(0), 5);
    EXPECT_EQ(dm->getLevel(1), 4);
    EXPECT_EQ(dm->getCharacterStatPoint(1), 4);
}

TEST_F(ExperienceTest, OfflineRewardSkipsMultipliersAndFlags) {
    json()->setBoolForKey("is_vip", true, false);
    hero(0, 1);
    // The amount equals the whole span of level 1, and landing exactly on its end already gives
    // level 2. With VIP applied the total would be twice as high.
    dm->AddExpOfflineReward(0, span(1));
    EXPECT_DOUBLE_EQ(dm->getTotalExp(0), span(1));
    EXPECT_EQ(dm->getLevel(0), 2);
    EXPECT_FALSE(dm->getIsLevelUp());
    reload();
    EXPECT_EQ(dm->getLevel(0), 2);
}

TEST_F(ExperienceTest, ResetAndPercentWithoutARow) {
    hero(0, 30, 10);
    dm->resetExp(0);
    // Shows that the reset has written the file, and that it leads to level 1 and not 0.
    reload();
    EXPECT_EQ(dm->getLevel(0), 1);
    EXPECT_DOUBLE_EQ(dm->getTotalExp(0), 0);
    // Level 0 (a hero never started) has no row: the bar is empty instead of a division by 0.
    EXPECT_EQ(dm->getLevel(3), 0);
    EXPECT_FLOAT_EQ(dm->getExpPercent(3), 0.0f);
    // The battle's experience is a running sum: 5 + 7 = 12 after the reset.
    dm->initInGameExp();
    dm->setInGameExp(5);
    dm->setInGameExp(7);
    EXPECT_DOUBLE_EQ(dm->getInGameExp(), 12);
}

}  // namespace

#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace {

// Without a recording link the unlock notice is a real message toast on the main scene layer.
TEST_F(ExperienceTest, SkillSlotToastReachesTheToastManager) {
    // With no link set, the notice goes to the toast manager, which must be created before the
    // level-up.
    dm->setUiLink(nullptr);
    C_SIMPLEPOP_MGR* toasts = C_SIMPLEPOP_MGR::init();
    eng::Scene* scene = runScene();
    eng::Node* main = eng::Node::create();
    scene->addChild(main);
    // The toast is attached to this layer, so it has to be known to the store before the grant.
    dm->setMainSceneLayer(main);
    hero(0, 19, span(19) - 1);
    dm->AddExp(0, 1);
    ASSERT_EQ(toasts->getSlotListSize(), 1);
    C_SimplePop_Slot* slot = nullptr;
    // The toast is looked up among the layer's children by its type, since other nodes could be
    // attached there too.
    for (eng::Node* c : main->getChildren())
        if (auto* s = dynamic_cast<C_SimplePop_Slot*>(c)) slot = s;
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getLabel(), nullptr);
    EXPECT_EQ(slot->getLabel()->getString(), dm->getTextData("TEXT_SKILL_SLOT_UNLOCK"));
    // The store drops the layer while the node still exists, and the shared manager is released so
    // that its toast does not reach a later test.
    dm->setMainSceneLayer(nullptr);
    C_SIMPLEPOP_MGR::release();
}

}  // namespace

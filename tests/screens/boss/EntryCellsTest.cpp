// The entry rows: the level lock, the pictures and icons each row shows, the entry number every
// button stores before it opens anything, and the tower and arena rows' enter, reward and
// ranking buttons.
#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/boss/C_BossTower_Slot.h"
#include "screens/boss/C_Boss_Raid_Slot.h"
#include "screens/boss/C_Boss_Relay_Slot.h"
#include "screens/boss/C_Boss_Slot.h"
#include "screens/boss/C_Boss_Week_Slot.h"
#include "screens/boss/C_Boss_WorldBoss_Slot.h"
#include "screens/boss/C_Competition_Slot.h"
#include "screens/boss/C_Competition_Slot_01.h"
#include "screens/boss/C_DragonTower_Slot.h"
#include "screens/boss/C_HeroTower_Slot.h"
#include "tests/screens/boss/BossFixture.h"

using namespace eng;

namespace screens_test {
namespace {

class EntryCellsTest : public BossFixture {
protected:
    // Creates a row of the given type, with n counting from 0. The layer is set before the slot,
    // and the row then joins the hub, where it stays beside the rows of earlier cases.
    template <class Cell>
    Cell* cell(int n) {
        Cell* c = Cell::create();
        c->setLayer(hub);
        c->setSlot(n);
        hub->addChild(c);
        return c;
    }
    // A row without a reward at place i gives an empty string, so a missing icon fails the
    // comparison by name instead of crashing on a null node.
    static std::string iconOf(C_ENTRY_CELL* c, int i) {
        Node* item = c->getSlot()->getChildByName(stringFormat("reward_icon_%d", i));
        return item ? frameOf(item->getChildByName("icon")) : "";
    }
    // Sets the entries left to n. The setter takes the number to use up, so going from 3 entries
    // to 1 passes 2.
    void competitionEntries(int mode, int n) { dm->setCompetitionCount(mode, dm->getCompetitionCount(mode) - n); }
};

TEST_F(EntryCellsTest, ARowBelowItsRequiredLevelIsLockedButKeepsItsRewardAndRanking) {
    // The raids ask levels 10, 30 and 60, the world boss 20.
    EXPECT_EQ(C_ENTRY_CELL::requiredLevel("raid_list", 1, 4), 10);
    EXPECT_EQ(C_ENTRY_CELL::requiredLevel("raid_list", 3, 4), 60);
    EXPECT_EQ(C_ENTRY_CELL::requiredLevel("worldboss_list", 1, 4), 20);
    // The level list counts from 1 and the rows from 0: entry 2 here is the row built with 1
    // below.
    const int required = C_ENTRY_CELL::requiredLevel("raid_list", 2, 4);
    ASSERT_EQ(required, 30);
    // Levels 29 and 30 stand on either side of the border, and the required level itself already
    // unlocks the row.
    struct Case {
        int level;
        bool locked;
    } cases[] = {{required - 1, true}, {required, false}};
    for (const Case& c : cases) {
        setLevel(c.level);
        auto* raid = cell<C_Boss_Raid_Slot>(1);
        EXPECT_EQ(raid->isLocked(), c.locked) << c.level;
        EXPECT_EQ(raid->getEnterCaption()->getString(),
                  c.locked ? stringFormat(text("TEXT_MAIN_124").c_str(), required) : text("TEXT_POP_BOSS_7"));
        EXPECT_EQ(raid->getArtButton()->getOpacity(), c.locked ? 150 : 255);
        EXPECT_EQ(frameOf(raid->getEnterButton()), c.locked ? "popup_btn_off.png" : "popup_btn_on_blue.png");
        EXPECT_EQ(raid->getEnterButton()->isTouchEnabled(), !c.locked);
        EXPECT_EQ(raid->getCountLabel()->isVisible(), !c.locked);
        // These two checks do not depend on the case: a hero below the level can still look at the
        // rewards and the ranking.
        EXPECT_TRUE(raid->getRewardButton()->isTouchEnabled());
        EXPECT_TRUE(raid->getRankingButton()->isTouchEnabled());
    }
    // The boss stages ask a level that never falls with the row.
    int last = 0;
    for (int n = 1; n <= 20; ++n) {
        const int need = C_ENTRY_CELL::requiredLevel("boss_stage", n, 37);
        // Equal levels in neighbouring rows are allowed; a drop is not.
        EXPECT_GE(need, last) << n;
        last = need;
    }
}

TEST_F(EntryCellsTest, EachRowShowsItsOwnPictureTextsAndRewards) {
    // A high level keeps the lock out of the way of the relay row's tap at the end, which must
    // open nothing for its own reasons.
    setLevel(99);
    auto* raid = cell<C_Boss_Raid_Slot>(2);
    EXPECT_EQ(iconOf(raid, 0), "grocery_008.png");
    EXPECT_EQ(iconOf(raid, 1), "grocery_020.png");
    // Picture numbers run one ahead of the row: raid row 2 shows raid_003, and boss row 19 shows
    // boss_020 with a title that starts with "20.". The relay row below does not follow this, as
    // row 6 shows boss_021.
    EXPECT_EQ(frameOf(raid->getArtButton()), "ui/boss/raid_003.jpg");
    auto* week = cell<C_Boss_Week_Slot>(4);
    EXPECT_EQ(iconOf(week, 0), "grocery_006.png");
    EXPECT_EQ(iconOf(week, 1), "grocery_017.png");
    auto* boss = cell<C_Boss_Slot>(19);
    EXPECT_EQ(frameOf(boss->getArtButton()), "ui/boss/boss_020.jpg");
    EXPECT_EQ(boss->getTitle()->getString(), "20." + text("TEXT_POP_BOSS_27"));
    EXPECT_EQ(boss->getSubtitle()->getString(), text("TEXT_POP_BOSS_67"));
    auto* world = cell<C_Boss_WorldBoss_Slot>(0);
    EXPECT_EQ(frameOf(world->getArtButton()), "ui/boss/worldboss_001.jpg");
    EXPECT_EQ(iconOf(world, 1), "grocery_023.png");
    auto* relay = cell<C_Boss_Relay_Slot>(6);
    EXPECT_EQ(frameOf(relay->getArtButton()), "ui/boss/boss_021.jpg");
    EXPECT_EQ(relay->getCountLabel()->getString(), "Enter");
    // Refreshing the count must leave the relay row's fixed word alone, where other rows would
    // write their numbers.
    relay->setEnterCountText();
    EXPECT_EQ(relay->getCountLabel()->getString(), "Enter");
    tapNode(relay->getEnterButton());
    EXPECT_EQ(mgr->getPopupNowCount(), 0) << "the relay row opens nothing";
}

TEST_F(EntryCellsTest, TheCountLabelFollowsTheStoreWithAFixedDenominator) {
    setLevel(99);
    dm->resetRaidCount(0);
    auto* raid = cell<C_Boss_Raid_Slot>(0);
    EXPECT_EQ(raid->getCountLabel()->getString(), "( 2 / 2 )");
    // The second argument is the number of entries used, not the number left: 2 used out of 2
    // leaves 0. The label changes on the refresh that follows, and the 2 after the slash stays.
    dm->setRaidCount(0, 2);
    raid->setEnterCountText();
    EXPECT_EQ(raid->getCountLabel()->getString(), "( 0 / 2 )");
}

TEST_F(EntryCellsTest, EveryButtonStoresItsEntryBeforeItOpens) {
    setLevel(99);
    for (int v : {31, 32, 33, 120, 121, 122, 27, 111}) standIn(v);
    struct Case {
        const char* what;
        std::function<void()> press;
        std::function<int()> stored;
        int expected;
        int popup;
    };
    auto* raid = cell<C_Boss_Raid_Slot>(2);
    auto* world = cell<C_Boss_WorldBoss_Slot>(0);
    auto* boss = cell<C_Boss_Slot>(7);
    auto* week = cell<C_Boss_Week_Slot>(3);
    // Both steps are kept as functions so that the stored number is read after the press. The raid
    // and world boss rows appear three times, since enter, reward and ranking each have to store
    // the entry themselves.
    const Case cases[] = {
        {"raid enter", [&] { raid->pressEnter(); }, [&] { return dm->getRaidNum(); }, 2, 31},
        {"raid reward", [&] { raid->pressReward(); }, [&] { return dm->getRaidNum(); }, 2, 33},
        {"raid ranking", [&] { raid->pressRanking(); }, [&] { return dm->getRaidNum(); }, 2, 32},
        {"world enter", [&] { world->pressEnter(); }, [&] { return dm->getWorldBossNum(); }, 0, 120},
        {"world reward", [&] { world->pressReward(); }, [&] { return dm->getWorldBossNum(); }, 0, 122},
        {"world ranking", [&] { world->pressRanking(); }, [&] { return dm->getWorldBossNum(); }, 0, 121},
        {"boss enter", [&] { boss->pressEnter(); }, [&] { return dm->getBossNum(); }, 7, 27},
        {"week enter", [&] { week->pressEnter(); }, [&] { return dm->getBossWeekNum(); }, 3, 111},
    };
    for (const Case& c : cases) {
        // The numbers go back to -1, which no case expects. Without this the raid reward case
        // would pass on the 2 left by raid enter even if its own button stored nothing.
        dm->setRaidNum(-1);
        dm->setWorldBossNum(-1);
        dm->setBossNum(-1);
        dm->setBossWeekNum(-1);
        asked.clear();
        c.press();
        EXPECT_EQ(c.stored(), c.expected) << c.what;
        // Comparing the whole list also catches a second popup opened by the same press.
        EXPECT_EQ(asked, std::vector<int>{c.popup}) << c.what;
        mgr->deleteAll();
    }
}

// Going up from 10 wraps to 1, while going down from 1 stays at 1. Four steps up then give 5 and
// one down gives 4. Boss 2 keeps its 6 throughout, so the difficulty is held per boss.
TEST_F(EntryCellsTest, TheWeekDifficultyWrapsUpAndStopsDownForItsOwnBossOnly) {
    auto* week = cell<C_Boss_Week_Slot>(1);
    dm->setBossWeekDifficulty(1, 10);
    dm->setBossWeekDifficulty(2, 6);
    week->pressDifficultyUp();
    EXPECT_EQ(dm->getBossWeekDifficulty(1), 1);
    EXPECT_EQ(week->getDifficultyLabel()->getString(), "1");
    week->pressDifficultyDown();
    EXPECT_EQ(dm->getBossWeekDifficulty(1), 1);
    for (int i = 0; i < 4; ++i) week->pressDifficultyUp();
    week->pressDifficultyDown();
    EXPECT_EQ(week->getDifficultyLabel()->getString(), "4");
    EXPECT_EQ(dm->getBossWeekDifficulty(2), 6);
}

// The difficulty selector's backing draws in its black tint (its blue button picture showed
// untinted); the caption, the number and the arrows on it keep their own colours.
TEST_F(EntryCellsTest, TheWeekDifficultyBackingDrawsBlackUnderWhiteWords) {
    auto* week = cell<C_Boss_Week_Slot>(0);
    C_Button* frame = week->getDifficultyFrame();
    ASSERT_NE(frame, nullptr);
    // The black is looked for on the frame's own picture and white on the parts that belong to the
    // selector, so a tint that spread to them would show up here.
    EXPECT_EQ(frame->getRendererNormal()->getDisplayedColor(), Color3B(0, 0, 0));
    EXPECT_EQ(week->getDifficultyLabel()->getDisplayedColor(), Color3B::WHITE);
    EXPECT_EQ(week->getUpButton()->getRendererNormal()->getDisplayedColor(), Color3B::WHITE);
    const Node* box = frame->getChildByName("difficulty_box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getDisplayedColor(), Color3B::WHITE);
}

TEST_F(EntryCellsTest, ATowerEntrySaysTheTowerIsNotOpenAndKeepsItsEntries) {
    struct Case {
        int entries;
        const char* message;
    } cases[] = {{1, "TEXT_MAIN_101"}, {0, "TEXT_MAIN_115"}};
    for (const Case& c : cases) {
        // The entries are set before the row is built, because its label is checked without a
        // refresh: "( 1 / 3 )" in the first case, "( 0 / 3 )" in the second.
        competitionEntries(3, c.entries);
        auto* tower = cell<C_BossTower_Slot>(0);
        tower->pressEnter();
        // Neither message costs an entry, and the button stays usable after both.
        EXPECT_EQ(dm->getCompetitionCount(3), c.entries);
        EXPECT_EQ(boxesShowing(hub, text(c.message)), 1) << c.message;
        EXPECT_TRUE(tower->getEnterButton()->isTouchEnabled());
        EXPECT_EQ(tower->getCountLabel()->getString(), stringFormat("( %d / 3 )", c.entries));
        // Gives the entries back, so the last case does not leave the store at 0.
        dm->resetCompetitionCount(3);
    }
}

// Both rows are built with 0, so the stored tower comes from the row's type: 1 for the dragon
// tower, 2 for the hero tower. The title counts from 1, hence the "2." on tower 1.
TEST_F(EntryCellsTest, TowerButtonsStoreTheTowerBeforeTheirPopup) {
    standIn(104);
    standIn(105);
    auto* dragon = cell<C_DragonTower_Slot>(0);
    auto* hero = cell<C_HeroTower_Slot>(0);
    dragon->pressRanking();
    EXPECT_EQ(dm->getTowerNum(), 1);
    hero->pressReward();
    EXPECT_EQ(dm->getTowerNum(), 2);
    EXPECT_EQ(asked, (std::vector<int>{104, 105}));
    EXPECT_EQ(dragon->getTitle()->getString(), "2." + text("TEXT_POP_COMPETITION_20"));
}

TEST_F(EntryCellsTest, TheArenaRowsAskTheServerOnceAndOnlyWithEntriesLeft) {
    // The reply is put in place before any press, so the request finds its answer when the flush
    // sends it.
    reply("get_pvp_infinity_user_info.php", "post_no_data");
    dm->resetCompetitionCount(0);
    auto* endless = cell<C_Competition_Slot>(0);
    ASSERT_EQ(dm->getCompetitionCount(0), 50);
    dm->setBtnTouchLock(true);
    endless->pressEnter();
    // Flushing first gives the zero below its meaning: a request that was merely waiting would
    // have gone out by now.
    flush();
    EXPECT_EQ(sentCount("get_pvp_infinity_user_info.php"), 0) << "a request on its way holds the button";
    dm->setBtnTouchLock(false);
    endless->pressEnter();
    flush();
    ASSERT_EQ(sentCount("get_pvp_infinity_user_info.php"), 1);
    EXPECT_NE(sentTo("get_pvp_infinity_user_info.php")[0].find("pvp_user_num=-1"), std::string::npos)
        << sentTo("get_pvp_infinity_user_info.php")[0];
    EXPECT_EQ(dm->getCompetitionCount(0), 50) << "only the start reply spends";
    mgr->deleteAll();
    competitionEntries(1, 0);
    // The lock is cleared again so that the refusal below comes from the empty entries and not
    // from a held button.
    dm->setBtnTouchLock(false);
    auto* mirror = cell<C_Competition_Slot_01>(0);
    mirror->pressEnter();
    EXPECT_EQ(boxesShowing(hub, text("TEXT_MAIN_115")), 1);
    flush();
    EXPECT_EQ(sentCount("pvp_mirror_battle_start.php"), 0);
    standIn(102);
    // Forgets the requests sent so far, which leaves the count below to the ranking press.
    clearSent();
    reply("my_pvp_mirror", "{}");
    mirror->pressRanking();
    // The popup is asked for during the press itself, before the flush sends the ranking request,
    // so it does not wait for the server's reply.
    EXPECT_EQ(asked, std::vector<int>{102});
    flush();
    EXPECT_EQ(sentCount("my_pvp_mirror_ranking_info.php"), 1) << "the own-rank request went out";
}

}  // namespace
}  // namespace screens_test

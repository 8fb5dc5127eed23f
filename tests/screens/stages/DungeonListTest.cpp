// The day-dungeon list: which dungeons the day opens, the difficulties and the entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "scenes/battle/DAY_DUNGEON_SCENE.h"
#include "screens/stages/PopupDungeon.h"
#include "tests/screens/stages/StagesFixture.h"
#include "tests/support/FrameBounds.h"
#include "tests/support/FramePixels.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Each test fixes the day through openList() before the popup is built. Developer mode is on
// unless a test calls liveMode(), and it opens the enter buttons of closed dungeons too, so a test
// about closed days has to switch it off first.
class DungeonListTest : public StagesFixture {
protected:
    // Stores the day number before opening the popup, so that the list is built for that day. Each
    // call replaces `list`, and a pointer kept from an earlier call no longer names the popup on
    // screen.
    PopupDungeon* openList(int day) {
        dm->setWeekInfo(day, false);
        list = open<PopupDungeon>(C_POPUP_MGR::POPUP_DUNGEON);
        return list;
    }
    // Set by openList() and not owned here: after deleteAll() it must not be used until the next
    // openList().
    PopupDungeon* list = nullptr;
};

TEST_F(DungeonListTest, TheDayNumberOpensItsDungeons) {
    struct Case {
        int day;
        // Zero-based dungeon indices, in rising order, as openDungeons() returns them.
        std::vector<int> open;
        // The dungeon whose info panel shows on opening: the lowest open index, or -1 when the day
        // opens none.
        int panel;
        bool atTheEnd;
    };
    // Days 1, 2, 3 and 5 open the single dungeon day - 1, day 6 opens the first three and day 7
    // the last two. Days 0 and 8 lie just outside the week and must open nothing.
    const Case cases[] = {{1, {0}, 0, false},    {2, {1}, 1, false},       {3, {2}, 2, true},
                          {5, {4}, 4, true},     {6, {0, 1, 2}, 0, false}, {7, {3, 4}, 3, true},
                          {0, {}, -1, false},    {8, {}, -1, false}};
    // In developer mode the enter buttons of closed dungeons would be enabled as well, and the
    // checks for closed dungeons below would fail.
    liveMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day);
        EXPECT_EQ(PopupDungeon::openDungeons(c.day), c.open);
        openList(c.day);
        for (int n = 0; n < PopupDungeon::kDungeons; ++n) {
            const bool open = std::find(c.open.begin(), c.open.end(), n) != c.open.end();
            EXPECT_EQ(list->getEnterButton(n)->isTouchEnabled(), open) << n;
            EXPECT_EQ(list->getEnterButton(n)->getOpacity(), open ? 255 : 100) << n;
            EXPECT_EQ(list->getListButton(n)->getColor().r, open ? 255 : 125) << n;
            // On days 0 and 8 the panel is -1, which equals no n, so no panel may be visible.
            EXPECT_EQ(list->getInfoLayer(n)->isVisible(), n == c.panel) << n;
        }
        const eng::ui::ScrollView* v = list->getList();
        const float bottom = 0;  // the inner container's lowest position
        // Both sides are bools: y has to be exactly 0 when the first open dungeon is number 2 or
        // later, and anything but 0 on the other days. Day 6 opens dungeon 2 as well, but its
        // first is 0, so the list must not stand at its end.
        EXPECT_EQ(v->getInnerContainerPosition().y == bottom, c.atTheEnd);
        // Removes this day's popup so that the next case builds a new list instead of stacking on
        // this one.
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(DungeonListTest, TheRewardCellsLieOnTheirPlate) {
    openList(1);
    // Day 1 shows the panel of dungeon 0 alone; the hidden layers are measured too, since their
    // nodes exist whether or not they are visible.
    for (int n = 0; n < PopupDungeon::kDungeons; ++n) {
        eng::Node* layer = list->getInfoLayer(n);
        const eng::Node* plate = layer->getChildByName("rewards_plate");
        ASSERT_NE(plate, nullptr) << n;
        const eng::Rect p = plate->getWorldBoundingBox();
        for (int k = 0; k < 5; ++k) {
            const eng::Node* cell = layer->getChildByName(eng::stringFormat("reward_%d", k));
            ASSERT_NE(cell, nullptr) << n << " " << k;
            const eng::Rect c = cell->getWorldBoundingBox();
            // Both boxes are upright rectangles, so two opposite corners inside the plate mean
            // that the whole cell is inside.
            EXPECT_TRUE(p.containsPoint(c.origin) && p.containsPoint(eng::Vec2(c.getMaxX(), c.getMaxY())))
                << "dungeon " << n << " reward " << k << " off its plate";
        }
    }
}

TEST_F(DungeonListTest, ThePanelsTitleAndOpeningDaysLieApartOnTheirPanel) {
    using testing_support::boxOf;
    openList(1);
    for (int n = 0; n < PopupDungeon::kDungeons; ++n) {
        SCOPED_TRACE(testing::Message() << "dungeon " << n);
        eng::Node* layer = list->getInfoLayer(n);
        const eng::Node* panel = layer->getChildByName("dungeon_panel");
        const eng::Node* title = layer->getChildByName("dungeon_title");
        const eng::Node* days = layer->getChildByName("dungeon_days");
        const eng::Node* caption = layer->getChildByName("dungeon_info_caption");
        // The pointers are used right below, so a missing node has to end the test here.
        ASSERT_TRUE(panel && title && days && caption);
        // Title and days must lie inside the panel; the caption is tested only for overlap with
        // them.
        for (const eng::Node* line : {title, days})
            EXPECT_TRUE(testing_support::insideOf(line, panel)) << line->getName() << " " << boxOf(line) << " off "
                                                                << boxOf(panel);
        // An empty list means that no two of the three boxes overlap. Comparing with an empty
        // vector, rather than testing empty(), makes a failure print the entries found.
        EXPECT_EQ(testing_support::partsMeeting({title, days, caption}), std::vector<std::string>{});
    }
}

TEST_F(DungeonListTest, EachListRowsOpeningDaysLieClearOfItsNameAndMaterial) {
    openList(1);
    for (int n = 0; n < PopupDungeon::kDungeons; ++n) {
        SCOPED_TRACE(testing::Message() << "dungeon " << n);
        const C_Button* row = list->getListButton(n);
        const eng::Node* title = row->getChildByName("row_title");
        const eng::Node* days = row->getChildByName("row_days");
        const eng::Node* icon = row->getChildByName("row_material");
        ASSERT_TRUE(title && days && icon);
        EXPECT_EQ(testing_support::partsMeeting({title, days, icon}), std::vector<std::string>{});
    }
}

TEST_F(DungeonListTest, AGreyDungeonStillShowsItsPanel) {
    // Outside developer mode day 2 opens dungeon 1 alone, so dungeon 4 is really a grey one here.
    liveMode();
    openList(2);
    // This presses the row in the list, not the enter button: a closed dungeon can be looked at
    // but not entered. The panel must move from dungeon 1, which day 2 shows first, to dungeon 4.
    list->getListButton(4)->releaseUpEvent();
    EXPECT_TRUE(list->getInfoLayer(4)->isVisible());
    EXPECT_FALSE(list->getInfoLayer(1)->isVisible());
}

TEST_F(DungeonListTest, DeveloperModeEntersAnyDungeonWithEntriesLeft) {
    // Without liveMode() the test runs in developer mode. Day 2 alone would open just dungeon 1,
    // so the other four enabled buttons come from the mode.
    openList(2);
    for (int n = 0; n < PopupDungeon::kDungeons; ++n) EXPECT_TRUE(list->getEnterButton(n)->isTouchEnabled()) << n;
}

TEST_F(DungeonListTest, EnteringUsesAnEntryAndPushesTheBattle) {
    dm->resetBossWeekCount(0);
    // setBossWeekCount() takes its second argument off the entries left: the reset gives 3, and 3
    // - 2 leaves the 1 asserted next.
    dm->setBossWeekCount(0, 2);
    ASSERT_EQ(dm->getBossWeekCount(0), 1);
    const int total = dm->getBossWeekTotalEnterCount();
    // Day 6 opens dungeon 0, the one whose entries were set above.
    openList(6);
    EXPECT_EQ(list->getEnterLabel(0)->getString(), "(1/3) " + text("TEXT_POP_ENTER"));
    // Taken before the press, because the battle is pushed on top of the current scenes and the
    // stack must grow by exactly one.
    const size_t scenes = eng::Director::getInstance()->getSceneStack().size();
    list->getEnterButton(0)->releaseUpEvent();
    EXPECT_EQ(dm->getBossWeekCount(0), 0);
    EXPECT_EQ(dm->getBossWeekNum(), 0);
    EXPECT_EQ(C_JSON_MGR::getInstance()->getIntegerForKey("boss_week_count_00"), 0) << "stored, written later";
    // The total is expected in the file at once, without a flush(), while the entry count above is
    // looked up in the JSON manager.
    EXPECT_EQ(savedFile()["week_total_enter_count"].asInt(), total + 1);
    // The transition is looked for after one step; the 1.1 s that follow let it finish before the
    // scene stack and the running scene are read.
    step(1);
    EXPECT_TRUE(eng::Director::getInstance()->isTransitionRunning());
    advance(1.1);
    ASSERT_EQ(eng::Director::getInstance()->getSceneStack().size(), scenes + 1);
    EXPECT_NE(eng::Director::getInstance()->getRunningScene()->getChildByName("DAY_DUNGEON_SCENE"), nullptr);
}

TEST_F(DungeonListTest, NoEntryLeftDoesNothing) {
    dm->resetBossWeekCount(1);
    // Takes off all 3 entries. Day 2 opens dungeon 1, so the missing entry is the only reason left
    // for a refusal.
    dm->setBossWeekCount(1, 3);
    openList(2);
    const int total = dm->getBossWeekTotalEnterCount();
    list->getEnterButton(1)->releaseUpEvent();
    // A successful entry shows its transition after one step, so two steps are enough to catch one
    // started by mistake.
    step(2);
    EXPECT_FALSE(eng::Director::getInstance()->isTransitionRunning());
    EXPECT_EQ(dm->getBossWeekTotalEnterCount(), total);
    EXPECT_TRUE(toastTexts().empty()) << "and says nothing";
}

TEST_F(DungeonListTest, APickedDifficultyShowsItsRow) {
    openList(5);
    // Opens the drop-down of difficulties; picking an entry from it has to close it again.
    list->getDifficultyButton(4)->releaseUpEvent();
    EXPECT_TRUE(list->getDifficultyEntry(4, 9)->isVisible());
    list->getDifficultyEntry(4, 9)->releaseUpEvent();
    EXPECT_FALSE(list->getDifficultyEntry(4, 9)->isVisible());
    EXPECT_EQ(dm->getBossWeekDifficulty(4), 9);
    // Column 0 of a row holds the row's own number, so this confirms that row 9 is there before
    // its other columns are used. Table names count from 1, so dungeon 4 reads the table ending in
    // 05.
    EXPECT_EQ(dm->getXmlGameInt("thorn_wick_stage_weekdungeon_05", 9, 0), 9);
    const int power = dm->getXmlGameInt("thorn_wick_stage_weekdungeon_05", 9, 50);
    EXPECT_EQ(list->getRecommendLabel(4)->getString(),
              text("TEXT_ATTACK_POWER_RECOMMEND") + " : " + std::to_string(power));
    // The five reward counts stand side by side in columns 40 to 44 of the picked difficulty's
    // row.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(list->getRewardCount(4, k)->getString(),
                  std::to_string(dm->getXmlGameInt("thorn_wick_stage_weekdungeon_05", 9, 40 + k)))
            << k;
    EXPECT_EQ(list->getDifficultyLabel(4)->getString(), C_TEXT_FORMAT::format(text("TEXT_DIFFICULTY_WEEK"), {9}));
    // The pick is checked in the file only after a flush, so the test doesn't require the press
    // itself to write it.
    flush();
    EXPECT_EQ(savedFile()["boss_week_difficulty_04"].asInt(), 9);
}

// Each dungeon's row shows a picture (its dragon) at the end its words leave free: the rows
// were flat panels of their colour.
TEST_F(DungeonListTest, EachRowShowsAPictureBesideItsWords) {
    // The test judges drawn pixels, so it stops here if the sprite sheet can't be loaded.
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_enter_result.plist"));
    openList(1);
    advance(1);
    const testing_support::FrameShot shot;
    ASSERT_TRUE(shot.ok());
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(testing::Message() << "dungeon " << n);
        const eng::Rect row = list->getListButton(n)->getWorldBoundingBox();
        std::vector<eng::Color4B> px;
        // Samples the middle 60 % of the row's height and the strip from 5 % to 35 % of its width,
        // which keeps the row's edges out. A row of 400 by 100 gives x from 20 to 140 and y from
        // 20 to 80, about 7200 samples.
        for (float y = row.getMinY() + row.size.height * 0.2f; y < row.getMaxY() - row.size.height * 0.2f; ++y)
            for (float x = row.getMinX() + row.size.width * 0.05f; x < row.getMinX() + row.size.width * 0.35f; ++x)
                px.push_back(shot.at(x, y));
        ASSERT_FALSE(px.empty());
        // The average colour stands for the panel: on a flat row each pixel equals it, `drawn`
        // stays 0 and the check fails as intended.
        double r = 0, g = 0, b = 0;
        for (const eng::Color4B& c : px) r += c.r, g += c.g, b += c.b;
        r /= px.size(), g /= px.size(), b /= px.size();
        size_t drawn = 0;
        // The three channel differences are added up: against an average of (100, 100, 100), a
        // pixel of (140, 130, 125) differs by 40 + 30 + 25 = 95 and counts. More than one pixel in
        // twenty must do so, 360 of 7200.
        for (const eng::Color4B& c : px)
            if (std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) > 90) ++drawn;
        EXPECT_GT(drawn, px.size() / 20) << drawn << " of " << px.size() << " pixels stand out of the panel";
    }
}

}  // namespace
}  // namespace screens_test

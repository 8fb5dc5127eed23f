// The level-up popup and the defeat popup.
#include <gtest/gtest.h>

#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "screens/stages/PopupDefeat.h"
#include "screens/stages/PopupLevelUp.h"
#include "tests/screens/stages/StagesFixture.h"
#include "tests/support/FramePixels.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Both helpers set the game state first and open or check afterwards, since the popups are
// expected to show the state found when they open.
class LevelUpDefeatTest : public StagesFixture {
protected:
    // Reads the experience for the level from the row before it, so level 12 uses row 11, column
    // 3. The reset comes first because AddExp() adds to what the hero has, and a test may call
    // this repeatedly. The ASSERT leaves only this helper; the calling test runs on after a
    // failure.
    void reachLevel(int level) {
        const int hero = dm->getCharacterType();
        dm->resetExp(hero);
        dm->AddExp(hero, dm->getXmlGameInt("level", level - 1, 3));
        ASSERT_EQ(dm->getLevel(hero), level);
    }
    PopupDefeat* openDefeat(int position) {
        dm->setNowPosition(position);
        return open<PopupDefeat>(C_POPUP_MGR::POPUP_DEFEAT, bgLayer);
    }
};

TEST_F(LevelUpDefeatTest, TheLevelUpRevealsTheLevelAndItsStatPoints) {
    reachLevel(12);
    auto* up = open<PopupLevelUp>(C_POPUP_MGR::POPUP_LEVEL_UP, bgLayer);
    EXPECT_EQ(up->getLevelLabel()->getString(), "Lv.12");
    // 48 is 4 points for each of the 12 levels, and the +4 is the share of the level just reached.
    EXPECT_EQ(up->getStatLabel()->getString(), "Stat Point : 48 (+4)");
    // The text is already set while the label is hidden; the reveal only switches visibility.
    EXPECT_FALSE(up->getLevelLabel()->isVisible());
    // The waits add up: the effect plays by 0.15 s, the level shows by 1.15 s with the points
    // still hidden, and the points show by 1.55 s.
    advance(0.15);
    EXPECT_TRUE(up->getLevelUpEffect()->isVisible());
    EXPECT_EQ(up->getLevelUpEffect()->getCurrentAnimation(0), "Levelup");
    advance(1.0);
    EXPECT_TRUE(up->getLevelLabel()->isVisible());
    EXPECT_FALSE(up->getStatLabel()->isVisible());
    advance(0.4);
    EXPECT_TRUE(up->getStatLabel()->isVisible());
}

TEST_F(LevelUpDefeatTest, ATapAnywhereClosesTheLevelUpAndStopsTheReveal) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The middle of the screen, a point 60 units from it and a spot near the corner: a tap closes
    // the popup wherever it lands.
    const eng::Vec2 places[] = {{win.width / 2, win.height / 2}, {win.width / 2, win.height / 2 + 60}, {5, 5}};
    for (const eng::Vec2& at : places) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        reachLevel(3);
        auto* up = open<PopupLevelUp>(C_POPUP_MGR::POPUP_LEVEL_UP, bgLayer);
        // Closing takes the popup's labels down with it: the test holds what it reads afterwards.
        eng::Node* level = up->getLevelLabel();
        eng::Node* stat = up->getStatLabel();
        // Each retain() is paired with the release() at the end of the loop. The cast gives the
        // braced list a single element type.
        for (eng::Node* n : {static_cast<eng::Node*>(up), level, stat}) n->retain();
        EXPECT_FALSE(up->getCover()->isTouchEnabled()) << "the cover over the flag takes no touch";
        // The tap comes after the effect has started but before the level label is due. The 1.5 s
        // after closing bring the time to 2 s, past both reveals, so a step still running would
        // make a label visible.
        advance(0.5);
        eng::InputInjector::tap(at);
        step(2);
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_LEVEL_UP), 0);
        advance(1.5);
        EXPECT_FALSE(level->isVisible()) << "no step after closing";
        EXPECT_FALSE(stat->isVisible());
        for (eng::Node* n : {static_cast<eng::Node*>(up), level, stat}) n->release();
    }
}

TEST_F(LevelUpDefeatTest, DefeatButtonsByThePlace) {
    struct Case {
        int position;
        bool title, retry, home;
        // Offset from the middle of the screen: -42 where the retry button stands beside home, 0
        // where home is alone.
        float homeX;
    };
    // Positions 2 and 4 offer a retry, 3 has a title but no retry, 1 has only the home button, and
    // 0 has neither title nor buttons.
    const Case cases[] = {{2, true, true, true, -42}, {4, true, true, true, -42}, {3, true, false, true, 0},
                          {1, false, false, true, 0}, {0, false, false, false, 0}};
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position);
        PopupDefeat* d = openDefeat(c.position);
        EXPECT_NE(d->getBanner(), nullptr);
        EXPECT_EQ(d->getTitle() != nullptr, c.title);
        EXPECT_EQ(d->getRetryButton() != nullptr, c.retry);
        // An ASSERT, because the home button is used below whenever the case expects one.
        ASSERT_EQ(d->getHomeButton() != nullptr, c.home);
        if (c.home) {
            EXPECT_FLOAT_EQ(d->getHomeButton()->getPosition().x, win.width / 2 + c.homeX);
            std::vector<int> tags;
            // The callback refers to the local `tags`, so no button may be pressed once this block
            // has ended.
            d->setCallBackFunc2([&tags](eng::Ref*, int tag) { tags.push_back(tag); });
            d->getHomeButton()->releaseUpEvent();
            if (c.retry) d->getRetryButton()->releaseUpEvent();
            // Home reports 4 and retry 3, in the order pressed; the home press must leave the
            // popup usable for the second one.
            EXPECT_EQ(tags, (c.retry ? std::vector<int>{4, 3} : std::vector<int>{4}));
        }
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(LevelUpDefeatTest, TheStoryTitleNamesTheStageWithinItsTen) {
    // The place counts from 1 to 10 within each ten: (13 - 1) % 10 + 1 = 3. Stage 30 is the edge,
    // where a plain remainder would give 0 instead of 10.
    const struct {
        int number;
        const char* place;
    } cases[] = {{13, "03"}, {30, "10"}, {1, "01"}};
    dm->setSelectStageType(2);
    // Difficulties count from 0 and their text keys from 1, so 1 here is TEXT_DIFFICULTY_02 below.
    dm->setStageDifficulty(2, 1);
    for (const auto& c : cases) {
        dm->setSelectStageNum(c.number);
        PopupDefeat* d = openDefeat(2);
        EXPECT_EQ(d->getTitle()->getString(),
                  text("MAP_TITLE_02") + " - " + c.place + " (" + text("TEXT_DIFFICULTY_02") + ")");
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(LevelUpDefeatTest, TheDayDungeonTitleNamesTheDungeonAndItsLevel) {
    // The dungeon index counts from 0 and its text key from 1, so 4 reads the 05 title; the
    // difficulty 7 is shown as it is.
    dm->setBossWeekNum(4);
    dm->setBossWeekDifficulty(4, 7);
    PopupDefeat* d = openDefeat(3);
    EXPECT_EQ(d->getTitle()->getString(), text("TEXT_POP_DAYDUNGEON_05_TITLE") + "(" +
                                              C_TEXT_FORMAT::format(text("TEXT_DIFFICULTY_WEEK"), {7}) + ")");
}

// The banner says the word the screen stands for, in light letters above the stage's name: the
// red ribbon held the name alone, while the victory says VICTORY.
TEST_F(LevelUpDefeatTest, TheDefeatBannerSaysItsWordAboveTheTitle) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_enter_result.plist"));
    dm->setSelectStageType(1);
    dm->setSelectStageNum(1);
    PopupDefeat* d = openDefeat(2);
    advance(1);
    const eng::Rect banner = d->getBanner()->getWorldBoundingBox();
    const eng::Rect title = d->getTitle()->getWorldBoundingBox();
    const testing_support::FrameShot shot;
    ASSERT_TRUE(shot.ok());
    int light = 0, band = 0;
    // Looks only between the title's top and the banner's upper edge, over the middle 60 % of the
    // width, so the title's own letters aren't counted.
    for (float y = title.getMaxY() + 1; y < banner.getMaxY() - 4; ++y)
        for (float x = banner.getMinX() + banner.size.width * 0.2f; x < banner.getMaxX() - banner.size.width * 0.2f; ++x) {
            const eng::Color4B c = shot.at(x, y);
            ++band;
            // The blue limit is lower, so a warm white such as (255, 250, 210) still counts as
            // light.
            if (c.r > 220 && c.g > 220 && c.b > 200) ++light;
        }
    // Without any room above the title there is nothing to judge. Otherwise more than 5 % must be
    // light, so over 150 of 3000 samples.
    ASSERT_GT(band, 0);
    EXPECT_GT(light, band / 20) << light << " light pixels of " << band << " above the title";
}

}  // namespace
}  // namespace screens_test

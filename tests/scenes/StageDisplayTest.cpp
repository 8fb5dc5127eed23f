// What the stage shows and how its world follows the hero: the camera within the open rooms, the
// HP bar and its trail after a hit, the hit flash, the combo panel, the card slots, the booster
// boxes, the stage name, and the developer costume arrows and checkboxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "tests/support/FramePixels.h"
#include "ui/C_Button.h"

namespace scenes_test {
namespace {

class StageDisplayTest : public StageFixture {
protected:
    float chaX() const { return stage->getLayerCha()->getPositionX(); }
};

TEST_F(StageDisplayTest, TheCameraCentresTheHeroWithinTheOpenRooms) {
    enterStage();
    reachRoom1();
    // Facing right past the middle of the screen: the world slides so the hero is centred.
    hero()->setX(400);
    const float before = chaX();
    stage->setLayerPosition();
    advance(0.8);
    EXPECT_NEAR(chaX(), before + (240 - (400 + before)), 0.5f);
    EXPECT_NEAR(stage->getLayerBg4()->getPositionX(), chaX(), 0.5f) << "the front plane moves with the characters";
    // At the right end of the open span the camera stays.
    stage->getLayerCha()->setPositionX(480 - 960);
    stage->getLayerBg4()->setPositionX(480 - 960);
    hero()->setX(900);
    stage->setLayerPosition();
    advance(0.8);
    EXPECT_FLOAT_EQ(chaX(), -480);
    // One more room open: it follows again.
    dm->setInGameWaveRightNum(2);
    stage->setLayerPosition();
    advance(0.8);
    EXPECT_LT(chaX(), -480);
}

TEST_F(StageDisplayTest, AFlierHoveringAtTheTopIsDrawnUnderTheHeroPlate) {
    // Fliers hover as high as the top bar and their health bars hang higher still: whatever the
    // battle puts there must stay behind the hero's plate, or the player loses sight of the HP.
    enterStage();
    reachRoom1();
    ASSERT_EQ(stage->getUILayer()->getDisplayedOpacity(), 255) << "the top bar has faded in";
    const float H = stage->getUILayer()->getContentSize().height;
    const std::vector<eng::Vec2> plate = {{42, H - 29}, {73, H - 29}, {100, H - 28}};
    std::vector<eng::Color4B> bare;
    // The frame may be larger than the design the points are given in.
    const eng::Size frame = eng::Director::getInstance()->getView().getFrameSize();
    const float k = frame.width / stage->getUILayer()->getContentSize().width;
    auto shown = [k](const eng::Vec2& p) { return testing_support::framePixelAt(p * k); };
    for (const eng::Vec2& p : plate) bare.push_back(shown(p));
    // An opaque magenta body where a bat sits over the plate, on the characters' own layer.
    eng::LayerColor* body = eng::LayerColor::create(eng::Color4B(255, 0, 255, 255), 140, 75);
    body->setPosition(stage->getLayerCha()->convertToNodeSpace(eng::Vec2(10, H - 75)));
    stage->getLayerCha()->addChild(body, INT_MAX);
    const eng::Color4B beside = shown({145, H - 70});
    // Something translucent over the strip (the entry banner, an edge frame) may dim it; magenta
    // still leads.
    EXPECT_TRUE(beside.r > beside.g + 80 && beside.b > beside.g + 80)
        << "the body shows where the plate leaves room: (" << int(beside.r) << "," << int(beside.g) << ","
        << int(beside.b) << ")";
    for (size_t i = 0; i < plate.size(); ++i) {
        const eng::Color4B c = shown(plate[i]);
        EXPECT_TRUE(c.r == bare[i].r && c.g == bare[i].g && c.b == bare[i].b)
            << "plate point " << i << " shows (" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
    }
    body->removeFromParent();
}

TEST_F(StageDisplayTest, AHitDrainsTheTrailAndFlashesTheEdges) {
    enterStage();
    reachRoom1();
    advance(0.1);
    hero()->setHpNow(40);
    hero()->setIsHit(true);
    step(1);
    EXPECT_FALSE(hero()->getIsHit());
    EXPECT_TRUE(stage->getHitFlashTop()->isVisible());
    EXPECT_FLOAT_EQ(stage->getHpBar()->getPercentage(), 40);
    // Thirteen steps of a twelfth of the gap: the trail ends one step past the HP.
    step(13);
    EXPECT_NEAR(stage->getHpTrailBar()->getPercentage(), 35, 0.01);
    EXPECT_EQ(stage->getLowHpTop()->getOpacity(), static_cast<int>((100 - 35) * 2.55f));
    step(5);
    EXPECT_NEAR(stage->getHpTrailBar()->getPercentage(), 35, 0.01) << "and stays until the next hit";
    advance(0.5);
    EXPECT_FALSE(stage->getHitFlashTop()->isVisible()) << "the flash ends";
    EXPECT_TRUE(showsText(stage->getUILayer(), "40(40.0%)"));

    // A hit while dying starts nothing and the flag stays.
    hero()->die();
    hero()->setIsHit(true);
    step(2);
    EXPECT_TRUE(hero()->getIsHit());
    EXPECT_FALSE(stage->getHitFlashTop()->isVisible());
}

TEST_F(StageDisplayTest, TheComboPanelShowsTheComboUntilItLapses) {
    enterStage();
    reachRoom1();
    dm->setComboNow(3);
    advance(0.2);
    EXPECT_EQ(stage->getComboNumber()->getString(), "3");
    EXPECT_FLOAT_EQ(stage->getComboPanel()->getScale(), 1.5f);
    advance(3.0);
    dm->setComboNow(1);  // an increase restarts the 3.5 s
    advance(3.0);
    EXPECT_EQ(dm->getComboNow(), 4);
    advance(0.7);
    EXPECT_EQ(dm->getComboNow(), 0) << "the combo lapses 3.6 s after its last increase";
    EXPECT_FLOAT_EQ(stage->getComboPanel()->getScale(), 0);
    EXPECT_EQ(stage->getComboShown(), 0);
    EXPECT_EQ(dm->getComboMax(), 4);
}

TEST_F(StageDisplayTest, AThreeFigureComboStaysInsideTheWindow) {
    // Placed at 40 points from the right edge and shown at 1.5 times: the panel, its caption and
    // its figures all keep within the window, also for a long combo.
    enterStage();
    reachRoom1();
    dm->setComboNow(163);
    advance(0.2);
    ASSERT_EQ(stage->getComboNumber()->getString(), "163");
    ASSERT_FLOAT_EQ(stage->getComboPanel()->getScale(), 1.5f);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Rect panel = stage->getComboPanel()->getWorldBoundingBox();
    for (eng::Node* part : {static_cast<eng::Node*>(stage->getComboPanel()), stage->getComboPanel()->getChildren()[0],
                            static_cast<eng::Node*>(stage->getComboNumber())}) {
        const eng::Rect r = part->getWorldBoundingBox();
        EXPECT_GE(r.getMinX(), 0) << part->getName();
        EXPECT_LE(r.getMaxX(), win.width) << part->getName() << ": off the right edge";
        EXPECT_GE(r.getMinX(), panel.getMinX() - 0.5f) << part->getName() << ": on its backing";
    }
}

TEST_F(StageDisplayTest, AChosenCardShowsInItsSlot) {
    enterStage();
    reachRoom1();
    struct Case {
        int count, grade, card;
        const char* frame;  // of slot `count`, or null for no change
    };
    const Case cases[] = {{1, 0, 2, "card_common_03.png"}, {2, 1, 3, "card_rare_04.png"},
                          {3, 3, 0, "card_legendary_01.png"}, {4, 2, 1, nullptr}, {0, 2, 1, nullptr}};
    for (const Case& c : cases) {
        dm->resetSelectCardCount();
        for (int i = 0; i < c.count; ++i) dm->addSelectCardCount();
        if (c.count >= 1 && c.count <= 3) dm->setSelectCardInfo(c.grade, c.card, c.count - 1);
        dm->setIsSelectCard(true);
        step(1);
        EXPECT_FALSE(dm->getIsSelectCard()) << c.count;
        if (c.frame) {
            EXPECT_EQ(stage->getCardSlot(c.count - 1)->getRendererNormal()->getFrameName(), c.frame);
        }
    }
    EXPECT_EQ(stage->getCardSlot(0)->getRendererNormal()->getFrameName(), "card_common_03.png");
}

TEST_F(StageDisplayTest, BoostersInUseShowAndCountForTheDailyQuest) {
    dm->setIsExpBooster(true, true);
    dm->setIsManaStoneBooster(true, true);
    const int quest = dm->getQuest_Daily_Value(15);
    enterStage();
    EXPECT_EQ(stage->getUILayer()->getChildByName("booster_1")->getOpacity(), 255);
    EXPECT_EQ(stage->getUILayer()->getChildByName("booster_2")->getOpacity(), 50);
    EXPECT_EQ(stage->getUILayer()->getChildByName("booster_4")->getOpacity(), 255);
    const int goal = std::atoi(dm->getXmlGameData("quest_daily", 16, 3));
    EXPECT_EQ(dm->getQuest_Daily_Value(15), std::min(quest + 2, goal)) << "one for each booster in use";
}

TEST_F(StageDisplayTest, TheStageNameCountsWithinItsTen) {
    struct Case {
        int number;
        const char* shows;
    };
    for (const Case& c : {Case{1, "-01-"}, Case{10, "-10-"}, Case{11, "-01-"}, Case{40, "-10-"}}) {
        enterStage(2, c.number, 0);
        const std::string name = stage->getStageNameLabel()->getString();
        EXPECT_NE(name.find(dm->getTextData("MAP_TITLE_02")), std::string::npos);
        EXPECT_NE(name.find(c.shows), std::string::npos) << c.number << ": " << name;
        EXPECT_EQ(stage->getNaviBar()->getFrameName(), c.number % 5 == 0 ? "11_battle_navi03.png" : "11_battle_navi01.png");
        stage->gameOver(stage);
    }
}

TEST_F(StageDisplayTest, CostumeArrowsWrapBetweenOneAndTwentyFive) {
    enterStage();
    // From costume 0 after construction, press by press.
    struct Press {
        bool right;
        int shows;
    };
    const Press presses[] = {{false, 25}, {true, 1}, {true, 2}, {false, 1}, {false, 25}, {false, 24}, {true, 25},
                             {true, 1}};
    for (const Press& p : presses) {
        const int from = stage->getCostumeNum();
        stage->onCostumeArrow(p.right);
        EXPECT_EQ(stage->getCostumeNum(), p.shows) << from << (p.right ? " right" : " left");
    }
}

TEST_F(StageDisplayTest, TheDeveloperCheckboxesHideTheBarAndTheControls) {
    enterStage();
    reachRoom1();
    advance(1.6);
    const bool motion = dm->getIsStopMotion();
    stage->onStopMotionCheck();
    EXPECT_EQ(dm->getIsStopMotion(), !motion);
    EXPECT_FALSE(stage->getUILayer()->isVisible());
    EXPECT_EQ(stage->getStopMotionCheck()->getOpacity(), 0);
    stage->onStopMotionCheck();
    EXPECT_TRUE(stage->getUILayer()->isVisible());
    EXPECT_EQ(stage->getStopMotionCheck()->getOpacity(), 255);
    stage->onControlsCheck();
    EXPECT_EQ(stage->getJoystickLayer()->getPosition(), eng::Vec2(0, -300));
    stage->onControlsCheck();
    EXPECT_EQ(stage->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
}

}  // namespace
}  // namespace scenes_test

// The endless stage's controls under the bar: the map title and stage number, the speed button's
// cycle with and without the VIP potion, the burn-in and battery toggles and the pause button.
#include <gtest/gtest.h>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/EndlessFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// Drives the endless stage's on-screen controls against a running hub and checks three places for
// each: what the label or block shows, what the data manager holds and, for the speed, what the
// battle clock runs at. A test sets the stored values first and then enters the stage, because the
// build reads them. The tests that loop over cases pop the run at the end of each pass, so the
// next case enters from the hub again.
class EndlessControlsTest : public EndlessStageTest {
protected:
    // Null when the current run is not a BATTLE_SCENE. The tests use the result unchecked, so call
    // it only after enterEndless.
    BATTLE_SCENE* endless() const { return dynamic_cast<BATTLE_SCENE*>(fight); }
    // Timed boxes on `layer` that show `text`.
    int boxesSaying(eng::Node* layer, const std::string& text) const {
        // Looks at direct children only, so the caller must pass the very layer the box hangs on:
        // the scene itself for the speed message, its UI layer for the saving toggles.
        int n = 0;
        for (eng::Node* c : layer->getChildren())
            if (c->getName() == "simple_popup" && showsText(c, text)) ++n;
        return n;
    }
    // GoogleTest runs this even when a failed ASSERT left a test halfway through a case, so the
    // flag and speed of that case are put back too.
    void TearDown() override {
        dm->setIsVip(false);
        dm->setGameSpeed(1.0f);
        EndlessStageTest::TearDown();
    }
};

TEST_F(EndlessControlsTest, TheBarNamesTheMapByItsHundredsAndTheStage) {
    struct Case {
        int stage;
        const char* title;
    };
    // 150 and 2050 fit one title per hundred stages (2 and 21), but 2450 still expects 21 and 3500
    // only 23, so the titles span more stages up there.
    for (const Case c : {Case{150, "TEXT_INFINITY_STAGE_2"}, Case{2050, "TEXT_INFINITY_STAGE_21"},
                         Case{2450, "TEXT_INFINITY_STAGE_21"}, Case{2550, "TEXT_INFINITY_STAGE_22"},
                         Case{3500, "TEXT_INFINITY_STAGE_23"}}) {
        enterEndless(c.stage);
        auto* title = dynamic_cast<eng::Label*>(named(fight->getUILayer(), "map_title_label"));
        auto* stage = dynamic_cast<eng::Label*>(named(fight->getUILayer(), "stage_label"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(title->getString(), dm->getTextData(c.title)) << c.stage;
        // Were a missing text answered with its own key, the comparison above would pass on the
        // bare key; this check rules that out.
        EXPECT_NE(title->getString(), c.title) << "the map's name, not its key";
        EXPECT_EQ(stage->getString(), "STAGE " + std::to_string(c.stage));
        EXPECT_EQ(named(fight->getUILayer(), "boss_number_label"), nullptr) << "no boss labels";
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(EndlessControlsTest, TheSpeedButtonCyclesByTheVipPotionAndTheClockKeepsRealSeconds) {
    struct Case {
        bool vip;
        float stored[3];
        float shown[3];
    };
    // The stored speed is not the shown one: 1.25 shows as 1.5, 1.5 as 2.0 and 2.0 as 3.0. With
    // the potion the second tap goes to 2.0 in place of 1.5, and the third returns to 1.0 either
    // way.
    for (const Case c : {Case{false, {1.25f, 1.5f, 1.0f}, {1.5f, 2.0f, 1.0f}}, Case{true, {1.25f, 2.0f, 1.0f}, {1.5f, 3.0f, 1.0f}}}) {
        dm->setIsVip(c.vip);
        // Set before entering, so each case starts its cycle from the same speed.
        dm->setGameSpeed(1.0f);
        enterEndless(3);
        advance(2.0);
        settle();  // the start's connection check answered: a late answer would set the clock back
        ASSERT_TRUE(fight->isStarted());
        // A boost that runs keeps its flag through the clock's ticks.
        fight->setVipTimeLeft(c.vip ? 1000 : 0);
        EXPECT_EQ(endless()->getSpeedLabel()->getString(), "X1.0");
        for (int i = 0; i < 3; ++i) {
            tapNode(endless()->getSpeedButton());
            step(1);
            EXPECT_FLOAT_EQ(dm->getGameSpeed(), c.stored[i]) << c.vip << " " << i;
            EXPECT_FLOAT_EQ(endless()->getShownSpeed(), c.shown[i]);
            EXPECT_EQ(endless()->getSpeedLabel()->getString(), eng::stringFormat("X%.1f", static_cast<double>(c.shown[i])));
            EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.stored[i]);
            EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), c.stored[i]);
            const std::string said =
                C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_137"), {static_cast<double>(c.shown[i])});
            EXPECT_GE(boxesSaying(fight, said), 1) << said;
            // Server time must follow real seconds: ten seconds at a stored speed of 2.0 must add
            // about 10, where a scaled clock would add 20. The margin of 1 allows for whole-second
            // readings.
            const int before = dm->getServerTime();
            advance(10.0);
            EXPECT_NEAR(dm->getServerTime() - before, 10, 1) << c.vip << " " << i;
        }
        EXPECT_EQ(saveFile()["game_speed"].asFloat(), 1.0f);
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(EndlessControlsTest, TheBuildMatchesTheStoredSpeedToTheVipPotion) {
    struct Case {
        float stored;
        bool vip;
        float built;
        const char* shown;
    };
    // The two top speeds swap with the potion: 2.0 without it becomes 1.5, and 1.5 with it becomes
    // 2.0. 1.75 is outside the cycle, so it is kept and its label falls back to X1.0.
    for (const Case c : {Case{2.0f, false, 1.5f, "X2.0"}, Case{1.5f, true, 2.0f, "X3.0"}, Case{1.5f, false, 1.5f, "X2.0"},
                         Case{2.0f, true, 2.0f, "X3.0"}, Case{1.75f, false, 1.75f, "X1.0"}}) {
        dm->setIsVip(c.vip);
        dm->setGameSpeed(c.stored);
        enterEndless(3);
        // Read from the data manager, so the matched speed must have been written back, not just
        // applied to the scene.
        EXPECT_FLOAT_EQ(dm->getGameSpeed(), c.built) << c.stored << " " << c.vip;
        EXPECT_EQ(endless()->getSpeedLabel()->getString(), c.shown) << c.stored << " " << c.vip;
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.built) << "an unknown speed still plays at its own scale";
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(EndlessControlsTest, TheSavingTogglesShowTheirBlockWhileOffAndTheBurnInOverlayReadsEmptyOnceClosed) {
    dm->setIsBatterySaving(false);
    dm->setIsBurnInSaving(false);
    enterEndless(3);
    advance(2.0);
    BATTLE_SCENE* e = endless();
    EXPECT_TRUE(e->getBatteryBlock()->isVisible());
    EXPECT_TRUE(e->getBurnInBlock()->isVisible());
    tapNode(e->getBatteryButton());
    step(1);
    EXPECT_TRUE(dm->getIsBatterySaving());
    EXPECT_FALSE(e->getBatteryBlock()->isVisible());
    EXPECT_EQ(boxesSaying(fight->getUILayer(), dm->getTextData("TEXT_MAIN_257")), 1);
    tapNode(e->getBatteryButton());
    step(1);
    EXPECT_FALSE(dm->getIsBatterySaving());
    EXPECT_TRUE(e->getBatteryBlock()->isVisible());
    // The message of the first tap may still be standing, so the boxes are told apart by their
    // text.
    EXPECT_EQ(boxesSaying(fight->getUILayer(), dm->getTextData("TEXT_MAIN_258")), 1);

    tapNode(e->getBurnInButton());
    step(1);
    EXPECT_TRUE(dm->getIsBurnInSaving());
    EXPECT_FALSE(e->getBurnInBlock()->isVisible());
    Custom_Pop* overlay = e->getBurnInPopup();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getPopIndex(), C_POPUP_MGR::POPUP_BURN_IN);
    // One step per tap lets each be handled by itself; by the third the overlay must have closed.
    for (int i = 0; i < 3; ++i) {
        eng::InputInjector::tap(eng::Vec2(100, 100));
        step(1);
    }
    EXPECT_EQ(e->getBurnInPopup(), nullptr) << "the closed overlay reads empty";
    e->leaveForHome();
    step(3);
    // Only the hub is left on the stack, so the closed overlay does not hold up the way home.
    EXPECT_EQ(stack().size(), 1u);
    // TearDown restores only the potion flag and the speed, so the burn-in flag is reset here.
    dm->setIsBurnInSaving(false);
    C_POPUP_MGR::getInstance()->deleteAll();
}

TEST_F(EndlessControlsTest, ThePauseButtonOpensTheBackKeysPopupAndNothingWhilePaused) {
    enterEndless(3);
    advance(2.0);
    endless()->onPauseButton();
    Custom_Pop* box = dynamic_cast<Custom_Pop*>(fight->getPausePopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTag(), C_AUTO_BATTLE_SCENE::kPausePopupTag);
    for (int tag : {0, 1, 2}) EXPECT_NE(tagged(box, tag), nullptr) << tag;
    // Counted with the pause popup already open. The second press must leave both the count and
    // the popup pointer alone, which rules out a second box as well as a replaced one.
    const size_t open = C_POPUP_MGR::getInstance()->getPopupList().size();
    endless()->onPauseButton();
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupList().size(), open);
    EXPECT_EQ(fight->getPausePopup(), box);
}

}  // namespace
}  // namespace scenes_test

// The endless climb from one run to the next: a clear climbs one stage (the top one goes back
// by 99), the auto reset above its floor pays the soul stones of the stage reached and lowers
// the climb, a defeat restarts some stages lower by itself or shows its popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/EndlessFixture.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

class EndlessClimbTest : public EndlessStageTest {
protected:
    // Plays the run to its clear and on to the next run; that run, or null.
    BATTLE_SCENE* clearRun() {
        if (playWaves().size() != 10u) return nullptr;
        advance(1.0);
        if (!bossUnit()) return nullptr;
        bossUnit()->die();
        if (!until(1, 1.5)) return nullptr;
        advance(4.2);
        step(2);
        BATTLE_SCENE* next = runningEndless();
        return next == fight ? nullptr : next;
    }
    // Fells the hero and waits past the defeat banner.
    void loseRun() {
        advance(3.3);
        heroUnit()->die();
        ASSERT_TRUE(until(2, 3.0));
        advance(2.2);
    }
    void leaveAll() {
        while (stack().size() > 1) {
            eng::Director::getInstance()->popScene();
            step(2);
        }
        C_POPUP_MGR::getInstance()->deleteAll();
    }
};

TEST_F(EndlessClimbTest, EveryClearClimbsOneStageAndTheTopGoesBackByNinetyNine) {
    struct Case {
        int before, after;
        bool bossNext;  // the next run's last wave is the endless boss
    };
    for (const Case c : {Case{1, 2, false}, Case{99, 100, true}, Case{3499, 3500, true}, Case{3500, 3401, false}}) {
        enterEndless(c.before);
        BATTLE_SCENE* next = clearRun();
        ASSERT_NE(next, nullptr) << c.before;
        EXPECT_EQ(dm->getStageInfinityNum(), c.after) << c.before;
        EXPECT_EQ(saveFile()["stage_infinity_num"].asInt(), c.after) << c.before;
        EXPECT_GE(dm->getInfinityMax(), c.after) << c.before;
        fight = next;
        advance(2.0);
        ASSERT_TRUE(fight->isStarted()) << c.before;
        if (c.bossNext) {
            ASSERT_EQ(playWaves().size(), 10u);
            advance(1.0);
            ASSERT_NE(bossUnit(), nullptr);
            EXPECT_EQ(bossUnit()->getUnitType(), 18) << c.before;
        }
        leaveAll();
    }
}

TEST_F(EndlessClimbTest, AboveItsFloorTheAutoResetPaysTheStageReachedAndLowersTheClimb) {
    dm->setInfinityUpgradeLevel(0, 5);
    dm->setInfinityUpgradeLevel(1, 5);
    dm->setAutoReset(30);
    struct Case {
        bool on;
        int before;
        bool resets;
    };
    for (const Case c : {Case{true, 29, false}, Case{true, 30, true}, Case{false, 30, false}}) {
        dm->setIsAutoReset(c.on, true);
        enterEndless(c.before);
        const int reached = c.before + 1;
        const double payout = dm->getXmlGameDouble("infinity_reset", reached, 2) *
                              (dm->getInfinityUpgradeValue(0) * static_cast<double>(0.01f));
        const int lowered = std::max(1, static_cast<int>(dm->getInfinityUpgradeValue(1) * static_cast<double>(0.01f) * reached));
        ASSERT_GT(payout, 0);
        const double stones = dm->getSoulStone();
        ASSERT_NE(clearRun(), nullptr) << c.before;
        EXPECT_EQ(dm->getStageInfinityNum(), c.resets ? lowered : reached) << c.before;
        EXPECT_DOUBLE_EQ(dm->getSoulStone() - stones, c.resets ? payout : 0) << c.before;
        leaveAll();
    }
}

TEST_F(EndlessClimbTest, ADefeatRestartsLowerByItselfOrShowsItsPopup) {
    struct Case {
        bool on;
        int step, before, after;
    };
    for (const Case c : {Case{true, 5, 12, 7}, Case{true, 20, 12, 1}, Case{false, 5, 12, 12}}) {
        dm->setIsAutoRestart(c.on, true);
        dm->setItemAutoRestartStage(c.step);
        enterEndless(c.before);
        // An automatic restart frees this run: it is looked at only while it stands.
        eng::WeakHandle<C_AUTO_BATTLE_SCENE> first(fight);
        loseRun();
        EXPECT_EQ(dm->getStageInfinityNum(), c.after) << c.step;
        if (c.on) {
            for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
                EXPECT_NE(p->getPopIndex(), C_POPUP_MGR::POPUP_BATTLE) << "no popup on an automatic restart";
            advance(2.5);
            step(2);
            BATTLE_SCENE* next = runningEndless();
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(first.get(), nullptr) << "the lost run is gone";
            EXPECT_EQ(stack().size(), 2u) << "the new run stands over the hub";
        } else {
            ASSERT_NE(first.get(), nullptr);
            Custom_Pop* box = dynamic_cast<Custom_Pop*>(first->getResultPopup());
            ASSERT_NE(box, nullptr);
            EXPECT_NE(tagged(box, C_AUTO_BATTLE_SCENE::kRetryTag), nullptr);
            EXPECT_NE(tagged(box, BATTLE_SCENE::kEndlessHomeTag), nullptr);
        }
        leaveAll();
    }
}

}  // namespace
}  // namespace scenes_test

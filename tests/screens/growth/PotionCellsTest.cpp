// The potion cells of the preparation screen: carrying within the capacity (held buttons
// repeat), the refusals, and raising a potion for gold up to the hero's level.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "tests/screens/growth/PreparationFixture.h"

namespace screens_test {
namespace {

// These tests press the buttons of single potion cells and check the store, the labels and the
// refusal boxes together. A test first sets the capacity, level or gold in the store, then calls
// `openPreparation()`, and then reaches the cells through `prep`. Presses are sent as separate
// down and up events, so `advance()` between them is the time the finger is held. `boxes()` counts
// the boxes on the screen at that moment, which is how a repeated refusal would show.
class PotionCellsTest : public PreparationFixture {
protected:
    // The carried counts are emptied after the base set-up, so the tests can compare with fixed
    // counts.
    void SetUp() override {
        PreparationFixture::SetUp();
        dm->resetPotionEa();
    }
    // Reads `prep`, so it needs an opened screen, and the pointer has to be fetched again after
    // the screen is deleted and reopened.
    C_Potion_Slot* cell(int potion) { return prep->getPotionCell(potion); }
};

TEST_F(PotionCellsTest, TheCellsShowTheirPotionsFromTheStore) {
    ASSERT_NE(openPreparation(), nullptr);
    for (int p = 0; p < PopupPreparation::kPotions; ++p) {
        C_Potion_Slot* c = cell(p);
        ASSERT_NE(c, nullptr) << p;
        EXPECT_EQ(c->getPotion(), p);
        EXPECT_EQ(c->getLevelLabel()->getString(), eng::stringFormat("Lv.%03d", dm->getPotionLv(p))) << p;
        EXPECT_EQ(c->getCountLabel()->getString(), "0") << p;
        EXPECT_EQ(c->getCostLabel()->getString(), dm->setBigNum1(dm->getPotionUpgradeCost(p))) << p;
        EXPECT_EQ(c->getEffectLabel()->getString(), C_Potion_Slot::effectText(p)) << p;
        EXPECT_FALSE(c->getIconButton()->isTouchEnabled()) << "the icon is a picture";
    }
    // The effect line is the potion's format filled with its value.
    EXPECT_EQ(cell(0)->getEffectLabel()->getString(), eng::stringFormat("HP +%.0f", dm->getPotionEffectValue(0)));
    EXPECT_EQ(cell(3)->getEffectLabel()->getString(), eng::stringFormat("Critical +%.2f%%", dm->getPotionEffectValue(3)));
}

TEST_F(PotionCellsTest, AtNoCapacityThePlusOnlyRefusesOnce) {
    setCapacity(0);
    // A weightless potion would fit even into a capacity of 0 and no refusal would come.
    ASSERT_GT(dm->getPotionWeight(0), 0);
    openPreparation();
    cell(0)->getPlusButton()->pushDownEvent();
    EXPECT_EQ(boxes("TEXT_POP_POTION_26"), 1);
    // Longer than the half-second delay, so a repeat that had started would have acted by now.
    advance(0.55);
    EXPECT_EQ(boxes("TEXT_POP_POTION_26"), 1) << "no repeat was started";
    cell(0)->getPlusButton()->releaseUpEvent();
    EXPECT_EQ(dm->getPotionEa(0), 0);
    EXPECT_EQ(dm->getPotionTotalWeight(), 0);
    EXPECT_EQ(cell(0)->getCountLabel()->getString(), "0");
}

TEST_F(PotionCellsTest, AHeldPlusAddsOneThenRepeatsAfterHalfASecondUntilTheCapacity) {
    const int w = dm->getPotionWeight(0);
    setCapacity(3.0 * w);
    openPreparation();
    cell(0)->getPlusButton()->pushDownEvent();
    EXPECT_EQ(dm->getPotionEa(0), 1) << "one at once";
    advance(0.48);
    EXPECT_EQ(dm->getPotionEa(0), 1) << "nothing during the delay";
    EXPECT_EQ(boxes("TEXT_POP_POTION_26"), 0);
    advance(0.05);  // past 0.5 s and 0.51 s, and the refused step at 0.52 s
    // One from the press, one at 0.50 s and one at 0.51 s. The third brings the weight to exactly
    // 3 x w, so a load equal to the capacity is still accepted.
    EXPECT_EQ(dm->getPotionEa(0), 3);
    EXPECT_EQ(dm->getPotionTotalWeight(), 3.0 * w);
    EXPECT_EQ(cell(0)->getCountLabel()->getString(), "3");
    EXPECT_EQ(boxes("TEXT_POP_POTION_26"), 1) << "the refusal shows once";
    advance(0.2);
    EXPECT_EQ(boxes("TEXT_POP_POTION_26"), 1) << "and the repeat stopped itself";
    cell(0)->getPlusButton()->releaseUpEvent();

    // Another potion no longer fits either; the weight is shared.
    cell(1)->getPlusButton()->pushDownEvent();
    cell(1)->getPlusButton()->releaseUpEvent();
    EXPECT_EQ(dm->getPotionEa(1), 0);
}

TEST_F(PotionCellsTest, LiftingTheFingerEndsTheRepeat) {
    // Large enough that the lifted finger, and not a full load, is what ends the adding.
    setCapacity(1000);
    openPreparation();
    cell(2)->getPlusButton()->pushDownEvent();
    // The finger lifts inside the half-second delay, so the release has to cancel a repeat that
    // has not begun; the full second afterwards would reveal one left running.
    advance(0.3);
    cell(2)->getPlusButton()->releaseUpEvent();
    advance(1);
    EXPECT_EQ(dm->getPotionEa(2), 1);

    cell(2)->getMinusButton()->pushDownEvent();
    EXPECT_EQ(dm->getPotionEa(2), 0);
    cell(2)->getMinusButton()->releaseUpEvent();
}

TEST_F(PotionCellsTest, TheMinusAtZeroRefusesAndAHeldMinusStopsAtZero) {
    setCapacity(1000);
    openPreparation();
    cell(1)->getMinusButton()->pushDownEvent();
    EXPECT_EQ(boxes("TEXT_POP_POTION_27"), 1);
    advance(0.6);
    EXPECT_EQ(boxes("TEXT_POP_POTION_27"), 1) << "no repeat";
    cell(1)->getMinusButton()->releaseUpEvent();
    EXPECT_EQ(dm->getPotionEa(1), 0);

    // Set directly in the store. The press takes 5 to 4, the repeat takes the other four within
    // 0.6 s, and the step after that meets zero, refuses and stops.
    dm->setPotionEa(1, 5);
    cell(1)->getMinusButton()->pushDownEvent();
    EXPECT_EQ(dm->getPotionEa(1), 4);
    advance(0.6);
    EXPECT_EQ(dm->getPotionEa(1), 0);
    EXPECT_EQ(cell(1)->getCountLabel()->getString(), "0");
    EXPECT_EQ(boxes("TEXT_POP_POTION_27"), 1) << "the repeat ends in one refusal";
    cell(1)->getMinusButton()->releaseUpEvent();
}

TEST_F(PotionCellsTest, RaisingAPotionNeedsARoomBelowTheHeroLevelAndTheGold) {
    const int hero = dm->getCharacterType();
    struct Case {
        int heroLevel;
        double goldShort;  // gold = cost - goldShort
        const char* refusal;
    } cases[] = {
            {1, -1e6, "TEXT_MAIN_82"},  // the potion is at the hero's level: no raise however rich
            {3, 1, "TEXT_MAIN_42"},     // one gold short
    };
    for (const Case& c : cases) {
        setLevel(hero, c.heroLevel);
        openPreparation();
        const double cost = dm->getPotionUpgradeCost(4);
        // A negative `goldShort` means a surplus: -1e6 gives the cost plus a million, so in the
        // first case gold cannot be the reason for the refusal.
        setGold(cost - c.goldShort);
        cell(4)->getUpgradeButton()->releaseUpEvent();
        EXPECT_EQ(boxes(c.refusal), 1) << c.refusal;
        EXPECT_EQ(dm->getPotionLv(4), 1) << c.refusal;
        EXPECT_EQ(dm->getGold(), cost - c.goldShort) << c.refusal;
        // The next case opens a new screen; until then `prep` points to a deleted one.
        C_POPUP_MGR::getInstance()->deletePopup(prep);
    }
}

TEST_F(PotionCellsTest, RaisingWithExactlyTheCostLeavesNoGoldAndShowsLevelTwo) {
    setLevel(dm->getCharacterType(), 3);
    openPreparation();
    ASSERT_EQ(dm->getPotionLv(0), 1);
    const double cost = dm->getPotionUpgradeCost(0);
    setGold(cost);
    // Cleared first, so that the true value below can come only from the raise.
    dm->setStatChange(false);
    cell(0)->getUpgradeButton()->releaseUpEvent();
    EXPECT_EQ(dm->getGold(), 0);
    EXPECT_EQ(dm->getPotionLv(0), 2);
    EXPECT_TRUE(dm->getStatChange());
    EXPECT_EQ(cell(0)->getLevelLabel()->getString(), "Lv.002");
    EXPECT_EQ(cell(0)->getCostLabel()->getString(), dm->setBigNum1(dm->getPotionUpgradeCost(0)));
    // The getter follows the stored level, so after the raise it gives the price of the next one.
    EXPECT_GT(dm->getPotionUpgradeCost(0), cost);
    // Here the level is passed in, so the expected text is the value for level 2 whatever the
    // store holds.
    EXPECT_EQ(cell(0)->getEffectLabel()->getString(), eng::stringFormat("HP +%.0f", dm->getPvpPotionEffectValue(0, 2)));
    EXPECT_TRUE(cell(0)->getLevelUpEffect()->isVisible());
    EXPECT_TRUE(cell(0)->isEffectRunning()) << "LEVEL UP! rises";
    advance(1);
    EXPECT_FALSE(cell(0)->isEffectRunning());
    flush();
    EXPECT_EQ(savedFile()["potion_level_00"].asInt(), 2);
}

}  // namespace
}  // namespace screens_test

// The endless stage's boxes: the automatic restart setting and the upgrade rows with their
// purchase confirmation.
#include <gtest/gtest.h>

#include "engine/visuals/Label.h"
#include "screens/boss/C_Infinity_Slot.h"
#include "screens/boss/PopupAutoRestart.h"
#include "screens/boss/PopupInfinityUpgrade.h"
#include "tests/screens/boss/BossFixture.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace screens_test {
namespace {

class EndlessBoxesTest : public BossFixture {
protected:
    PopupAutoRestart* restart() { return open<PopupAutoRestart>(C_POPUP_MGR::POPUP_AUTO_RESTART); }
    std::string shown(int n) { return stringFormat(text("TEXT_INFINITY_STAGE_52").c_str(), n); }
    void setDia(double d) {
        dm->minDia(dm->getDia(), true);
        dm->addDia(d, false);
    }
};

TEST_F(EndlessBoxesTest, TheStepButtonsStopAtTheEndsAndTheSliderTruncates) {
    struct Case {
        int stored;
        bool plus;
        int after;
    } cases[] = {{0, false, 0}, {300, true, 300}, {300, false, 299}, {0, true, 1}, {150, false, 149}};
    for (const Case& c : cases) {
        dm->setItemAutoRestartStage(c.stored);
        PopupAutoRestart* p = restart();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getValueLabel()->getString(), shown(c.stored));
        c.plus ? p->pressPlus() : p->pressMinus();
        EXPECT_EQ(p->getRestartStage(), c.after) << c.stored;
        EXPECT_FLOAT_EQ(p->getSlider()->getValue(), static_cast<float>(c.after)) << c.stored;
        EXPECT_EQ(p->getValueLabel()->getString(), shown(c.after));
        mgr->deleteAll();
    }
    PopupAutoRestart* p = restart();
    p->getSlider()->setValue(150.7f);
    EXPECT_EQ(p->getRestartStage(), 150);
    EXPECT_EQ(p->getValueLabel()->getString(), shown(150));
}

TEST_F(EndlessBoxesTest, OnlyApplyStoresTheNumberAndItReachesTheFileAtOnce) {
    dm->setItemAutoRestartStage(5);
    PopupAutoRestart* p = restart();
    p->pressPlus();
    p->pressPlus();
    mgr->deleteAll();
    EXPECT_EQ(dm->getItemAutoRestartStage(), 5) << "closing without apply stores nothing";
    p = restart();
    EXPECT_EQ(p->getRestartStage(), 5);
    p->pressPlus();
    p->pressApply();
    EXPECT_EQ(savedFile()["item_auto_restart_stage"].asInt(), 6);
    EXPECT_EQ(boxesShowing(p, text("TEXT_MAIN_138")), 1);
    EXPECT_EQ(mgr->getPopupNowCount(), 1) << "the box stays open";
}

class UpgradeRowsTest : public EndlessBoxesTest {
protected:
    PopupInfinityUpgrade* list() { return open<PopupInfinityUpgrade>(C_POPUP_MGR::POPUP_INFINITY_UPGRADE); }
    PopupOk* confirmation() { return dynamic_cast<PopupOk*>(mgr->getPopupList().back()); }
    void answer(PopupOk* box, int tag) {
        box->setTagNum(tag);
        box->onCallBackFunc();
    }
};

TEST_F(UpgradeRowsTest, PricesFollowTheLevelAndTheRowShowsIt) {
    setLevel(50);
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l, nullptr);
    C_Infinity_Slot* kind0 = l->getCell(0);
    EXPECT_EQ(kind0->getLevelLabel()->getString(), "Lv.000");
    EXPECT_EQ(kind0->getCostLabel()->getString(), dm->setBigNum1(10));
    EXPECT_DOUBLE_EQ(dm->getInfinityUpgradeCost(0), 10);
    // Level 1 of kind 0 and level 2 of kind 1.
    dm->setInfinityUpgradeLevel(0, 1);
    dm->setInfinityUpgradeLevel(1, 2);
    EXPECT_DOUBLE_EQ(dm->getInfinityUpgradeCost(0), 200);
    EXPECT_NEAR(dm->getInfinityUpgradeCost(1), 465, 1e-4) << "the growth is read in single precision";
}

TEST_F(UpgradeRowsTest, BuyingNeedsALevelBelowTheHerosAndThePrice) {
    setLevel(3);
    dm->setInfinityUpgradeLevel(2, 3);
    setDia(1000);
    PopupInfinityUpgrade* l = list();
    const size_t before = mgr->getPopupList().size();
    EXPECT_EQ(l->getCell(2)->pressBuy(), nullptr);
    EXPECT_EQ(boxesShowing(l, text("TEXT_MAIN_82")), 1);
    setDia(9);
    EXPECT_EQ(l->getCell(0)->pressBuy(), nullptr);
    EXPECT_EQ(boxesShowing(l, text("TEXT_MAIN_43")), 1);
    EXPECT_EQ(mgr->getPopupList().size(), before) << "nothing opens";
}

TEST_F(UpgradeRowsTest, ConfirmingSpendsRaisesAndFlagsTogetherAndTheRowCatchesUpWithinHalfASecond) {
    setLevel(10);
    setDia(10);
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l->getCell(0)->pressBuy(), nullptr) << "diamonds equal to the price pass";
    answer(confirmation(), C_Infinity_Slot::kConfirmTagBase + 0);
    EXPECT_DOUBLE_EQ(dm->getDia(), 0);
    const Json::Value saved = savedFile();
    EXPECT_EQ(saved["infinity_upgrade_00_level"].asInt(), 1) << "the level reaches the file with the spend";
    EXPECT_TRUE(saved["infinity_upgrade_00"].asBool());
    EXPECT_EQ(l->getCell(0)->getLevelLabel()->getString(), "Lv.000");
    advance(0.5);
    EXPECT_EQ(l->getCell(0)->getLevelLabel()->getString(), "Lv.001");
    EXPECT_FALSE(savedFile()["infinity_upgrade_00"].asBool());
    EXPECT_EQ(l->getCell(1)->getLevelLabel()->getString(), "Lv.000") << "only the bought kind rises";
}

TEST_F(UpgradeRowsTest, CancelAndAnAnswerThatCanNoLongerPayChangeNothing) {
    setLevel(10);
    setDia(10);
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l->getCell(0)->pressBuy(), nullptr);
    answer(confirmation(), 0);
    EXPECT_DOUBLE_EQ(dm->getDia(), 10);
    EXPECT_EQ(dm->getInfinityUpgradeLevel(0), 0);
    // The diamonds went elsewhere while the box stood open.
    ASSERT_NE(l->getCell(0)->pressBuy(), nullptr);
    setDia(3);
    answer(confirmation(), C_Infinity_Slot::kConfirmTagBase + 0);
    EXPECT_DOUBLE_EQ(dm->getDia(), 3);
    EXPECT_EQ(dm->getInfinityUpgradeLevel(0), 0);
    EXPECT_FALSE(dm->getIsInfinityUpgrade(0));
}

}  // namespace
}  // namespace screens_test

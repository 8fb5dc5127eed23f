// The stand-alone pass popup: the shop's two pass tabs on their own, with its older offer table.
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "screens/shop/PopupPass.h"
#include "tests/screens/shop/ShopFixture.h"

using namespace shop_test;

namespace {

// Opens the pass popup on the main scene layer and checks how it reflects the passes held in the
// store. Most state is set before opening, since the popup builds its buttons from it, and the
// tick is then run to see that it adds no badges. The offer table is tried apart from the screen,
// by handing tagged boxes straight to the static callback and comparing balances before and after.
class PassPopup : public ShopFixture {
protected:
    // Creating the popup does not show it, so that is done here. Null comes back when the manager
    // gives no popup or one of another class.
    PopupPass* openPass() {
        auto* p = dynamic_cast<PopupPass*>(mgr->createPopup(C_POPUP_MGR::POPUP_PASS));
        if (p) p->showPopup(dm->getMainSceneLayer());
        return p;
    }
};

TEST_F(PassPopup, TwoPassTabsWithoutGuideQuestHubChangeOrBadges) {
    hub->setVisible(true);
    PopupPass* pass = openPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(hub->isVisible()) << "the pass popup does not hide the hub";
    EXPECT_EQ(dm->getQuest_Tutorial_Value(24), 0);
    EXPECT_EQ(pass->getTabCount(), 2);
    EXPECT_NE(pass->getTabButton(1), nullptr);
    EXPECT_EQ(pass->getTabButton(2), nullptr);
    EXPECT_EQ(pass->getGuideMark(), nullptr);
    eng::Node* reset = pass->getChildByName("shop_pass_reset");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->getPosition(), eng::Vec2(20, 180));
    pass->setTab(1);
    EXPECT_TRUE(pass->getList(1)->isVisible());
    EXPECT_FALSE(pass->getList(0)->isVisible());
    // The all-pass reward earned and the pass owned: no badge here, only the grey goes.
    mgr->deleteAll();
    setPoints(60);
    dm->setIsPassPurchase(1, true);
    pass = openPass();
    EXPECT_FALSE(pass->getPassClaimButton(1)->getIsNotify());
    advance(1.0);
    EXPECT_FALSE(pass->getTabButton(0)->getIsNotify()) << "the tick sets no badges";
}

TEST_F(PassPopup, TheGrantShowsTheOwnedLookAtOnce) {
    dm->setPassStartTime(2, dm->getServerTime(), true);
    PopupPass* pass = openPass();
    // Tabs count from 0 and passes from 1, so pass 2 sits on tab 1.
    pass->setTab(1);
    tap(pass->getPassGrantButton(2));
    EXPECT_TRUE(dm->getIsPassPurchase(2));
    EXPECT_FALSE(pass->getPassGrantButton(2)->isTouchEnabled());
    EXPECT_EQ(pass->getPassGrantLabel(2)->getString(), "Done");
}

TEST_F(PassPopup, TheOlderOfferTableGrantsItsOwnAmounts) {
    struct Case {
        int tag;
        // The gold figure is used just as zero or not zero; the expected amount comes from
        // getPurchaseGoldDest(1).
        double spent, energy, gold;
    } cases[] = {{401, 100, 100, 0}, {402, 500, 800, 0}, {403, 1000, 2000, 0}, {301, 10, 0, 200}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Tops up before the balances are read, so the dearest row, 1000 diamonds, can be paid and
        // the top-up stays out of the differences.
        dm->addDia(20000, false);
        const double dia = dm->getDia(), energy = dm->getPowerRoll(), gold = dm->getGold();
        Custom_Pop* box = mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, nullptr);
        box->setTagNum(c.tag);
        PopupPass::popCallback_Ok(box);
        EXPECT_EQ(dia - dm->getDia(), c.spent);
        EXPECT_EQ(dm->getPowerRoll() - energy, c.energy);
        EXPECT_EQ(dm->getGold() - gold, c.gold == 0 ? 0 : dm->getPurchaseGoldDest(1));
        // The callback closes the box itself, even for tag 0, which buys nothing.
        EXPECT_EQ(mgr->getPopupNowCount(), 0) << "the box closed";
    }
}

}  // namespace

// The shop screen: tabs, the tick's badges, guide marks, the way out, and what a confirmed
// diamond-paid offer spends and grants.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Sprite.h"
#include "screens/shop/C_Shop_Slot_Frame.h"
#include "tests/screens/shop/ShopFixture.h"

using namespace shop_test;

namespace {

// Opens the shop popup through the shared fixture, drives it with taps, confirmations and
// simulated seconds, then reads the outcome from dm, the store that holds currencies, boosters,
// quest counts and server time. Because dm keeps its values between the steps of one test, the
// helpers first bring the diamonds or the daily counts to a known state, and the checks compare
// differences for the rest. Confirmations are opened directly by offer tag, so the spending test
// needs no shop on screen. Badges and the battle flag are checked after time is advanced, taps at
// once.
class ShopScreen : public ShopFixture {
protected:
    // Takes away the whole current balance before adding, so the result is n whatever was there:
    // with 990 left from one case, setDia(6000) gives 6000 and not 6990.
    void setDia(double n) {
        dm->minDia(dm->getDia(), false);
        dm->addDia(n, false);
    }
    // The daily quest's goal (the store caps the count there).
    int goal(int quest) { return dm->getXmlGameInt("quest_daily", quest + 1, 3); }
    void resetDaily() { dm->resetQuest_Daily_Value(); }
    // A confirmation box carrying `tag` pressed, as the offer cells open it.
    void confirm(int tag) {
        PopupShop::openOfferConfirm("t", {255, 255, 255}, "m", "", tag);
        press(confirmation(), tag);
    }
};

// Tab 8 lies one past the last tab with a list, so choosing it must leave no list visible and no
// label white; tabs 0 to 7 must each leave exactly one of both.
TEST_F(ShopScreen, EachTabShowsOneListAndOneWhiteLabel) {
    PopupShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    for (int tab = 0; tab <= 8; ++tab) {
        shop->setTab(tab);
        int visible = 0, white = 0;
        for (int i = 0; i < PopupShop::kTabCount; ++i) {
            visible += shop->getList(i)->isVisible();
            white += shop->getTabLabel(i)->getTextColor() == eng::Color4B::WHITE;
        }
        EXPECT_EQ(visible, tab < 8 ? 1 : 0) << tab;
        EXPECT_EQ(white, tab < 8 ? 1 : 0) << tab;
        if (tab < 8) {
            EXPECT_TRUE(shop->getList(tab)->isVisible());
        }
    }
    // The lists hold their cells: 24 pass rows (with their panels), 5, 8, 7, 7, 7, 7.
    const int cells[] = {0, 0, 5, 8, 7, 7, 7, 7};
    // Starts at 2, so the two leading zeros in cells only keep the array index equal to the tab
    // number.
    for (int tab = 2; tab < 8; ++tab) {
        int n = 0;
        for (eng::Node* c : shop->getList(tab)->getInnerContainer()->getChildren())
            n += dynamic_cast<C_Shop_Slot_Frame*>(c) != nullptr;
        EXPECT_EQ(n, cells[tab]) << tab;
    }
    EXPECT_EQ(dm->getQuest_Tutorial_Value(24), 1) << "opening the shop is guide quest 24's action";
}

TEST_F(ShopScreen, ConfirmedOffersSpendGrantAndCount) {
    struct Case {
        int tag;
        double dia;  // before the confirmation
        double spent;
        std::vector<std::pair<int, int>> cells;
        int daily17;
    } cases[] = {
        {301, 1000, 10, {{1, 200}}, 1},       {305, 6000, 5000, {{1, 300000}}, 2},
        {306, 10000, 10000, {{1, 700000}}, 1}, {401, 1000, 100, {{3, 100}}, 0},
        {402, 1000, 500, {{3, 600}}, 0},      {403, 1000, 1000, {{3, 1500}}, 0},
        {501, 300, 300, {{16, 10}}, 0},       {504, 300, 300, {{19, 10}}, 0},
        {0, 1000, 0, {}, 0},                  {999, 1000, 0, {}, 0},
        {305, 4999, 0, {}, 0},  // the diamonds went below the price before the confirmation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The diamonds are set afresh for each row, so they are compared as an absolute number;
        // gold, energy and boosters pile up across rows and are compared with the values read just
        // before the confirmation.
        setDia(c.dia);
        const double gold = dm->getGold(), energy = dm->getPowerRoll();
        // Reset before d13 and d17 are read, so counts left by earlier rows cannot already sit at
        // the goal and hide a missing step.
        resetDaily();
        const int d13 = dm->getQuest_Daily_Value(13), d17 = dm->getQuest_Daily_Value(17);
        const int exp = dm->getExpBooster(), mana = dm->getManaStoneBooster();
        eng::LogCapture::instance().clear();
        confirm(c.tag);
        EXPECT_EQ(dm->getDia(), c.dia - c.spent);
        EXPECT_EQ(rewardCells(), c.cells);
        // The cap matters when a step overshoots: tag 305 adds 2 to quest 17, so a goal of 1 would
        // leave that count at 1. Quest 13 gains one in the refused and unknown-tag rows too.
        EXPECT_EQ(dm->getQuest_Daily_Value(13), std::min(d13 + 1, goal(13))) << "every result counts";
        EXPECT_EQ(dm->getQuest_Daily_Value(17), std::min(d17 + c.daily17, goal(17)));
        if (c.tag == 305 && c.spent == 0) {
            EXPECT_TRUE(hasTextBox(scene, "Not enough diamonds."));
        }
        EXPECT_EQ(confirmation(), nullptr) << "the box closed";
        const bool granted = !c.cells.empty();
        // Kind 0 matches none of the checks below, so a row without cells must leave all four
        // amounts unchanged. Tag 402 has kind 3: power rolls rise by 600 and the other three
        // differences stay 0.
        const int kind = granted ? c.cells[0].first : 0;
        EXPECT_EQ(dm->getGold() - gold, kind == 1 ? c.cells[0].second : 0);
        EXPECT_EQ(dm->getPowerRoll() - energy, kind == 3 ? c.cells[0].second : 0);
        EXPECT_EQ(dm->getExpBooster() - exp, kind == 16 ? 10 : 0);
        EXPECT_EQ(dm->getManaStoneBooster() - mana, kind == 19 ? 10 : 0);
        if (kind == 3) {
            EXPECT_TRUE(dm->getIsPowerCharge());
        }
    }
    // A booster bought twice adds 20 uses; the gold event multiplies the gold, not the cell.
    const int exp = dm->getExpBooster();
    setDia(600);
    confirm(501);
    confirm(501);
    EXPECT_EQ(dm->getExpBooster(), exp + 20);
    dm->setEventInfo(5, true);
    // Exactly the price of tag 301. With the event on, 200 gold is paid as 300, one and a half
    // times, while the reward cell still reads 200.
    setDia(10);
    const double gold = dm->getGold();
    eng::LogCapture::instance().clear();
    confirm(301);
    EXPECT_EQ(dm->getGold() - gold, 300);
    EXPECT_EQ(rewardCells(), (std::vector<std::pair<int, int>>{{1, 200}}));
}

TEST_F(ShopScreen, TabBadgesFollowTheChecksEachSecond) {
    C_SETTINGS::init()->set("game_mode", "1");
    const int now = dm->getServerTime();
    dm->setFreeGoldTime(0);
    PopupShop* shop = openShop(PopupShop::TAB_GOLD);
    advance(1.0);
    EXPECT_TRUE(shop->getTabButton(PopupShop::TAB_GOLD)->getIsNotify());
    EXPECT_EQ(shop->getTabButton(PopupShop::TAB_GOLD)->getNotify()->getPosition().x,
              shop->getTabButton(PopupShop::TAB_GOLD)->getContentSize().width - 3);
    dm->setFreeGoldTime(static_cast<unsigned>(now));
    advance(1.0);
    EXPECT_FALSE(shop->getTabButton(PopupShop::TAB_GOLD)->getIsNotify());
    // 6 × 3600 is 21600, so this is one second past six hours after the stored free gold time; the
    // tick that follows lights the badge again.
    dm->setServerTime(now + 21601);
    advance(1.0);
    EXPECT_TRUE(shop->getTabButton(PopupShop::TAB_GOLD)->getIsNotify());
}

TEST_F(ShopScreen, TheBattleReturnFlagIsClearedWithinTwoSeconds) {
    dm->setIsBattle2(true);
    openShop();
    advance(2.1);
    EXPECT_FALSE(dm->getIsBattle2());
}

TEST_F(ShopScreen, GuideMarksByTheQuestReached) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    struct Case {
        int achieved;
        bool mark, button;
        eng::Vec2 at;
        float scale;
    } cases[] = {{24, true, false, {win.width - 20, win.height - 20}, 0.15f},
                 {25, true, true, {win.width / 2 - 95, win.height / 2 + 10}, 0.2f},
                 {26, true, true, {win.width / 2 - 95, win.height / 2 + 10}, 0.2f},
                 {27, false, false, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.achieved);
        // Passes the difference because the setter adds: going from 24 to 25 passes 1, while
        // passing 25 would reach 49.
        dm->setQuest_Tutorial_AchieveNum(c.achieved - dm->getQuest_Tutorial_AchieveNum());  // it adds
        PopupShop* shop = openShop(PopupShop::TAB_GOLD);
        ASSERT_EQ(shop->getGuideMark() != nullptr, c.mark);
        EXPECT_EQ(shop->getGuideButton() != nullptr, c.button);
        if (c.mark) {
            EXPECT_EQ(shop->getGuideMark()->getPosition(), c.at);
            EXPECT_FLOAT_EQ(shop->getGuideMark()->getScale(), c.scale);
        }
        if (c.button) {
            EXPECT_FALSE(shop->getGuideButton()->isSwallowTouches());
            tap(shop->getGuideButton());
            EXPECT_EQ(shop->getGuideMark()->getPosition(), eng::Vec2(win.width - 20, win.height - 20));
        }
        mgr->deleteAll();
    }
}

TEST_F(ShopScreen, ExitAndBackShowTheHubOrOnlyClose) {
    for (const char* button : {"exit", "back"}) {
        // Hidden first, so that seeing it visible afterwards proves the closing brought it back.
        hub->setVisible(false);
        PopupShop* shop = openShop();
        tap(std::string(button) == "exit" ? static_cast<eng::Node*>(shop->getExitButton()) : shop->getBackButton());
        EXPECT_EQ(mgr->getPopupNowCount(), 0) << button;
        EXPECT_TRUE(hub->isVisible()) << button;
    }
    mgr->setLobbyLayer(nullptr);
    PopupShop* shop = openShop();
    tap(shop->getExitButton());
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
}

}  // namespace

namespace {

TEST_F(ShopScreen, MembershipMailCanCarryTheResourcePackages) {
    const double dia = dm->getDia();
    EXPECT_TRUE(dm->canGrantMailReward(2, 102));
    EXPECT_TRUE(dm->grantMailReward(2, 102, 1, true));
    EXPECT_EQ(dm->getDia() - dia, 10000);
    EXPECT_TRUE(dm->getSuperPackagePurchase(1));
    // Both the query and the grant itself must refuse these kinds, so a caller that skips the
    // query still gets false.
    for (int kind : {40, 41, 50, 53, 106, 109, 200}) {
        EXPECT_FALSE(dm->canGrantMailReward(2, kind)) << kind;
        EXPECT_FALSE(dm->grantMailReward(2, kind, 1, true)) << kind;
    }
}

}  // namespace

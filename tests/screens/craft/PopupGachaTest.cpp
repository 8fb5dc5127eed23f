// The older draw and shop popup: its tabs and lists, the first-visit tutorials, the thanks
// button, the result handler's tags, the server-confirmed diamond draws and the hiding close.
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "screens/craft/PopupGacha.h"
#include "screens/shop/C_Enhance_Roll_Slot.h"
#include "screens/shop/C_Vip_Potion_Slot.h"
#include "screens/shop/PopupCountSelector.h"
#include "tests/screens/craft/DrawFixture.h"
#include "tests/support/FrameBounds.h"

using namespace draw_test;

namespace {

class OlderDrawPopup : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        reply("test2.php", "1767225600");
        dm->setServerTime(1767225600);
        dm->setIsServerConnect(true);
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [this] {
            ++tutorials;
            return static_cast<Custom_Pop*>(eng::createWithInit<Custom_Pop>());
        });
    }
    void TearDown() override {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, nullptr);
        DrawFixture::TearDown();
    }
    PopupGacha* openOld() { return open<PopupGacha>(C_POPUP_MGR::POPUP_GACHA); }
    // A box answered with `tag`, handed to the popup as its cells' boxes are.
    void answer(PopupGacha* p, int tag) {
        auto* box = eng::createWithInit<Custom_Pop>();
        box->showPopup(hub);
        box->setTagNum(tag);
        p->popCallback_Ok(box);
    }
    int tutorials = 0;
};

// The package tab's cell of class T.
template <class T>
C_Shop_Offer_Slot* cellOf(PopupGacha* p) {
    for (eng::Node* n : p->getCells(4))
        if (auto* c = dynamic_cast<T*>(n)) return c;
    return nullptr;
}

TEST_F(OlderDrawPopup, FiveTabsWithTheRowsWhoseCellsExist) {
    PopupGacha* p = openOld();
    ASSERT_NE(p, nullptr);
    // Tab 4: ticket, membership, enhance rolls, VIP and experience potions (no boost-pack cell yet).
    const size_t rows[PopupGacha::kTabCount] = {6, 6, 6, 1, 5};
    for (int t = 0; t < PopupGacha::kTabCount; ++t) {
        EXPECT_EQ(p->getCells(t).size(), rows[t]) << t;
        EXPECT_EQ(p->getList(t)->isVisible(), t == 0) << "the screen opens on tab 0";
        EXPECT_EQ(p->getList(t)->getInnerContainerSize().height, t == 4 ? 400 : 300);
    }
    // Rows stack top-down, 2 apart, by the row's own height.
    const float h = 48;
    for (int r = 0; r < 6; ++r) EXPECT_EQ(p->getCells(0)[static_cast<size_t>(r)]->getPositionY(), 300 - ((h + 2) * r + h / 2)) << r;
    EXPECT_EQ(tutorials, 0) << "no tutorial before the first tab touch";
    // The first touch on each tab opens its tutorial type once.
    const int types[PopupGacha::kTabCount] = {17, 18, 20, 19, 21};
    for (int t = 0; t < PopupGacha::kTabCount; ++t) {
        tap(p->getTabButton(t));
        EXPECT_EQ(tutorials, t + 1);
        EXPECT_EQ(dm->getTutorialPopNow(), types[t]);
        mgr->deletePopup(mgr->getPopupList().back());
        dm->setIsTutorialPop(true, types[t]);  // what the tutorial marks when it shows
        tap(p->getTabButton(t));
        EXPECT_EQ(tutorials, t + 1) << "once";
        for (int i = 0; i < PopupGacha::kTabCount; ++i) EXPECT_EQ(p->getList(i)->isVisible(), i == t);
    }
    p->setTab(7);
    EXPECT_EQ(tutorials, PopupGacha::kTabCount);
}

TEST_F(OlderDrawPopup, MembersSeeNoMembershipRowAndLevelTwentyFiveAddsTwoSuperPackagesOnce) {
    struct Case {
        bool member;
        int level;
        size_t before, after;
    } cases[] = {{false, 24, 5, 5}, {false, 25, 5, 7}, {true, 24, 4, 4}, {true, 30, 4, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.member) + " level " + std::to_string(c.level));
        dm->setIsMembership(c.member);
        dm->addLevel(dm->getCharacterType(), c.level - dm->getLevel(dm->getCharacterType()));
        PopupGacha* p = openOld();
        EXPECT_EQ(p->getCells(4).size(), c.before);
        p->setTab(4);
        EXPECT_EQ(p->getCells(4).size(), c.after);
        p->setTab(1);
        p->setTab(4);
        EXPECT_EQ(p->getCells(4).size(), c.after) << "one pair";
        while (mgr->getPopupNowCount()) mgr->deletePopup(mgr->getPopupList().back());
    }
}

TEST_F(OlderDrawPopup, ThanksButtonFromTwoPointsAndBalancesSqueezed) {
    dm->setPurchasePoint(1 - dm->getPurchasePoint(), false);
    dm->addGold(100000000 - dm->getGold(), false);
    PopupGacha* p = openOld();
    EXPECT_FALSE(p->getThanksButton()->isVisible());
    EXPECT_EQ(p->getGoldLabel()->getString(), "100,000,000");
    EXPECT_FLOAT_EQ(p->getGoldLabel()->getScaleX(), 0.85f);
    dm->setPurchasePoint(1, false);
    advance(1.05);
    EXPECT_TRUE(p->getThanksButton()->isVisible());
}

// The window-high frame holds every part of the screen; the list plate takes the room between the
// tabs and the footnotes, each list fills it, and the balances stand between their icon and their
// "+" at a small and at the longest amount.
TEST_F(OlderDrawPopup, TheFrameHoldsItsPartsThePlateItsListsAndEachAmountStandsBesideItsPlus) {
    for (double amount : {1000.0, 100000000.0}) {
        dm->addGold(amount - dm->getGold(), false);
        dm->addDia(amount - dm->getDia(), false);
        PopupGacha* p = openOld();
        ASSERT_NE(p, nullptr);
        const eng::Node* frame = p->getBackground();
        const eng::Rect f = frame->getWorldBoundingBox();
        EXPECT_TRUE(f.getMinY() >= 0 && f.getMaxY() <= 270) << "the frame in the window";
        EXPECT_EQ(testing_support::partsOutsideFrame(frame, {"/gacha_list_"}), std::vector<std::string>{}) << amount;
        EXPECT_EQ(testing_support::labelsUnderButtons(frame, {"/gacha_list_"}), std::vector<std::string>{}) << amount;
        const eng::Rect plate = p->getPanel()->getWorldBoundingBox();
        EXPECT_NEAR(plate.getMaxY(), p->getTabButton(0)->getWorldBoundingBox().getMinY(), 0.5f);
        for (int t = 0; t < PopupGacha::kTabCount; ++t) {
            const eng::Rect l = p->getList(t)->getWorldBoundingBox();
            EXPECT_NEAR(l.getMinY(), plate.getMinY() + 10, 0.5f) << t;
            EXPECT_NEAR(l.getMaxY(), plate.getMaxY() - 10, 0.5f) << t;
            EXPECT_GE(l.size.height, 100) << "two rows of tab " << t << ", not one and a strip";
        }
        for (int i = 0; i < 3; ++i) {
            const eng::Node* note = frame->getChildByName("gacha_note_" + std::to_string(i));
            ASSERT_NE(note, nullptr) << i;
            EXPECT_LE(note->getWorldBoundingBox().getMaxY(), plate.getMinY()) << "footnote " << i << " under the plate";
        }
        mgr->deleteAll();
    }
}

TEST_F(OlderDrawPopup, ConfirmedDiamondDrawsWaitForTheServerAndTakeNoDiamonds) {
    struct Case {
        int tag;
        bool answered;
        int equipment, material;
    } cases[] = {{1000, true, 1, 0}, {1001, true, 0, 1}, {1000, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tag) + (c.answered ? " answered" : " unanswered"));
        setDia(5000);
        PopupGacha* p = openOld();
        const int eq = dm->getDiaGachaCount(), mat = dm->getDiaGachaCountGrocery();
        clearSent();
        if (c.answered) reply("online_gacha_check.php", "log_insert_completed");
        else hold("online_gacha_check.php");
        answer(p, c.tag);
        EXPECT_EQ(p->getPendingDraw(), c.tag);
        if (c.answered) flush();
        advance(5.3);  // past the 51st check
        if (!c.answered) {
            release();
            flush();
            advance(0.2);
        }
        flush();  // the automatic save reaches the network on its worker
        const auto sent = sentTo("online_gacha_check.php");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].find("gacha_type=" + std::to_string(c.tag)), std::string::npos) << sent[0];
        EXPECT_EQ(dm->getDiaGachaCount() - eq, c.equipment);
        EXPECT_EQ(dm->getDiaGachaCountGrocery() - mat, c.material);
        EXPECT_EQ(dm->getDia(), 5000) << "no bundle to grant, no diamonds taken";
        EXPECT_EQ(sentCount("user_data_save"), c.answered ? 1 : 0);
        mgr->deletePopup(p);
        // A late answer left the client's flag set; the next draw's report clears it first.
        if (!c.answered) {
            EXPECT_TRUE(client->getIsGacha());
        }
    }
    // So the next confirmed draw settles once, by its own answer.
    PopupGacha* p = openOld();
    const int eq = dm->getDiaGachaCount();
    hold("online_gacha_check.php");
    answer(p, 1000);
    EXPECT_FALSE(client->getIsGacha());
    advance(0.3);
    EXPECT_EQ(dm->getDiaGachaCount(), eq) << "the stale flag settles nothing";
    release();
    reply("online_gacha_check.php", "log_insert_completed");
}

TEST_F(OlderDrawPopup, ShopTagsGrantPotionsAndSetTheirFlags) {
    setDia(1000);
    PopupGacha* p = openOld();
    const int potions = dm->getVipPotionValue(), count = dm->getVipPotionCount();
    answer(p, 401);
    EXPECT_EQ(dm->getVipPotionValue(), potions + 10);
    EXPECT_EQ(dm->getDia(), 100);
    EXPECT_EQ(dm->getVipPotionCount(), count + 1);
    EXPECT_TRUE(dm->getIsVipPurchase());
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_SHOP_40")), 1);
    answer(p, 400);
    EXPECT_EQ(dm->getVipPotionValue(), potions + 11);
    EXPECT_EQ(dm->getDia(), 0);
    answer(p, 402);
    EXPECT_EQ(dm->getVipPotionCount(), count + 2);
    answer(p, 600);
    EXPECT_TRUE(dm->getIsEnhanceRollPurchase());
    answer(p, 0);
    EXPECT_EQ(dm->getDia(), 0);
    EXPECT_EQ(mgr->getPopupList().back(), p) << "every answered box is closed";
}

// The package tab's shop cells open their purchases bound to the layer they stand on, this
// popup; the purchase must come back to its handler, which closes it and sets the cell's flag.
TEST_F(OlderDrawPopup, PackageCellsPurchasesReachTheHandler) {
    struct Case {
        const char* cell;
        C_Shop_Offer_Slot* (*find)(PopupGacha*);
        bool (C_DATA_MANAGER::*flag)() const;
        int potionCount;  // what the handler adds to the VIP potion count
    } cases[] = {{"enhance rolls", &cellOf<C_Enhance_Roll_Slot>, &C_DATA_MANAGER::getIsEnhanceRollPurchase, 0},
                 {"VIP potions", &cellOf<C_Vip_Potion_Slot>, &C_DATA_MANAGER::getIsVipPurchase, 1}};
    dm->setIsTutorialPop(true, 21);  // tab 4's first-visit tutorial seen
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        setDia(100000);
        PopupGacha* p = openOld();
        p->setTab(4);
        C_Shop_Offer_Slot* offer = c.find(p);
        ASSERT_NE(offer, nullptr);
        const int count = dm->getVipPotionCount();
        // The package list shows a row or two at a time: bring the cell's button into view first.
        eng::ui::ScrollView* list = p->getList(4);
        const float buttonY = offer->getActionButton()->convertToWorldSpaceAR(eng::Vec2::ZERO).y;
        const float viewY = list->convertToWorldSpace(eng::Vec2(0, list->getContentSize().height / 2)).y;
        eng::Node* inner = list->getInnerContainer();
        inner->setPositionY(inner->getPositionY() + viewY - buttonY);
        tap(offer->getActionButton());
        auto* purchase = dynamic_cast<PopupCountSelector*>(mgr->getPopupList().back());
        ASSERT_NE(purchase, nullptr);
        EXPECT_FALSE((dm->*c.flag)()) << "opening the purchase clears the flag";
        tap(purchase->getConfirmButton());
        EXPECT_TRUE((dm->*c.flag)()) << "the handler heard the purchase";
        EXPECT_EQ(dm->getVipPotionCount() - count, c.potionCount);
        EXPECT_FALSE(isOpen(purchase)) << "and closed it";
        EXPECT_EQ(mgr->getPopupList().back(), p);
        mgr->deletePopup(p);
    }
}

TEST_F(OlderDrawPopup, CloseHidesAndKeepsThePopupOnTheStack) {
    PopupGacha* p = openOld();
    dm->setStatChange(false);
    tap(p->getCloseButton());
    EXPECT_TRUE(isOpen(p));
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(dm->getStatChange());
}

}  // namespace

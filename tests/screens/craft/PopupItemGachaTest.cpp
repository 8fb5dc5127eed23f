// The draw shop: which key buttons and badges show at which key counts, the guide marks, the
// draw-rate buttons, the ways out and the "+" buttons, and what each draw button checks, spends
// and hands on to the draw result.
#include <gtest/gtest.h>

#include "core/C_SETTINGS.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/device/Device.h"
#include "state/NAMEINFO.h"
#include "tests/screens/craft/DrawFixture.h"

using namespace draw_test;

namespace {

using G = PopupItemGacha;

class DrawShop : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        // The draws open the result popup; its own tests look at it, here it stays a stand-in
        // that records nothing but its opening.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_ITEM_GACHA_ANI, [this] {
            // The builder captures this fixture, so TearDown has to take it out again before the
            // fixture is destroyed.
            ++drawsOpened;
            return static_cast<Custom_Pop*>(eng::createWithInit<Custom_Pop>());
        });
    }
    void TearDown() override {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_ITEM_GACHA_ANI, nullptr);
        DrawFixture::TearDown();
    }
    // A missing button counts as not shown. Only the button's own flags are read, so a button on a
    // tab that is not in front can still count as shown, which lets tests check all tabs without
    // switching.
    static bool shown(const C_Button* b) { return b && b->isVisible() && b->isTouchEnabled(); }
    int drawsOpened = 0;
};

TEST_F(DrawShop, KeyButtonsFollowTheKeyPrices) {
    struct Case {
        int keys;
        bool x1, x10, runeX1, runeX10;
    } cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false},  {9, true, false, false, false},
        {10, true, true, true, false},   {99, true, true, true, false},   {100, true, true, true, true},
    };
    // The free buttons would cover the silver x1 places; their own test is below.
    for (int t = 0; t < G::kFreeCount; ++t) dm->setIsGachaFree(t, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Only one colour gets keys in each pass. With 10 keys and GOLD the call is setKeys(0,
        // 10), so a button that reads the wrong colour's count shows up.
        for (int box : {G::SILVER, G::GOLD}) {
            setKeys(box == G::SILVER ? c.keys : 0, box == G::GOLD ? c.keys : 0);
            G* shop = openShop();
            ASSERT_NE(shop, nullptr);
            for (int tab = 0; tab < G::kTabCount; ++tab) {
                // Tabs 0 to 3 ask 1 key for a single draw and 10 for ten; the rune tab, 4, asks 10
                // and 100. So 10 keys light x10 on the first four tabs but only x1 on the rune
                // tab, and 99 still falls short of the rune x10.
                const bool want1 = tab < 4 ? c.x1 : c.runeX1, want10 = tab < 4 ? c.x10 : c.runeX10;
                C_Button* k1 = shop->getDrawButton(tab, box, G::KEYS, 1);
                C_Button* k10 = shop->getDrawButton(tab, box, G::KEYS, 10);
                EXPECT_EQ(shown(k1), want1) << "tab " << tab << " box " << box;
                EXPECT_EQ(shown(k10), want10) << "tab " << tab << " box " << box;
                if (want1) {
                    EXPECT_TRUE(k1->getIsNotify());
                }
                // The other colour's key buttons stay hidden; a diamond button shows where no key
                // button covers it, and only then.
                EXPECT_FALSE(shown(shop->getDrawButton(tab, 1 - box, G::KEYS, 1)));
                // 1 - box gives the other colour, which holds only while SILVER and GOLD are 0 and
                // 1.
                EXPECT_TRUE(shown(shop->getDrawButton(tab, 1 - box, G::DIAMONDS, 1)));
                EXPECT_EQ(shown(shop->getDrawButton(tab, box, G::DIAMONDS, 1)), !want1);
                EXPECT_EQ(shown(shop->getDrawButton(tab, box, G::DIAMONDS, 10)), !want10);
            }
            mgr->deletePopup(shop);
        }
    }
}

TEST_F(DrawShop, TabBadgesAskForOneKeyOrTenOnTheRuneTab) {
    struct Case {
        int silver, gold;
        bool firstFour, rune;
    } cases[] = {{0, 0, false, false}, {5, 0, true, false}, {0, 1, true, false}, {0, 10, true, true}, {10, 0, true, true}};
    // Either colour alone is enough for a badge: 10/0 and 0/10 both light the rune tab, while 5/0
    // lights only the first four. The free draws are still open here, so the 0/0 case also shows
    // that they light no badge.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.silver) + "/" + std::to_string(c.gold));
        setKeys(c.silver, c.gold);
        G* shop = openShop();
        advance(0.15);
        for (int tab = 0; tab < G::kTabCount; ++tab)
            EXPECT_EQ(shop->getTabButton(tab)->getIsNotify(), tab < 4 ? c.firstFour : c.rune) << tab;
        EXPECT_EQ(shop->getKeySilverLabel()->getString(), std::to_string(c.silver));
        mgr->deletePopup(shop);
    }
}

TEST_F(DrawShop, TabsShowOneLayerAndFreeButtonsLastUntilTaken) {
    // The flag means the free draw has been taken, so tab 2 is the one tab whose free button must
    // be missing below.
    dm->setIsGachaFree(2, true);
    G* shop = openShop();
    EXPECT_EQ(shop->getTabCount(), 5);
    for (int tab = 0; tab < G::kTabCount; ++tab) {
        tap(shop->getTabButton(tab));
        for (int i = 0; i < G::kTabCount; ++i) {
            // Comparing with i == tab checks both directions: the chosen layer is visible and its
            // label white, and the other four are neither.
            EXPECT_EQ(shop->getTabLayer(i)->isVisible(), i == tab);
            EXPECT_EQ(shop->getTabLabel(i)->getTextColor() == eng::Color4B::WHITE, i == tab);
        }
    }
    for (int t = 0; t < G::kFreeCount; ++t) EXPECT_EQ(shown(shop->getFreeButton(t)), t != 2) << t;
    EXPECT_EQ(dm->getQuest_Tutorial_Value(13), 1) << "opening the draw shop is guide quest 13's action";
    EXPECT_FALSE(lobby->isVisible()) << "the factory hides the hub layer";
}

TEST_F(DrawShop, EachBoxsChestStandsWholeOverItsDrawButtons) {
    G* shop = openShop();
    // Turns a rectangle in a node's own space into a world one. A mirrored node swaps its corners,
    // so the smaller coordinate and the absolute size are taken; otherwise the width or height
    // could come out negative.
    const auto world = [](const eng::Node* n, const eng::Rect& r) {
        const eng::Vec2 a = n->convertToWorldSpace({r.getMinX(), r.getMinY()});
        const eng::Vec2 b = n->convertToWorldSpace({r.getMaxX(), r.getMaxY()});
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    for (int tab = 0; tab < G::kTabCount; ++tab) {
        tap(shop->getTabButton(tab));
        for (int box : {G::SILVER, G::GOLD}) {
            float buttonsTop = 0;
            // The highest top edge of the box's four draw buttons counts, hidden ones included, so
            // the chest must clear them whichever are showing.
            for (int currency : {G::DIAMONDS, G::KEYS})
                for (int amount : {1, 10})
                    if (C_Button* b = shop->getDrawButton(tab, box, currency, amount))
                        buttonsTop = std::max(buttonsTop, b->getWorldBoundingBox().getMaxY());
            // The chest has no getter, so it is looked up as a skeleton among the children of the
            // panel that holds the x10 diamond button. With several skeletons there, the last one
            // would be taken.
            const eng::Node* panel = shop->getDrawButton(tab, box, G::DIAMONDS, 10)->getParent();
            const eng::SkeletonNode* chest = nullptr;
            for (eng::Node* child : panel->getChildren())
                if (auto* sk = dynamic_cast<eng::SkeletonNode*>(child)) chest = sk;
            ASSERT_NE(chest, nullptr);
            // Over the whole loop of its animation.
            for (int i = 0; i < 8; ++i) {
                // Eight samples 0.15 s apart cover the poses from 0 to 1.05 s. The bounds are
                // taken anew each time because the animation moves them.
                const eng::Rect pose = chest->getPoseBounds();
                if (pose.size.height > 0) {
                    EXPECT_GE(world(chest, pose).getMinY(), buttonsTop) << "tab " << tab << " box " << box << " at " << i;
                }
                advance(0.15);
            }
        }
    }
}

TEST_F(DrawShop, GuideQuestsChooseTheTabAndTheMark) {
    struct Case {
        int quest;
        int tab;
        const char* markOn;  // name of the node the mark sits on
    } cases[] = {{15, 1, "gacha_box_silver"}, {21, 3, "gacha_box_silver"}, {14, 0, "gacha_box_silver"},
                 {13, 0, "pop_item_gacha"},  {12, 0, nullptr}};
    // Quests 14, 15 and 21 open tabs 0, 1 and 3 with the mark on the silver box, 13 marks the
    // popup itself, and 12 stands for a quest the shop has no mark for.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        setGuideQuest(c.quest);
        G* shop = openShop();
        for (int i = 0; i < G::kTabCount; ++i) EXPECT_EQ(shop->getTabLayer(i)->isVisible(), i == c.tab) << i;
        eng::SkeletonNode* mark = shop->getTutorialMark();
        if (!c.markOn) {
            EXPECT_EQ(mark, nullptr);
        } else {
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->getParent()->getName(), c.markOn);
            // The silver box has the same name on all three tabs, so the name alone can't tell
            // which tab's box holds the mark. Sharing a parent with that tab's free button does.
            if (c.quest != 13)
                EXPECT_EQ(mark->getParent(), shop->getFreeButton(c.tab)->getParent()) << "on the free button's box";
            else
                EXPECT_EQ(mark->getPosition(), eng::Vec2(460, 250)) << "next to the exit";
        }
        mgr->deletePopup(shop);
    }
    // A taken reward places nothing.
    setGuideQuest(15);
    // Quest 15 opened tab 1 with a mark in the table above; with its reward taken the shop falls
    // back to tab 0 and makes no mark.
    dm->setIsReward_Quest_Tutorial(15, true);
    G* shop = openShop();
    EXPECT_TRUE(shop->getTabLayer(0)->isVisible());
    EXPECT_EQ(shop->getTutorialMark(), nullptr);
}

TEST_F(DrawShop, DrawRateButtonsOnlyInKoreanOpenTheConfiguredPage) {
    G* shop = openShop();
    EXPECT_EQ(shop->getRateButton(0), nullptr);
    mgr->deletePopup(shop);
    // The shop is closed before the language changes and opened again afterwards, since the rate
    // buttons are expected to depend on the language at opening.
    dm->setLangType(NAMEINFO::E_LANGUAGE_KOREAN);
    C_SETTINGS::init()->set("draw_rate_page_url", "https://rates.test/draws");
    // Emptied so that the single record expected below can only come from the tap on the rate
    // button.
    eng::Device::clearRecords();
    shop = openShop();
    ASSERT_NE(shop->getRateButton(1), nullptr);
    tap(shop->getRateButton(1));
    ASSERT_EQ(eng::Device::openedUrls().size(), 1u);
    EXPECT_EQ(eng::Device::openedUrls()[0].url, "https://rates.test/draws");
}

TEST_F(DrawShop, ExitAndBackShowTheHubLayerOrOnlyClose) {
    for (bool withLobby : {true, false})
        for (bool exit : {true, false}) {
            SCOPED_TRACE(std::string(withLobby ? "hub " : "no hub ") + (exit ? "exit" : "back"));
            mgr->setLobbyLayer(withLobby ? lobby : nullptr);
            G* shop = openShop();
            // Hidden by hand because without a hub layer set the factory has nothing to hide. The
            // layer being visible afterwards can then only be the work of the exit, and in the
            // other case it must stay hidden.
            lobby->setVisible(false);
            tap(exit ? shop->getExitButton() : shop->getBackButton());
            EXPECT_FALSE(isOpen(shop));
            EXPECT_EQ(lobby->isVisible(), withLobby);
        }
}

TEST_F(DrawShop, PlusButtonsAskTheDiamondTabAndTenKeysFollowAtOnce) {
    // 95 silver keys plus 10 would make 105, which runs into the cap of 99, while gold goes
    // plainly from 0 to 10.
    setKeys(95, 0);
    G* shop = openShop();
    EXPECT_EQ(shopTabsAskedBy({shop->getDiaPlus()}), std::vector<int>{C_CURRENCY_BAR::kDiaShopTab});

    EXPECT_FALSE(shown(shop->getDrawButton(0, G::GOLD, G::KEYS, 1)));
    tap(shop->getKeyPlus());
    EXPECT_EQ(dm->getKeySilver(), 99) << "counts cap at 99";
    EXPECT_EQ(dm->getKeyGold(), 10);
    EXPECT_EQ(onDisk()["key_gold_value"].asInt(), 10) << "the second call writes the file";
    EXPECT_TRUE(shown(shop->getDrawButton(0, G::GOLD, G::KEYS, 10))) << "the key buttons follow at once";
    // The 10 gold keys are also exactly the rune tab's price for one draw, so a button on a tab
    // that is not in front has to follow too.
    EXPECT_TRUE(shown(shop->getDrawButton(4, G::GOLD, G::KEYS, 1)));
}

TEST_F(DrawShop, PaidDrawsCheckRoomThenPriceThenSpendAndRequest) {
    struct Case {
        const char* what;
        int tab, box, currency, amount;
        // Ten draws for diamonds cost as much as nine single ones: silver x1 is 30, so the x10
        // card draw takes 270 of 300 and leaves 30; gold x1 is 50 and x10 is 450.
        double balance;   // diamonds, or keys of the box's colour
        // A draw needs one place more than it fills: 2 for x1 and 11 for x10. Tabs 0 to 2 look at
        // equipment room, the rune tab at rune room, and paid card draws at neither.
        int itemRoom, runeRoom;
        const char* toast;  // null: the draw goes through
        double after;
    } cases[] = {
        {"30 diamonds, silver x1 weapon", 0, G::SILVER, G::DIAMONDS, 1, 30, 2, 50, nullptr, 0},
        {"29 diamonds", 0, G::SILVER, G::DIAMONDS, 1, 29, 2, 50, "NOT_ENOUGH_DIA", 29},
        {"one free place, no diamonds", 0, G::SILVER, G::DIAMONDS, 1, 0, 1, 50, "TEXT_NOT_ENOUGH_INVENTORY", 0},
        {"ten with 10 free", 1, G::GOLD, G::DIAMONDS, 10, 450, 10, 50, "TEXT_NOT_ENOUGH_INVENTORY", 450},
        {"ten with 11 free", 1, G::GOLD, G::DIAMONDS, 10, 450, 11, 50, nullptr, 0},
        {"paid card, no room", 3, G::SILVER, G::DIAMONDS, 10, 300, 0, 0, nullptr, 30},
        {"rune, equipment full", 4, G::SILVER, G::DIAMONDS, 1, 300, 0, 2, nullptr, 0},
        {"rune, one rune place", 4, G::GOLD, G::DIAMONDS, 1, 500, 50, 1, "TEXT_NOT_ENOUGH_INVENTORY", 500},
        {"equipment, runes full", 2, G::GOLD, G::DIAMONDS, 1, 50, 2, 0, nullptr, 0},
        {"gold x10 keys, 10 keys", 0, G::GOLD, G::KEYS, 10, 10, 11, 50, nullptr, 0},
        {"rune x1 keys, 9 keys", 4, G::SILVER, G::KEYS, 1, 9, 50, 50, "TEXT_NOT_ENOUGH_KEY", 9},
        {"rune x1 keys, 10 keys", 4, G::SILVER, G::KEYS, 1, 10, 50, 50, nullptr, 0},
        {"accessory x1 keys, 0 keys", 2, G::SILVER, G::KEYS, 1, 0, 50, 50, "TEXT_NOT_ENOUGH_KEY", 0},
        {"room before price", 0, G::GOLD, G::KEYS, 10, 0, 5, 50, "TEXT_NOT_ENOUGH_INVENTORY", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setItemRoom(c.itemRoom);
        setRuneRoom(c.runeRoom);
        const bool keys = c.currency == G::KEYS;
        // The currency not under test is set to 0, as is the other key colour, so a draw that
        // charges the wrong one can't pass.
        setDia(keys ? 0 : c.balance);
        setKeys(keys && c.box == G::SILVER ? static_cast<int>(c.balance) : 0,
                keys && c.box == G::GOLD ? static_cast<int>(c.balance) : 0);
        dm->resetQuest_Daily_Value();
        // Requests are written as tab + 1, so never as 0. Finding 0 after a refused draw therefore
        // proves that nothing was written.
        dm->setGachaType(0);
        // Drops the toasts of earlier cases, which would otherwise be counted or read as this
        // case's.
        C_SIMPLEPOP_MGR::release();
        G* shop = openShop();
        // The shop is already open when the flags change, so its free buttons must be refreshed by
        // hand. Left showing, they would cover the silver x1 buttons and take the tap as a free
        // draw.
        for (int t = 0; t < G::kFreeCount; ++t) dm->setIsGachaFree(t, true);
        shop->setFreeGachaBtnUpdate();
        shop->setTab(c.tab);
        drawsOpened = 0;
        C_Button* b = shop->getDrawButton(c.tab, c.box, c.currency, c.amount);
        // Mind the argument order: onPaidDraw and priceOf take the amount before the currency,
        // getDrawButton the currency before the amount.
        if (keys && !shown(b)) shop->onPaidDraw(c.tab, c.box, c.amount, c.currency);  // the hidden button's action
        else tap(b);
        const double now = keys ? (c.box == G::SILVER ? dm->getKeySilver() : dm->getKeyGold()) : dm->getDia();
        EXPECT_EQ(now, c.after);
        if (c.toast) {
            EXPECT_EQ(lastToast(), text(c.toast));
            EXPECT_EQ(drawsOpened, 0);
            EXPECT_EQ(dm->getGachaType(), 0) << "no request written";
        } else {
            EXPECT_EQ(toasts().size(), 0u);
            EXPECT_EQ(drawsOpened, 1);
            EXPECT_EQ(dm->getGachaType(), c.tab + 1);
            EXPECT_EQ(dm->getGachaGradeType(), c.box + 1);
            EXPECT_EQ(dm->getGachaValueType(), c.amount);
            EXPECT_EQ(mgr->getPopupList().back()->getParent(), dm->getMainSceneLayer());
            if (keys) {
                // Spending must refresh the key buttons. Ten gold keys spent on x10 leave 0, below
                // the price of 10, so that button has to be hidden now.
                EXPECT_EQ(shown(b), now >= G::priceOf(c.tab, c.box, c.amount, c.currency)) << "setUpdate ran";
            }
        }
        mgr->deletePopup(mgr->getPopupList().back());
        if (isOpen(shop)) mgr->deletePopup(shop);
    }
}

TEST_F(DrawShop, OnlyCardDiamondDrawsCountDailyQuestTwelve) {
    struct Case {
        // The count is per purchase and not per card, so x10 adds 1 just as x1 does.
        int tab, currency, amount, counted;
    } cases[] = {{3, G::DIAMONDS, 1, 1}, {3, G::DIAMONDS, 10, 1}, {3, G::KEYS, 1, 0}, {0, G::DIAMONDS, 1, 0}, {4, G::DIAMONDS, 1, 0}};
    setItemRoom(100);
    setRuneRoom(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.currency) + " " + std::to_string(c.amount));
        setDia(10000);
        setKeys(50, 50);
        dm->resetQuest_Daily_Value();
        G* shop = openShop();
        shop->onPaidDraw(c.tab, G::SILVER, c.amount, c.currency);
        EXPECT_EQ(dm->getQuest_Daily_Value(12), c.counted);
        while (mgr->getPopupNowCount()) mgr->deletePopup(mgr->getPopupList().back());
    }
    // The free card draw does not count it either.
    dm->resetQuest_Daily_Value();
    G* shop = openShop();
    shop->onFreeDraw(3);
    EXPECT_EQ(dm->getQuest_Daily_Value(12), 0);
}

TEST_F(DrawShop, FreeDrawsAreTakenOnceWithTheirGuideQuest) {
    // Indexed by tab. The accessory tab, 2, has no guide quest; its 0 matches none of the three
    // quests checked below, so all of them must stay at 0.
    const int quests[G::kFreeCount] = {14, 15, 0, 21};
    setDia(0);
    for (int t = 0; t < G::kFreeCount; ++t) {
        SCOPED_TRACE(t);
        dm->resetQuest_Tutorial();
        // Two free places are the least a free draw accepts.
        setItemRoom(2);
        G* shop = openShop();
        drawsOpened = 0;
        tap(shop->getTabButton(t));
        tap(shop->getFreeButton(t));
        ASSERT_EQ(drawsOpened, 1);
        // Despite its name the flag is true once the free draw is used up.
        EXPECT_TRUE(dm->getIsGachaFree(t));
        // The flag is in the file at once.
        EXPECT_TRUE(onDisk()["is_get_free_gacha_0" + std::to_string(t)].asBool());
        for (int q : {14, 15, 21}) EXPECT_EQ(dm->getQuest_Tutorial_Value(q), q == quests[t] ? 1 : 0) << q;
        EXPECT_FALSE(shown(shop->getFreeButton(t)));
        EXPECT_EQ(dm->getGachaType(), t + 1);
        // A free draw is requested as a single silver one: grade 1 is box SILVER plus 1.
        EXPECT_EQ(dm->getGachaGradeType(), 1);
        EXPECT_EQ(dm->getGachaValueType(), 1);
        EXPECT_EQ(dm->getDia(), 0) << "nothing is spent";
        // A second touch does nothing.
        shop->onFreeDraw(t);
        EXPECT_EQ(drawsOpened, 1);
        while (mgr->getPopupNowCount()) mgr->deletePopup(mgr->getPopupList().back());
    }
}

TEST_F(DrawShop, TheSilverX1PlaceShowsOnlyTheFreeButtonWhileItsDrawIsOpen) {
    for (int tab = 0; tab < G::kFreeCount; ++tab) {
        SCOPED_TRACE(tab);
        for (int t = 0; t < G::kFreeCount; ++t) dm->setIsGachaFree(t, false);
        setItemRoom(50);
        // Both purses can pay, so either paid button would show here if the free one did not take
        // precedence.
        setDia(1000);
        setKeys(5, 0);
        G* shop = openShop();
        tap(shop->getTabButton(tab));
        C_Button* freeBtn = shop->getFreeButton(tab);
        C_Button* key = shop->getDrawButton(tab, G::SILVER, G::KEYS, 1);
        C_Button* dia = shop->getDrawButton(tab, G::SILVER, G::DIAMONDS, 1);
        ASSERT_TRUE(shown(freeBtn));
        EXPECT_FALSE(key->isVisible()) << "no key button beneath the free one";
        EXPECT_FALSE(dia->isVisible()) << "no diamond button edges round the free one";
        // A tap on the place takes the free draw and spends nothing.
        const eng::Vec2 spot = eng::InputInjector::centreOf(freeBtn);
        drawsOpened = 0;
        eng::InputInjector::tap(spot);
        EXPECT_EQ(drawsOpened, 1);
        EXPECT_TRUE(dm->getIsGachaFree(tab));
        EXPECT_EQ(dm->getDia(), 1000);
        EXPECT_EQ(dm->getKeySilver(), 5);
        mgr->deletePopup(mgr->getPopupList().back());  // the draw result stand-in takes every touch
        // Taken, the place shows the key button the keys pay for; without keys the diamond one.
        EXPECT_FALSE(shown(freeBtn));
        EXPECT_TRUE(shown(key));
        EXPECT_FALSE(dia->isVisible());
        setKeys(0, 0);
        // setKeys changes only the stored counts; the open shop shows them after setUpdate.
        shop->setUpdate();
        EXPECT_FALSE(key->isVisible());
        ASSERT_TRUE(shown(dia));
        eng::InputInjector::tap(spot);
        EXPECT_EQ(drawsOpened, 2);
        EXPECT_EQ(dm->getDia(), 970) << "the paid draw at the same place";
        while (mgr->getPopupNowCount()) mgr->deletePopup(mgr->getPopupList().back());
    }
}

TEST_F(DrawShop, FreeDrawsAskEquipmentRoomFirstAndHideTheMark) {
    setGuideQuest(21);
    // One place is too few even for a single draw. Unlike the paid card draw, which goes through
    // with no room at all, the free one is refused.
    setItemRoom(1);
    G* shop = openShop();
    ASSERT_NE(shop->getTutorialMark(), nullptr);
    tap(shop->getFreeButton(3));
    EXPECT_EQ(lastToast(), text("TEXT_NOT_ENOUGH_INVENTORY")) << "the free card draw tests equipment room";
    // A refused draw must not use up the flag, or the player would lose the free draw for want of
    // room.
    EXPECT_FALSE(dm->getIsGachaFree(3));
    EXPECT_TRUE(shop->getTutorialMark()->isVisible());
    // A taken draw with too little room still shows the room text, the room test coming first.
    dm->setIsGachaFree(0, true);
    C_SIMPLEPOP_MGR::release();
    shop->onFreeDraw(0);
    EXPECT_EQ(lastToast(), text("TEXT_NOT_ENOUGH_INVENTORY"));
    // With room for the draw, the taken flag is the only thing left to stop it.
    setItemRoom(2);
    shop->onFreeDraw(0);
    EXPECT_EQ(drawsOpened, 0);
    EXPECT_TRUE(shop->getTutorialMark()->isVisible()) << "a taken draw does nothing, the mark stays";
    // Quest 21 points at tab 3, but the draw is made on tab 2, so hiding the mark does not depend
    // on the tab it stands on.
    shop->onFreeDraw(2);
    EXPECT_EQ(drawsOpened, 1);
    EXPECT_FALSE(shop->getTutorialMark()->isVisible()) << "any free draw hides the mark";
}

}  // namespace

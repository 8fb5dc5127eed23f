// The older draw popup's offer cells: level ranges, the diamond draws' price, room and
// confirmation, the room tests of the other offers, the group help text, and the timed free draw
// cell with its ad, ticket, offline and push cases.
#include <gtest/gtest.h>

#include "core/C_SETTINGS.h"
#include "engine/visuals/Label.h"
#include "platform/ActivityBridge.h"
#include "platform/AdMob.h"
#include "screens/craft/C_Dia_Gacha_Slot.h"
#include "screens/craft/C_Dia_Grocery_Gacha_Slot.h"
#include "screens/craft/C_Free_Gacha_Slot.h"
#include "screens/craft/C_Gacha_Slot.h"
#include "screens/craft/C_Grocery_Gacha_Slot.h"
#include "screens/craft/C_Group_Gacha_Slot.h"
#include "screens/craft/C_Random_Gacha_Slot.h"
#include "screens/craft/C_Stone_Gacha_Slot.h"
#include "tests/screens/PlacedCell.h"
#include "tests/screens/craft/DrawFixture.h"

using namespace draw_test;

namespace {

class DrawOfferCells : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        owner = eng::Layer::create();
        owner->setContentSize({480, 270});
        hub->addChild(owner);
        // Every connection check the cells make answers with the same server time.
        reply("test2.php", "1767225600");
        // Answers to what the set-up sent reach their handlers now, not over the clock set here
        // (an unanswered check puts the server time at 0, and no free cell would be ready).
        flush();
        dm->setServerTime(1767225600);
        dm->setIsServerConnect(true);
        platform::ActivityBridge::instance().reset();
    }
    template <class T>
    T* make(int n) {
        return screens_test::placeCell<T>(owner, n);
    }
    void setLevel(int level) { dm->addLevel(dm->getCharacterType(), level - dm->getLevel(dm->getCharacterType())); }
    // The newest message box on the stack (the confirmation), or null.
    Custom_Pop* topBox() const {
        return mgr->getPopupNowCount() ? mgr->getPopupList().back() : nullptr;
    }
    int boxes(const std::string& s) { return boxesShowing(owner, s) + boxesShowing(hub, s); }
    eng::Layer* owner = nullptr;
};


TEST_F(DrawOfferCells, LevelRangesFollowTheHeroLevel) {
    struct Case {
        int level;
        std::pair<int, int> dia, grocery, random;
        int groupLow;
    } cases[] = {
        {1, {1, 1}, {1, 1}, {-1, 1}, 25},   {3, {1, 1}, {1, 1}, {-1, 1}, 25},    {4, {1, 2}, {1, 2}, {0, 2}, 25},
        {99, {23, 25}, {23, 25}, {23, 25}, 25}, {180, {43, 45}, {42, 42}, {42, 46}, 45}, {100, {24, 26}, {24, 26}, {24, 26}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(C_Dia_Gacha_Slot::levelRange(c.level), c.dia);
        EXPECT_EQ(C_Dia_Grocery_Gacha_Slot::levelRange(c.level), c.grocery);
        EXPECT_EQ(C_Random_Gacha_Slot::levelRange(c.level), c.random);
        EXPECT_EQ(C_Group_Gacha_Slot::lowLevel(c.level), c.groupLow);
    }
    for (int level = 1; level <= 99; ++level) EXPECT_EQ(C_Group_Gacha_Slot::lowLevel(level), 25) << level;
    // The info line follows a level change at the next refresh.
    setLevel(1);
    auto* cell = make<C_Dia_Gacha_Slot>(0);
    const std::string at1 = cell->getValueLabel()->getString();
    setLevel(99);
    cell->setExplain();
    EXPECT_NE(cell->getValueLabel()->getString(), at1);
    EXPECT_NE(cell->getValueLabel()->getString().find("23"), std::string::npos);
}

TEST_F(DrawOfferCells, DiamondDrawsAskPriceThenRoomThenConfirm) {
    struct Case {
        bool grocery;
        double dia;
        int room;
        const char* box;  // null: the confirmation opens
    } cases[] = {
        {false, 999.9, 50, "TEXT_MAIN_43"}, {false, 1000, 10, nullptr}, {false, 1000, 9, "TEXT_POP_GACHA_45"},
        {false, 0, 0, "TEXT_MAIN_43"},       {true, 999.9, 50, "TEXT_MAIN_43"}, {true, 1000, 3, nullptr},
        {true, 5000, 2, "TEXT_POP_GACHA_115"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grocery ? "material " : "equipment ") + std::to_string(c.dia) + " room " + std::to_string(c.room));
        setDia(c.dia);
        if (c.grocery) setRuneRoom(c.room);
        else setItemRoom(c.room);
        const int popups = mgr->getPopupNowCount();
        C_Draw_Offer_Slot* cell = c.grocery ? static_cast<C_Draw_Offer_Slot*>(make<C_Dia_Grocery_Gacha_Slot>(0))
                                            : static_cast<C_Draw_Offer_Slot*>(make<C_Dia_Gacha_Slot>(0));
        tap(cell->getActionButton());
        if (c.box) {
            EXPECT_EQ(boxes(text(c.box)), 1);
            EXPECT_EQ(mgr->getPopupNowCount(), popups);
        } else {
            ASSERT_EQ(mgr->getPopupNowCount(), popups + 1) << "the confirmation";
            Custom_Pop* box = topBox();
            // The buy button carries the draw's tag; without an owner screen it only closes the box.
            box->setTagNum(c.grocery ? 1001 : 1000);
            box->onCallBackFunc();
            EXPECT_EQ(mgr->getPopupNowCount(), popups);
        }
        EXPECT_EQ(dm->getDia(), c.dia) << "a cell never spends";
        owner->removeAllChildren();
    }
}

TEST_F(DrawOfferCells, OtherOffersOnlyTestTheirRoom) {
    struct Case {
        const char* cls;
        int n, need;
        bool runes;
        const char* toast;
    } cases[] = {
        {"group", 0, 10, false, "TEXT_POP_GACHA_45"}, {"group", 1, 20, false, "TEXT_POP_GACHA_45"},
        {"stone", 0, 1, true, "TEXT_POP_GACHA_115"},  {"stone", 1, 5, true, "TEXT_POP_GACHA_116"},
        {"gacha", 0, 5, false, "TEXT_POP_GACHA_45"},  {"gacha", 3, 10, false, "TEXT_POP_GACHA_45"},
        {"random", 2, 15, false, "TEXT_POP_GACHA_45"}, {"grocery", 0, 2, true, "TEXT_POP_GACHA_115"},
        {"grocery", 1, 5, true, "TEXT_POP_GACHA_117"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.n));
        for (int room : {c.need, c.need - 1}) {
            if (c.runes) setRuneRoom(room);
            else setItemRoom(room);
            C_Draw_Offer_Slot* cell = nullptr;
            const std::string k = c.cls;
            if (k == "group") cell = make<C_Group_Gacha_Slot>(c.n);
            else if (k == "stone") cell = make<C_Stone_Gacha_Slot>(c.n);
            else if (k == "gacha") cell = make<C_Gacha_Slot>(c.n);
            else if (k == "random") cell = make<C_Random_Gacha_Slot>(c.n);
            else cell = make<C_Grocery_Gacha_Slot>(c.n);
            tap(cell->getActionButton());
            EXPECT_EQ(boxes(text(c.toast)), room < c.need ? 1 : 0) << "room " << room;
            EXPECT_EQ(mgr->getPopupNowCount(), 0);
            owner->removeAllChildren();
        }
    }
}

TEST_F(DrawOfferCells, GroupHelpTextByLevelAndStoneEventTexts) {
    for (auto [level, n, key] : {std::tuple{49, 0, 135}, {50, 0, 137}, {49, 1, 136}, {50, 1, 138}}) {
        setLevel(level);
        auto* cell = make<C_Group_Gacha_Slot>(n);
        EXPECT_EQ(cell->getHelpKey(), key) << level;
        tap(cell->getHelpButton());
        EXPECT_EQ(boxes(C_Draw_Offer_Slot::key(key)), 1);
        owner->removeAllChildren();
    }
    auto* stone = make<C_Stone_Gacha_Slot>(1);
    EXPECT_EQ(stone->getIconLabel()->getString(), text("TEXT_MAIN_315"));
    dm->setEventInfo(3, true);
    stone->setExplain();
    EXPECT_EQ(stone->getIconLabel()->getString(), text("TEXT_MAIN_336"));
    EXPECT_EQ(stone->getDescLabel()->getString(), C_Draw_Offer_Slot::key(162));
}

class FreeDrawCell : public DrawOfferCells {
protected:
    void SetUp() override {
        DrawOfferCells::SetUp();
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_FREE_GACHA_ANI, [this] {
            ++freeDraws;
            return static_cast<Custom_Pop*>(eng::createWithInit<Custom_Pop>());
        });
        dm->setBgLayer(hub);
        setItemRoom(40);
    }
    void TearDown() override {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_FREE_GACHA_ANI, nullptr);
        DrawOfferCells::TearDown();
    }
    // A cell whose last use is long past: ready at its first tick.
    C_Free_Gacha_Slot* ready(int n) {
        flush();  // a late answer to an earlier request would change the clock the cell reads
        dm->setFreeGachaTime(n, 0);
        auto* c = make<C_Free_Gacha_Slot>(n);
        advance(1.05);
        // The wait sends a connection check (and may send a save): their answers are in before
        // the test sets the connection or the room, or a late one would undo what it set.
        flush();
        return c;
    }
    // The free draw stand-ins opened so far, closed.
    void closeDraws() {
        while (mgr->getPopupNowCount()) mgr->deletePopup(mgr->getPopupList().back());
    }
    int freeDraws = 0;
};


TEST_F(FreeDrawCell, IntervalsByModeAndTheOfflineWait) {
    const int live[6] = {3600, 21600, 43200, 86400, 172800, 259200};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(C_Free_Gacha_Slot::intervalOf(1, n), live[n]);
        EXPECT_EQ(C_Free_Gacha_Slot::intervalOf(2, n), 1);
        EXPECT_EQ(C_Free_Gacha_Slot::itemsOf(n), std::vector<int>({1, 3, 5, 10, 15, 20})[static_cast<size_t>(n)]);
    }
    EXPECT_EQ(C_Free_Gacha_Slot::intervalOf(3, 6), 1);
    // Offline in game mode 1: cell 0 shows the whole hour and counts it down.
    C_SETTINGS::init()->set("game_mode", "1");
    reply("test2.php", "0");  // the check finds no server
    dm->setIsServerConnect(false);
    auto* c = make<C_Free_Gacha_Slot>(0);
    EXPECT_EQ(c->getRemaining(), 3600);
    EXPECT_EQ(c->getTimeLabel()->getString(), "01:00:00");
    EXPECT_FALSE(c->getActionButton()->isTouchEnabled());
    advance(1.05);
    EXPECT_EQ(c->getTimeLabel()->getString(), "00:59:59");
}

TEST_F(FreeDrawCell, AUsedCellLightsAgainASecondLaterInModeTwo) {
    auto* c = ready(3);
    ASSERT_TRUE(c->getActionButton()->isTouchEnabled());
    EXPECT_EQ(c->getTimeLabel()->getString(), C_Draw_Offer_Slot::key(1));
    const int story = dm->getQuest_Story_Value(11);
    tap(c->getActionButton());
    EXPECT_EQ(freeDraws, 1);
    EXPECT_EQ(dm->getGachaType(), 4) << "cell 3 draws type 4";
    EXPECT_EQ(dm->getQuest_Story_Value(11), story + 1);
    EXPECT_FALSE(c->getActionButton()->isTouchEnabled());
    EXPECT_EQ(dm->getFreeGachaTime(3), 1767225600);
    // The one-second wait is over at the first tick; the tick after it lights the button.
    advance(1.05);
    EXPECT_EQ(c->getRemaining(), 0);
    EXPECT_FALSE(c->getActionButton()->isTouchEnabled());
    advance(1.0);
    EXPECT_TRUE(c->getActionButton()->isTouchEnabled());
}

TEST_F(FreeDrawCell, UniqueDrawsTakeTheTicketOrAnAd) {
    platform::AdMob& admob = platform::AdMob::instance();
    // With a gold ticket of a day or more: the draw at once.
    dm->setGoldticketPossibleTime(1767225600 + 2 * 86400);
    auto* c = ready(0);
    tap(c->getActionButton());
    EXPECT_EQ(freeDraws, 1);
    EXPECT_FALSE(admob.isShowing());
    closeDraws();
    // Without: an available ad is shown with reward type 6 and the countdown restarts.
    dm->setGoldticketPossibleTime(0);
    admob.cache("rewarded");
    c = ready(0);
    tap(c->getActionButton());
    EXPECT_EQ(freeDraws, 1) << "the ad's reward pays, not a draw";
    EXPECT_EQ(dm->getAdmobRewardType(), 6);
    EXPECT_TRUE(admob.isShowing());
    EXPECT_FALSE(c->getActionButton()->isTouchEnabled()) << "restarted whether or not the reward comes";
    owner->removeAllChildren();
    // No ad: the message, and the cell stays ready.
    admob.reset();
    c = ready(1);
    tap(c->getActionButton());
    EXPECT_EQ(boxes(text("TEXT_MAIN_199")), 1);
    EXPECT_TRUE(c->getActionButton()->isTouchEnabled());
}

TEST_F(FreeDrawCell, OfflineAndShortRoomRefuseAndPushesFollowUse) {
    auto* c = ready(2);
    dm->setIsServerConnect(false);
    tap(c->getActionButton());
    EXPECT_EQ(boxes(text("TEXT_MAIN_130")), 1);
    dm->setIsServerConnect(true);
    setItemRoom(4);
    tap(c->getActionButton());
    EXPECT_EQ(boxes(text("TEXT_POP_GACHA_45")), 1);
    EXPECT_EQ(freeDraws, 0);
    setItemRoom(5);  // exactly the five places cell 2 draws
    C_JSON_MGR::getInstance()->setBoolForKey("push", true, false);
    const int seconds[6] = {3600, 21600, 43200, 86400, 172800, 259200};
    for (int n : {2, 5}) {
        owner->removeAllChildren();
        setItemRoom(20);
        platform::ActivityBridge::instance().reset();
        c = ready(n);
        tap(c->getActionButton());
        EXPECT_EQ(freeDraws, n == 2 ? 1 : 2);
        closeDraws();
        const auto& pushes = platform::ActivityBridge::instance().pushes();
        ASSERT_EQ(pushes.size(), 1u) << n;
        EXPECT_EQ(pushes[0].id, n + 1);
        EXPECT_EQ(pushes[0].seconds, seconds[n]);
    }
}

}  // namespace

// The gold ticket: its days, the claim box by box, and its offer cell.
#include <gtest/gtest.h>

#include "core/C_SETTINGS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/shop/C_Shop_Ticket_Slot.h"
#include "screens/shop/PopupTicket.h"
#include "tests/screens/shop/ShopExtraFixture.h"

using namespace shop_test;

namespace {

// Checks the gold ticket from three sides that share state in dm: the day count, the popup and the
// shop cell. A pending-reward flag must be set before the popup opens; the popup then pays in
// timed steps, holds the back key and its buttons until the claim is through, and clears the flag.
// The tests read the amounts before opening and compare differences as time advances. The cell
// follows the ticket's expiry time, both when it is built and while it runs.
class Ticket : public ShopExtraFixture {
protected:
    PopupTicket* openTicket() { return open<PopupTicket>(C_POPUP_MGR::POPUP_TICKET); }
};

// Whole days come from dividing seconds by 86400 and dropping the fraction, so 86399 and -1 both
// give 0. The upper limit is 51 × 86400 = 4406400: one second less gives 50, the limit itself
// gives 0.
TEST_F(Ticket, RemainingDaysCountWholeDaysUnderFiftyOne) {
    struct Case {
        int ahead, days;
    } cases[] = {{4406399, 50}, {4406400, 0}, {86400, 1}, {86399, 0}, {-1, 0}, {-86400, -1}};
    for (const Case& c : cases) {
        dm->setGoldticketPossibleTime(dm->getServerTime() + c.ahead);
        EXPECT_EQ(dm->getGoldticketRemainingDays(), c.days) << c.ahead;
    }
}

// The popup's days line never reads below zero: a ticket that ran out long ago (or was never
// bought) shows no days left, a running one its whole days.
TEST_F(Ticket, TheDaysLineShowsNoneLeftForATicketThatRanOut) {
    // A day past expiry getGoldticketRemainingDays gives -1, but the line must show 0. The ten
    // extra seconds still divide down to 30, while one second under 30 × 86400 would read 29.
    struct Case {
        long long ahead;
        int shown;
    } cases[] = {{-20816LL * 86400, 0}, {-86400, 0}, {30 * 86400 + 10, 30}};
    for (const Case& c : cases) {
        mgr->deleteAll();
        dm->setGoldticketPossibleTime(static_cast<int>(dm->getServerTime() + c.ahead));
        PopupTicket* p = openTicket();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getDaysLabel()->getString(),
                  C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_TICKET_7"), {c.shown, dm->getGoldticketGetCount()}))
            << c.ahead;
    }
}

TEST_F(Ticket, APendingRewardIsClaimedBoxByBoxWithTheBackKeyLocked) {
    // Set before opening, because the claim starts from the flag found at opening.
    dm->setIsGoldTicketGetReward(true);
    const double dia = dm->getDia(), rolls = dm->getEnhanceRoll();
    const int potions = dm->getVipPotionValue(), claims = dm->getGoldticketGetCount(),
              total = dm->getGoldticketGetCountTotal();
    PopupTicket* t = openTicket();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(dm->getBackKeyLock());
    EXPECT_FALSE(t->getCloseButton()->isTouchEnabled());
    EXPECT_FALSE(t->getConfirmButton()->isTouchEnabled());
    struct Step {
        double at;  // seconds after opening
        double dia, rolls;
        int potions;
        const char* text;
    } steps[] = {{0.95, 0, 0, 0, nullptr},
                 {1.05, 1000, 0, 0, "TEXT_POP_TICKET_11"},
                 {1.55, 1000, 0, 5, "TEXT_POP_TICKET_12"},
                 {1.95, 1000, 0, 5, nullptr},
                 {2.05, 1000, 1000, 5, "TEXT_POP_TICKET_13"}};
    double now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // The steps hold times since opening, so only the gap is advanced: 0.95, then 0.10, 0.50,
        // 0.40 and 0.10 seconds. The pairs around 1.0 and 2.0 catch a box paid too early as well
        // as too late.
        advance(s.at - now);
        now = s.at;
        EXPECT_EQ(dm->getDia() - dia, s.dia);
        EXPECT_EQ(dm->getEnhanceRoll() - rolls, s.rolls);
        EXPECT_EQ(dm->getVipPotionValue() - potions, s.potions);
        if (s.text) {
            EXPECT_TRUE(hasBox(t, s.text));
        }
        // The rolls are the last box, so the lock must hold through the first four steps and be
        // gone at 2.05.
        EXPECT_EQ(dm->getBackKeyLock(), s.rolls == 0);
    }
    EXPECT_FALSE(dm->getIsGoldTicketGetReward());
    EXPECT_TRUE(dm->getIsVipPurchase());
    EXPECT_EQ(dm->getGoldticketGetCount(), claims + 1);
    EXPECT_EQ(dm->getGoldticketGetCountTotal(), total + 1);
    EXPECT_TRUE(t->getCloseButton()->isTouchEnabled());
    const Json::Value file = saveFile();
    EXPECT_EQ(file["ticket_gold_get_count"].asInt(), claims + 1) << "written with the enhance rolls";
    EXPECT_EQ(t->getAmountLabel(1)->getString(), std::to_string(potions + 5)) << "the amounts follow the store";

    tap(t->getCloseButton());
    EXPECT_FALSE(onStack(t));
    t = openTicket();
    // Longer than the 2.05 seconds the full claim took, so a repeated payment would have shown by
    // now.
    advance(2.5);
    EXPECT_EQ(dm->getDia() - dia, 1000) << "a second opening grants nothing";
    EXPECT_FALSE(dm->getBackKeyLock());
    EXPECT_EQ(t->getHighlight(0)->getOpacity(), 0);
}

TEST_F(Ticket, TheConfirmButtonArmsTheNextClaimInGameModeTwoAndClosesOtherwise) {
    C_SETTINGS::init()->set("game_mode", "2");
    PopupTicket* t = openTicket();
    tap(t->getConfirmButton());
    EXPECT_TRUE(dm->getIsGoldTicketGetReward());
    EXPECT_TRUE(onStack(t));
    const double dia = dm->getDia();
    advance(2.5);
    EXPECT_EQ(dm->getDia(), dia) << "a flag set while open pays at the next opening";
    mgr->deleteAll();
    // Cleared by hand, since the first half left it set; otherwise the last check could not tell
    // that mode 1 leaves the flag alone.
    dm->setIsGoldTicketGetReward(false);
    C_SETTINGS::init()->set("game_mode", "1");
    t = openTicket();
    tap(t->getConfirmButton());
    EXPECT_FALSE(onStack(t));
    EXPECT_FALSE(dm->getIsGoldTicketGetReward());
}

TEST_F(Ticket, TheCellOffersTheTicketOrOpensItsPopupWhileActive) {
    auto* owner = eng::Layer::create();
    scene->addChild(owner);
    auto cell = [&] {
        auto* c = C_Shop_Ticket_Slot::create();
        c->setLayer(owner);
        c->setSlot(0);
        c->setPosition(240, 135);
        owner->addChild(c);
        return c;
    };
    // Built before the expiry time is moved ahead, so it must change its label on its own tick;
    // the cell made afterwards must show the active text straight away.
    C_Shop_Ticket_Slot* idle = cell();
    EXPECT_EQ(idle->getActionLabel()->getString(), dm->getTextData("TEXT_POP_SHOP_53"));
    EXPECT_EQ(idle->getValueLabel()->getString(),
              C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_SHOP_56"), {dm->getXmlGameInt("shop", 1, 3)}));
    tap(idle->getActionButton());
    EXPECT_EQ(mgr->getPopupNowCount(), 0) << "the delivery asks for no popup";

    dm->setGoldticketPossibleTime(dm->getServerTime() + 30 * 86400);
    const std::string active = C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_TICKET_14"), {30});
    C_Shop_Ticket_Slot* on = cell();
    EXPECT_EQ(on->getActionLabel()->getString(), active) << "from the start";
    advance(1.05);
    EXPECT_EQ(idle->getActionLabel()->getString(), active) << "the idle cell notices within a second";
    tap(on->getActionButton());
    ASSERT_EQ(mgr->getPopupNowCount(), 1);
    EXPECT_NE(dynamic_cast<PopupTicket*>(mgr->getPopupList().back()), nullptr);
    EXPECT_TRUE(hasBox(owner, "TEXT_POP_SHOP_56") || countLabels(owner, dm->getTextData("TEXT_POP_SHOP_56")) > 0);
}

}  // namespace

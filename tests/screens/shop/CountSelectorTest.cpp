// The four count-selector purchases: bounds, prices, the held repeat, the currency test and
// what a purchase spends, grants and writes.
#include <gtest/gtest.h>

#include "screens/shop/PopupEnhanceRollBuy.h"
#include "screens/shop/PopupSoulCoinBuy.h"
#include "screens/shop/PopupSoulCoinExchange.h"
#include "screens/shop/PopupVipPotionBuy.h"
#include "tests/screens/shop/ShopExtraFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"
#include "engine/visuals/Scale9Sprite.h"

using namespace shop_test;

namespace {

class CountSelector : public ShopExtraFixture {
protected:
    // Gold and soul stones are changed by amounts, so each is first lowered by its whole balance
    // and then raised to the wanted one. The tests can then compare exact balances, whatever the
    // case before left behind.
    void setWallet(double dia, double gold, double stones) {
        setDia(dia);
        dm->minGold(dm->getGold());
        dm->addGold(gold, false);
        dm->minSoulStone(dm->getSoulStone());
        dm->addSoulStone(stones, false);
    }
};

// The prices follow the count in a straight line: 97 costs 2 a piece (100 for 200, 10,000 for
// 20,000), 96 costs 100 a piece, and 110 costs 1 for every 10.
TEST_F(CountSelector, EachPopupStartsAtItsMinimumAndStopsAtItsMaximum) {
    struct Case {
        int value;
        double start, max;
        const char* startPrice;
        const char* maxPrice;
    } cases[] = {{97, 100, 10000, "200", "20,000"},
                 {96, 1, 500, "100", "50,000"},
                 {110, 1000, 1000000, "100", "100,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        mgr->deleteAll();
        auto* p = open<PopupCountSelector>(c.value);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getCount(), c.start);
        EXPECT_EQ(p->getPriceLabel()->getString(), c.startPrice);
        // Counted before the step, so that only a box added by this refusal makes the difference.
        const int before = boxCount(scene, "TEXT_POP_ITEM_77");
        EXPECT_FALSE(p->minStep());
        EXPECT_EQ(boxCount(scene, "TEXT_POP_ITEM_77"), before + 1) << "minus at the start";
        EXPECT_EQ(p->getCount(), c.start);
        while (p->getCount() < c.max) ASSERT_TRUE(p->addStep());
        EXPECT_EQ(p->getPriceLabel()->getString(), c.maxPrice);
        // A refused step returns false and leaves the count alone. The loop above asserts each of
        // its steps, because a refusal below the maximum would otherwise keep it running for ever.
        EXPECT_FALSE(p->addStep());
        EXPECT_EQ(p->getCount(), c.max);
        EXPECT_TRUE(hasBox(scene, "TEXT_POP_ITEM_78"));
    }
}

// The description lines, the picture, the count row and the price bars all lie on the board, and
// the buttons show whole in the window (the exchange's stand under its board).
TEST_F(CountSelector, EveryPartKeepsToTheBoardAndTheButtonsToTheWindow) {
    for (int value : {96, 97, 109, 110}) {
        SCOPED_TRACE(value);
        mgr->deleteAll();
        auto* p = open<PopupCountSelector>(value);
        ASSERT_NE(p, nullptr);
        // Only the exchange, 109, may have parts outside its board, and only its two buttons; the
        // other three popups must have none.
        const bool under = value == 109;
        EXPECT_EQ(testing_support::partsOutsideFrame(p->getBackground(), under ? std::vector<std::string>{"selector_confirm", "selector_cancel"}
                                                                               : std::vector<std::string>{}),
                  std::vector<std::string>{});
        for (const C_Button* b : {p->getConfirmButton(), p->getCancelButton()})
            EXPECT_TRUE(testing_support::insideWindow(b)) << b->getName() << " " << testing_support::boxOf(b);
    }
}

// The exchange's two cost bars each keep their own line, and their captions keep clear of the
// count selector's buttons even at the largest count.
TEST_F(CountSelector, TheExchangeCostRowsKeepApartFromEachOtherAndTheSelector) {
    auto* p = open<PopupCountSelector>(109);
    ASSERT_NE(p, nullptr);
    // Steps until the bound refuses, so the layout is checked with the largest count and its costs
    // on show.
    while (p->addStep()) {
    }
    eng::Node* board = p->getBackground();
    std::vector<const eng::Node*> parts{p->getPlusButton(), p->getMinusButton(), p->getCountLabel()};
    for (const char* name : {"gold_bar", "soul_stone_bar", "gold_caption", "soul_stone_caption"}) {
        const eng::Node* n = board->getChildByName(name);
        ASSERT_NE(n, nullptr) << name;
        // The lookup covers direct children of the board. A missing part ends the test above, so
        // no null pointer gets into the overlap check.
        parts.push_back(n);
    }
    EXPECT_EQ(testing_support::partsMeeting(parts), std::vector<std::string>{});
    EXPECT_EQ(testing_support::labelsUnderButtons(board), std::vector<std::string>{});
}

// Follows one press by the clock: a step at once, a pause of half a second, then a step of 100
// every hundredth of a second until the bound or the release.
TEST_F(CountSelector, HoldingPlusStepsOnTheTouchThenAfterHalfASecondThenEachHundredth) {
    auto* p = open<PopupEnhanceRollBuy>(97);
    hold(p->getPlusButton());
    EXPECT_EQ(p->getCount(), 200) << "the first step comes with the touch";
    // Still inside the half second, so the count must stay at 200.
    advance(0.45);
    EXPECT_EQ(p->getCount(), 200);
    advance(0.1);
    // At 0.55 s the repeat has run for about 0.05 s, which is some five steps, or about 700. The
    // wide range leaves room for the length of a frame.
    EXPECT_GE(p->getCount(), 300);
    EXPECT_LT(p->getCount(), 1500);
    advance(1.0);
    // From 200 it takes 98 steps to reach 10,000, about 0.98 s of repeating, and by now about 1.05
    // s have passed.
    EXPECT_EQ(p->getCount(), 10000);
    EXPECT_EQ(boxCount(scene, "TEXT_POP_ITEM_78"), 1) << "the bound stops the repeat with one toast";
    advance(0.5);
    // The first toast may have gone by now, so none is as good as one; two would mean that the
    // repeat went on at the bound.
    EXPECT_LE(boxCount(scene, "TEXT_POP_ITEM_78"), 1) << "no second toast";
    release(p->getPlusButton());
    // A released button stops the repeat before the bound.
    hold(p->getMinusButton());
    advance(0.6);
    release(p->getMinusButton());
    const double held = p->getCount();
    advance(0.5);
    EXPECT_EQ(p->getCount(), held);
    // The step on the touch alone gives 9,900. A lower count proves that the repeat was running
    // when the release stopped it.
    EXPECT_LT(held, 9900);
}

// Each wallet is chosen for one purchase at the starting count: 1,000 diamonds less 200 leave 800,
// less 100 leave 900, and the last two cases spend all they have.
TEST_F(CountSelector, APurchaseSpendsGrantsSavesAndReportsItsTagWhileStayingOpen) {
    struct Case {
        int value;
        double dia, gold, stones;
        int tag;
        double diaAfter;
    } cases[] = {{97, 1000, 0, 0, 600, 800}, {96, 1000, 0, 0, 402, 900}, {110, 100, 0, 0, 800, 0},
                 {109, 0, 1000 * 1e8, 1000 * 1e8, 700, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        mgr->deleteAll();
        setWallet(c.dia, c.gold, c.stones);
        const double rolls = dm->getEnhanceRoll(), coins = dm->getSoulCoin();
        const int potions = dm->getVipPotionValue();
        auto* p = open<PopupCountSelector>(c.value);
        const std::string owned = p->getOwnedLabel()->getString();
        // A list and not a flag, so a tag reported twice fails the comparison.
        std::vector<int> reported;
        p->setCallBackFunc2([&](eng::Ref*, int tag) { reported.push_back(tag); });
        tap(p->getConfirmButton());
        EXPECT_EQ(reported, std::vector<int>{c.tag});
        // The callback above only records the tag, and the popup does not close on its own after a
        // purchase.
        EXPECT_TRUE(onStack(p)) << "the opener closes it";
        EXPECT_EQ(dm->getDia(), c.diaAfter);
        EXPECT_EQ(p->getOwnedLabel()->getString(), owned) << "the owned line is built once";
        const Json::Value file = saveFile();
        switch (c.value) {
            case 97:
                EXPECT_EQ(dm->getEnhanceRoll() - rolls, 100);
                EXPECT_EQ(dm->getEnhanceRollPurchseValue(), 100);
                break;
            case 96:
                EXPECT_EQ(dm->getVipPotionValue() - potions, 1);
                EXPECT_EQ(file["vip_potion_value"].asInt(), potions + 1) << "the potions are on disk with the spend";
                break;
            // Covers 110 and 109, which both grant 1,000 coins. Gold and stones end at zero for
            // different reasons: 110 starts without them, 109 spends them all.
            default:
                EXPECT_EQ(dm->getSoulCoin() - coins, 1000);
                EXPECT_EQ(dm->getGold(), 0);
                EXPECT_EQ(dm->getSoulStone(), 0);
                break;
        }
        // The spend must be in the save file as well as in memory.
        EXPECT_EQ(file["dia"].asDouble(), c.diaAfter);
    }
}

// Each wallet is one short of the price: 199 of 200, 99 of 100, and for 109 all the gold but one
// soul stone too few.
TEST_F(CountSelector, TooLittleCurrencyShowsItsToastSpendsNothingAndCloses) {
    struct Case {
        int value;
        double dia, gold, stones;
        const char* toast;
    } cases[] = {{97, 199, 0, 0, "TEXT_MAIN_43"}, {96, 99, 0, 0, "TEXT_MAIN_43"}, {110, 99, 0, 0, "TEXT_MAIN_43"},
                 {109, 0, 1000 * 1e8, 1000 * 1e8 - 1, "TEXT_MAIN_346"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        mgr->deleteAll();
        setWallet(c.dia, c.gold, c.stones);
        const double coins = dm->getSoulCoin(), rolls = dm->getEnhanceRoll();
        auto* p = open<PopupCountSelector>(c.value);
        bool reported = false;
        p->setCallBackFunc2([&](eng::Ref*, int) { reported = true; });
        tap(p->getConfirmButton());
        EXPECT_FALSE(reported);
        EXPECT_FALSE(onStack(p));
        EXPECT_TRUE(hasBox(scene, c.toast));
        EXPECT_EQ(dm->getDia(), c.dia);
        // In the 109 case the gold would have been enough, so this fails if gold is taken before
        // the stones are checked.
        EXPECT_EQ(dm->getGold(), c.gold);
        EXPECT_EQ(dm->getSoulStone(), c.stones);
        EXPECT_EQ(dm->getSoulCoin(), coins);
        EXPECT_EQ(dm->getEnhanceRoll(), rolls);
    }
}

TEST_F(CountSelector, ACancelledConfirmTouchBuysNothingAndAChildAnswerOfOneReports) {
    setDia(1000);
    auto* p = open<PopupVipPotionBuy>(96);
    std::vector<int> reported;
    p->setCallBackFunc2([&](eng::Ref*, int tag) { reported.push_back(tag); });
    const eng::Size s = p->getConfirmButton()->getContentSize();
    // The injector gets the button's centre in world coordinates, so the press lands on the button
    // and only the cancel keeps it from buying.
    const eng::Vec2 at = p->getConfirmButton()->convertToWorldSpace({s.width / 2, s.height / 2});
    eng::InputInjector::down(3, at);
    eng::InputInjector::cancel(3, at);
    EXPECT_EQ(dm->getDia(), 1000);
    EXPECT_TRUE(reported.empty());
    Custom_Pop* child = mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, nullptr);
    // The tag number is the child's answer, and it is set before the handler is called because the
    // handler reads it from the child.
    child->setTagNum(1);
    p->popCallback_Sell(child);
    EXPECT_EQ(reported, std::vector<int>{402});
    // Still the full 1,000: neither the cancelled touch nor the child's answer spent anything.
    EXPECT_EQ(dm->getDia(), 1000) << "the child's answer only reports";
}

}  // namespace

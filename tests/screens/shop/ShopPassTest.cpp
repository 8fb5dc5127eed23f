// The battle-pass tabs and their reward rows.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

#include "core/C_JSON_MGR.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Scale9Sprite.h"
#include "screens/shop/C_Shop_Pass_Slot_01.h"
#include "screens/shop/C_Shop_Pass_Slot_01_1.h"
#include "screens/shop/C_Shop_Pass_Slot_02.h"
#include "screens/shop/C_Shop_Pass_Slot_02_1.h"
#include "tests/screens/shop/ShopFixture.h"
#include "tests/support/SavedFiles.h"

using namespace shop_test;

namespace {

// Drives the battle-pass tabs and their reward rows with injected taps and checks the outcome in
// the data manager, the toasts and the save file. Progress comes from setPoints, one star per
// stage, and ownership from setIsPassPurchase; both are set before the shop or a row is built, and
// a test that changes ownership afterwards closes all popups and opens a new shop. The last two
// tests skip the shop and put single rows on a plain layer, so a claim can be followed down to its
// flag and its write.
class ShopPass : public ShopFixture {
protected:
    // Passes count from 1 but the shop's lists from 0. Track 1 is the free side and 2 the paid
    // one, and the step is padded to two digits, so track 2, step 1 looks up "pass_row_2_01".
    C_Shop_Pass_Row* row(PopupShop* shop, int pass, int track, int step) {
        auto* list = shop->getList(pass - 1);
        const std::string name = "pass_row_" + std::to_string(track) + "_" + (step < 10 ? "0" : "") + std::to_string(step);
        return dynamic_cast<C_Shop_Pass_Row*>(list->getInnerContainer()->getChildByName(name));
    }
};

TEST_F(ShopPass, BarMarkersLightAndAllPassRewardFollowThePoints) {
    // The expected fill grows by 6 per point up to 30 at the fifth, then by 700/55 per point up to
    // 730: 7 points give 30 + 2 * 12.7273 = 55.4545. Pass 2 counts only the points above 60, so 66
    // gives 30 + 12.7273 = 42.7273. Pass 1's light stands at 102 plus 63.3 per marker reached, and
    // there is none once all 12 are.
    struct Case {
        int pass, points;
        bool owned;
        float fill;
        int reached;
        float light;  // < 0: no light
        bool claimable;
    } cases[] = {
        {1, 3, true, 18, 0, 102, false},          {1, 7, true, 55.4545f, 1, 165.3f, false},
        {1, 59, true, 717.2727f, 11, 798.3f, false}, {1, 60, true, 730, 12, -1, true},
        {1, 60, false, 730, 12, -1, false},       {2, 60, true, 0, 0, 102, false},
        {2, 66, true, 42.7273f, 2, 177.96f, false}, {2, 120, false, 730, 12, -1, false},
        {2, 120, true, 730, 12, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pass) + "/" + std::to_string(c.points) + (c.owned ? " owned" : ""));
        // Each case needs its own stars, ownership and claim flag. Tearing down first keeps the
        // calls paired with the SetUp gtest ran before the body and the TearDown it runs after.
        ShopFixture::TearDown();
        ShopFixture::SetUp();
        setPoints(c.points);
        dm->setIsPassPurchase(c.pass, c.owned);
        PopupShop* shop = openShop(c.pass - 1);
        EXPECT_NEAR(shop->getPassFill(c.pass)->getContentSize().width, c.fill, 0.01);
        EXPECT_EQ(shop->getPassMarkersReached(c.pass), c.reached);
        eng::Node* light = shop->getPassLight(c.pass);
        EXPECT_EQ(light == nullptr, c.light < 0);
        if (light && c.light >= 0) {
            EXPECT_NEAR(light->getPositionX(), c.light, 0.01);
        }
        C_Button* claim = shop->getPassClaimButton(c.pass);
        EXPECT_EQ(claim->getIsNotify(), c.claimable);
        // The balance is read before both taps, so the difference covers the pair: a second payout
        // would show as 6000 or 10000.
        const double dia = dm->getDia();
        tap(claim);
        tap(claim);
        EXPECT_EQ(dm->getDia() - dia, c.claimable ? (c.pass == 1 ? 3000 : 5000) : 0) << "once, and only when earned";
        if (!c.claimable) {
            ASSERT_FALSE(toasts().empty());
            EXPECT_EQ(toasts().back(), "Own the pass and reach every step first.");
        }
        EXPECT_EQ(dm->getIsGetAllPassReward(c.pass), c.claimable);
    }
}

TEST_F(ShopPass, TheGrantButtonMakesAnOwnerAndGoesWithThePeriod) {
    // The period is 604800 seconds: a start 100 seconds ago leaves 604700, while one 2000000
    // seconds ago is past the end and must read 0, not a negative number.
    dm->setPassStartTime(1, dm->getServerTime() - 100, true);
    dm->setPassStartTime(2, dm->getServerTime() - 2000000, true);
    PopupShop* shop = openShop();
    EXPECT_EQ(shop->getPassRemaining(1), 604800 - 100);
    EXPECT_EQ(shop->getPassRemaining(2), 0);
    advance(1.0);
    EXPECT_TRUE(shop->getPassGrantButton(1)->isVisible());
    EXPECT_FALSE(shop->getPassGrantButton(2)->isVisible()) << "a pass whose period is over";
    EXPECT_EQ(shop->getPassRemaining(1), 604800 - 101);
    tap(shop->getPassGrantButton(1));
    EXPECT_TRUE(dm->getIsPassPurchase(1));
    mgr->deleteAll();
    shop = openShop();
    EXPECT_FALSE(shop->getPassGrantButton(1)->isTouchEnabled());
    EXPECT_EQ(shop->getPassGrantLabel(1)->getString(), "Done");
    EXPECT_NE(row(shop, 1, 2, 1)->getState(), C_Shop_Pass_Row::State::Locked) << "the paid rows open";

    // No server: both grant buttons go at the first tick.
    mgr->deleteAll();
    dm->setIsServerConnect(false);
    shop = openShop();
    advance(1.0);
    EXPECT_FALSE(shop->getPassGrantButton(1)->isVisible());
    EXPECT_FALSE(shop->getPassGrantButton(2)->isVisible());
}

TEST_F(ShopPass, RowsOpenAtTheirThresholdAndClaimOnce) {
    // A row opens every 5 points, and pass 2 starts after pass 1's 60: 64 points fill pass 1 only,
    // and 65 open pass 2's first row.
    struct Case {
        int points;
        int pass1Reached, pass2Reached;  // free rows of each pass that are reached
    } cases[] = {{4, 0, 0}, {5, 1, 0}, {64, 12, 0}, {65, 12, 1}, {120, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        ShopFixture::TearDown();
        ShopFixture::SetUp();
        setPoints(c.points);
        PopupShop* shop = openShop();
        int reached[2] = {0, 0};
        // Counting Claimable rows equals counting reached ones here, because the free track needs
        // no ownership and nothing has been claimed since the set-up.
        for (int pass = 1; pass <= 2; ++pass)
            for (int step = 1; step <= 12; ++step)
                reached[pass - 1] += row(shop, pass, 1, step)->getState() == C_Shop_Pass_Row::State::Claimable;
        EXPECT_EQ(reached[0], c.pass1Reached);
        EXPECT_EQ(reached[1], c.pass2Reached);
    }
    // Only pass 1 owned: its paid rows open, pass 2's stay locked and answer with the toast.
    dm->setIsPassPurchase(1, true);
    // The last case's 120 points still hold, so every step is reached and a Locked row can only be
    // due to the missing pass.
    mgr->deleteAll();
    PopupShop* shop = openShop();
    EXPECT_EQ(row(shop, 1, 2, 1)->getState(), C_Shop_Pass_Row::State::Claimable);
    C_Shop_Pass_Row* locked = row(shop, 2, 2, 1);
    EXPECT_EQ(locked->getState(), C_Shop_Pass_Row::State::Locked);
    shop->setTab(1);
    // Touch is forced on so that the tap reaches the claim handler, whose refusal is what is
    // tested.
    locked->getClaimButton()->setTouchEnabled(true);
    const double dia = dm->getDia();
    tap(locked->getClaimButton());
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), "Get the pass to claim this reward.");
    EXPECT_EQ(dm->getDia(), dia);
}

TEST_F(ShopPass, AClaimWritesTheSaveOnceWithTheRewardAndTheFlagTogether) {
    setPoints(120);
    dm->setIsPassPurchase(1, true);
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    C_Shop_Pass_Slot_01_1* mana = C_Shop_Pass_Slot_01_1::create();
    mana->setLayer(layer);
    mana->setSlot(2);
    layer->addChild(mana);
    ASSERT_EQ(mana->getKind(), 5);
    const double stones = dm->getManaStone();
    C_JSON_MGR* j = C_JSON_MGR::init();
    // The baseline is taken after the points and the ownership are set, so only writes caused by
    // the tap are counted.
    const int writes = j->getFileWriteCount();
    tap(mana->getClaimButton());
    EXPECT_EQ(j->getFileWriteCount() - writes, 1) << "one save, after the grant";
    testing_support::waitForSaves();
    std::ifstream in(writable() + "/user_data.json");
    Json::Value file;
    ASSERT_TRUE(Json::Reader().parse(in, file));
    EXPECT_TRUE(file["passtype01_02_02"].asBool());
    EXPECT_DOUBLE_EQ(file["mana_stone"].asDouble(), stones + mana->getAmount()) << "the reward is in the same write";
}

TEST_F(ShopPass, AClaimStoresItsFlagAndGrantsByKind) {
    setPoints(120);
    dm->setIsPassPurchase(1, true);
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    // Step 2 of pass 1's paid track gives mana stones (kind 5) with the upgrade-stone picture;
    // step 2 of the free track energy (kind 3), which also sets the charge flag.
    C_Shop_Pass_Slot_01_1* mana = C_Shop_Pass_Slot_01_1::create();
    mana->setLayer(layer);
    mana->setSlot(2);
    // tap() aims at a world position, not at a widget, so the two rows on this layer are placed
    // apart.
    mana->setPosition(240, 135);
    layer->addChild(mana);
    ASSERT_EQ(mana->getKind(), 5);
    EXPECT_EQ(C_Shop_Pass_Row::iconFor(5), "upgrade_stone.png");
    const double stones = dm->getManaStone();
    tap(mana->getClaimButton());
    EXPECT_EQ(dm->getManaStone() - stones, mana->getAmount());
    EXPECT_TRUE(C_JSON_MGR::init()->getBoolForKey("passtype01_02_02"));
    EXPECT_EQ(mana->getState(), C_Shop_Pass_Row::State::Claimed);
    EXPECT_FALSE(mana->getClaimButton()->isTouchEnabled());
    // The claimed row has just switched its button off; switching it on again shows that the claim
    // itself also refuses a repeat.
    mana->getClaimButton()->setTouchEnabled(true);
    tap(mana->getClaimButton());
    EXPECT_EQ(dm->getManaStone() - stones, mana->getAmount()) << "a second touch grants nothing";

    C_Shop_Pass_Slot_01* energy = C_Shop_Pass_Slot_01::create();
    energy->setLayer(layer);
    energy->setSlot(2);
    energy->setPosition(100, 135);
    layer->addChild(energy);
    ASSERT_EQ(energy->getKind(), 3);
    // Cleared first, so that the flag can only be true afterwards through the claim.
    dm->setIsPowerCharge(false);
    tap(energy->getClaimButton());
    EXPECT_TRUE(dm->getIsPowerCharge());
    EXPECT_TRUE(dm->getIsPassReward(1, 1, 2));
}

}  // namespace

// The shop's cells: prices checked on the touch, free rewards on the server clock, ad offers and
// packages.
#include <gtest/gtest.h>

#include "core/C_JSON_MGR.h"
#include "items/C_ITEM.h"
#include "items/ITEM.h"
#include "engine/ui/ImageView.h"
#include "platform/AdMob.h"
#include "platform/PlatformRecorder.h"
#include "screens/shop/C_Free_Dia_Slot.h"
#include "screens/shop/C_Free_Gold_Slot.h"
#include "screens/shop/C_Shop_Ads_Slot.h"
#include "screens/shop/C_Shop_Booster_Slot.h"
#include "screens/shop/C_Shop_Dia_Slot.h"
#include "screens/shop/C_Shop_Energy_Slot.h"
#include "screens/shop/C_Shop_Gold_Slot.h"
#include "screens/shop/C_Shop_Pack_Slot_01.h"
#include "screens/shop/C_Shop_Pack_Slot_02.h"
#include "tests/screens/PlacedCell.h"
#include "tests/screens/shop/ShopFixture.h"

using namespace shop_test;

namespace {

// Places single shop cells on a bare layer, taps their buttons and checks what the store, the
// reward boxes and the platform calls show for it. What was bought or claimed, and when, lives in
// the store, so a newly built cell must behave like the one tapped before it. Diamond prices go
// through a confirmation, whereas bundles, free rewards and packages are granted on the tap. Timed
// cells become ready on their first one-second tick, so those tests advance the clock before
// tapping. Game mode and server connection change the waits and are set before the cells they
// concern are built.
class ShopCells : public ShopFixture {
protected:
    // The base set-up comes first, since the layer is added to its scene.
    void SetUp() override {
        ShopFixture::SetUp();
        owner = eng::Layer::create();
        scene->addChild(owner);
    }
    // Spends the whole balance and then adds n, so the result is exactly n whatever the test did
    // before.
    void setDia(double n) {
        dm->minDia(dm->getDia(), false);
        dm->addDia(n, false);
    }
    // Each call builds another cell, so two calls with the same number give two objects that share
    // just what the store remembers.
    template <class T>
    T* cell(int n) {
        return screens_test::placeCell<T>(owner, n);
    }
    // The parent of the cells, and the place where the not-enough box of a refused purchase is
    // looked for.
    eng::Layer* owner = nullptr;
};

TEST_F(ShopCells, DiamondPricesAreCheckedOnTheTouch) {
    struct Case {
        const char* what;
        // A function rather than a ready cell, so that the cell is built inside the loop, after
        // the layer has been emptied.
        std::function<C_Shop_Product_Slot*()> make;
        double dia;
        int tag;  // 0: the not-enough box instead of a confirmation
    } cases[] = {
        {"gold 1, 9", [this] { return cell<C_Shop_Gold_Slot>(1); }, 9, 0},
        {"gold 1, 10", [this] { return cell<C_Shop_Gold_Slot>(1); }, 10, 301},
        {"energy 3, 999", [this] { return cell<C_Shop_Energy_Slot>(3); }, 999, 0},
        {"energy 3, 1000", [this] { return cell<C_Shop_Energy_Slot>(3); }, 1000, 403},
        {"booster 2, 299", [this] { return cell<C_Shop_Booster_Slot>(2); }, 299, 0},
        {"booster 2, 300", [this] { return cell<C_Shop_Booster_Slot>(2); }, 300, 502},
    };
    // Products are tried one diamond below the price and at the price. A tag is the product's
    // hundred plus the cell number: gold 1 gives 301, energy 3 gives 403 and booster 2 gives 502.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mgr->deleteAll();
        owner->removeAllChildrenWithCleanup(true);  // no box of the case before
        C_Shop_Product_Slot* slot = c.make();
        setDia(c.dia);
        tap(slot->getBuyButton());
        C_MESSAGE_BOX* box = confirmation();
        EXPECT_EQ(box != nullptr, c.tag != 0);
        EXPECT_EQ(hasTextBox(owner, "Not enough diamonds."), c.tag == 0);
        if (!box) continue;
        std::vector<int> tags;
        for (eng::Node* n : box->getChildren())
            if (auto* b = dynamic_cast<eng::ui::Button*>(n)) tags.push_back(b->getTag());
        // The agreeing button comes first and carries the product's tag; 0 is the refusing one,
        // which no product tag here uses.
        EXPECT_EQ(tags, (std::vector<int>{c.tag, 0}));
        EXPECT_EQ(dm->getDia(), c.dia) << "nothing is spent before the confirmation";
        press(box, c.tag);
        EXPECT_EQ(dm->getDia(), 0);
    }
    // The prices come from the "shop" table the confirmation also spends.
    EXPECT_EQ(cell<C_Shop_Gold_Slot>(5)->price(), 5000);
    EXPECT_EQ(cell<C_Shop_Energy_Slot>(2)->price(), 500);
    EXPECT_EQ(cell<C_Shop_Booster_Slot>(4)->price(), 300);
}

TEST_F(ShopCells, DiamondBundlesAreDeliveredOnTheTouch) {
    setDia(0);
    tap(cell<C_Shop_Dia_Slot>(1)->getBuyButton());
    EXPECT_EQ(dm->getDia(), 100);
    tap(cell<C_Shop_Dia_Slot>(7)->getBuyButton());
    EXPECT_EQ(dm->getDia(), 100) << "a cell outside 1..6 grants nothing";
    C_Shop_Dia_Slot* d = cell<C_Shop_Dia_Slot>(2);
    d->setExplain();
    EXPECT_EQ(d->getBonusText(), "Bonus +60");
    dm->setEventInfo(0, true);
    // The texts are worked out when setExplain runs, so it has to run again after the event is
    // switched on; the bonus then doubles from 60 to 120.
    d->setExplain();
    EXPECT_EQ(d->getBonusText(), "Bonus +120");
    EXPECT_EQ(d->getBannerLabel()->getString(), "Event!");
}

TEST_F(ShopCells, FreeRewardsComeOncePerIntervalOnTheServerClock) {
    // Must be on before the claim, which sets a local notification just when this option allows
    // it.
    C_JSON_MGR::init()->setBoolForKey("push", true, true);
    dm->setFreeDiaTime(0);
    auto* dia = cell<C_Free_Dia_Slot>(0);
    EXPECT_EQ(dia->getInterval(), 1) << "the developers' game mode";
    EXPECT_EQ(dia->getRemaining(), 0) << "never claimed";
    // Nothing remains to wait, but the button still stays off until the first tick.
    EXPECT_FALSE(dia->getClaimButton()->isTouchEnabled());
    advance(1.0);
    EXPECT_TRUE(dia->getClaimButton()->isTouchEnabled()) << "ready 1 s after building";
    EXPECT_EQ(dia->getTimeLabel()->getString(), "Claim");
    setDia(0);
    // Both records are emptied so that the reward and the notification checked below come from
    // this claim alone.
    eng::LogCapture::instance().clear();
    platform::PlatformRecorder::instance().clear();
    tap(dia->getClaimButton());
    EXPECT_EQ(dm->getDia(), 50);
    // The pair is the reward's kind and its amount: kind 2 is diamonds.
    EXPECT_EQ(rewardCells(), (std::vector<std::pair<int, int>>{{2, 50}}));
    EXPECT_EQ(dm->getQuest_Tutorial_Value(25), 1);
    EXPECT_EQ(dm->getFreeDiaTime(), dm->getServerTime());
    EXPECT_FALSE(dia->getClaimButton()->isTouchEnabled());
    EXPECT_EQ(platform::PlatformRecorder::instance().callsOf("activity", "setLocalPush").size(), 1u);
    tap(dia->getClaimButton());
    EXPECT_EQ(dm->getDia(), 50) << "claimed once";
    // Mode 2: ready again about two seconds later.
    dm->setServerTime(dm->getServerTime() + 2);
    advance(2.1);
    EXPECT_TRUE(dia->getClaimButton()->isTouchEnabled());

    C_JSON_MGR::init()->setBoolForKey("push", false, true);
    platform::PlatformRecorder::instance().clear();
    auto* gold = cell<C_Free_Gold_Slot>(0);
    advance(1.0);
    // Gold is not emptied first, so the claims are checked as a difference from this balance.
    const double g = dm->getGold();
    tap(gold->getClaimButton());
    EXPECT_EQ(dm->getGold() - g, 1000);
    EXPECT_EQ(dm->getQuest_Tutorial_Value(26), 1);
    EXPECT_EQ(platform::PlatformRecorder::instance().callsOf("activity", "setLocalPush").size(), 0u) << "push is off";

    // No server: the whole interval, and a claim only shows the toast.
    C_SETTINGS::init()->set("game_mode", "1");
    dm->setIsServerConnect(false);
    auto* offline = cell<C_Free_Gold_Slot>(0);
    EXPECT_EQ(offline->getRemaining(), 21600);
    // The button is off during the wait. It is forced on so that the tap reaches the claim itself,
    // which must check the server on its own.
    offline->getClaimButton()->setTouchEnabled(true);
    tap(offline->getClaimButton());
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Server connect error!"}));
    EXPECT_EQ(dm->getGold() - g, 1000);
    // After a battle the countdown takes its time afresh from the server clock.
    dm->setIsServerConnect(true);
    dm->setFreeGoldTime(static_cast<unsigned>(dm->getServerTime() - 21000));
    // This flag makes the cell read its remaining time again; the cell was built offline and was
    // counting down the full interval.
    dm->setIsBattle2(true);
    advance(1.0);
    // 21600 - 21000 leaves 600, less the one second of this tick.
    EXPECT_EQ(offline->getRemaining(), 599);
}

TEST_F(ShopCells, AdOffersGrantTheirRewardAndWait) {
    // The index is the cell number, so row 0 is a filler. A guide of 0 means that the offer moves
    // no guide quest.
    struct Offer {
        int kind, amount, guide;
    } offers[] = {{0, 0, 0}, {1, 500, 26}, {2, 20, 25}, {3, 20, 0}, {4, 10, 0}, {5, 5, 0}, {11, 1, 26}, {12, 1, 26}};
    // With ads removed the tap grants the reward at once, without a view.
    dm->setRemoveAds(true);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        auto* ad = cell<C_Shop_Ads_Slot>(n);
        EXPECT_EQ(ad->getKind(), offers[n].kind);
        EXPECT_EQ(ad->getAmount(), offers[n].amount);
        EXPECT_EQ(ad->getWait(), 60);
        advance(1.0);
        ASSERT_TRUE(ad->getWatchButton()->isVisible());
        const int daily = dm->getQuest_Daily_Value(19);
        // Offers 1, 6 and 7 share guide quest 26, so its progress carries over from one to the
        // next. It is read afresh each time and the expected value is capped at the goal.
        const int guide = offers[n].guide ? dm->getQuest_Tutorial_Value(offers[n].guide) : 0;
        // Guide quest n's goal is row n + 1 of its table.
        const int guideGoal = offers[n].guide ? dm->getXmlGameInt("quest_tutorial", offers[n].guide + 1, 3) : 0;
        eng::LogCapture::instance().clear();
        tap(ad->getWatchButton());
        EXPECT_EQ(rewardCells(), (std::vector<std::pair<int, int>>{{offers[n].kind, offers[n].amount}}));
        // Quest 19 has its goal in row 20. Seven offers in a row may reach it, after which the
        // value stays there.
        EXPECT_EQ(dm->getQuest_Daily_Value(19), std::min(daily + 1, dm->getXmlGameInt("quest_daily", 20, 3)));
        if (offers[n].guide) {
            EXPECT_EQ(dm->getQuest_Tutorial_Value(offers[n].guide), std::min(guide + 1, guideGoal));
        }
        EXPECT_FALSE(ad->getWatchButton()->isVisible());
        EXPECT_EQ(ad->getRemaining(), 60);
    }
    C_SETTINGS::init()->set("game_mode", "1");
    EXPECT_EQ(cell<C_Shop_Ads_Slot>(1)->getWait(), 600);
    // Back to the mode with the 60-second wait, which the cells below expect.
    C_SETTINGS::init()->set("game_mode", "2");

    // With ads: the view pays once through the store's listener; skipping pays nothing, yet the
    // wait starts.
    dm->setRemoveAds(false);
    // The loop above has just claimed offers 2 and 3. Without clearing their times the new cells
    // would start in the middle of a wait.
    dm->setAdsTime(2, 0);
    dm->setAdsTime(3, 0);
    // Reset first, then set the listener and ask for an ad; the steps let it load before the tap.
    platform::AdMob::instance().reset();
    platform::AdMob::instance().setListener(dm);
    platform::AdMob::instance().cache("rewarded");
    step(2);
    auto* two = cell<C_Shop_Ads_Slot>(2);
    advance(1.0);
    setDia(0);
    tap(two->getWatchButton());
    EXPECT_EQ(dm->getDia(), 0) << "nothing before the ad reports";
    EXPECT_EQ(two->getRemaining(), 60) << "the wait starts with the show";
    advance(2.5);  // the stand-in plays the ad, then reports it watched to the end
    EXPECT_EQ(dm->getDia(), 20);

    // No ad loaded anywhere: the toast, and AdMob asked to load one.
    auto* three = cell<C_Shop_Ads_Slot>(3);
    advance(1.0);
    // The ad is taken away after the cell has become ready, so the tap meets a visible button with
    // nothing to show.
    platform::AdMob::instance().reset();
    ASSERT_FALSE(platform::AdMob::instance().isAvailable("rewarded"));
    // Drops the calls recorded so far, leaving the load request of this tap to be counted.
    platform::PlatformRecorder::instance().clear();
    tap(three->getWatchButton());
    EXPECT_EQ(toasts().back(), "AD Loading Error!");
    EXPECT_TRUE(three->getWatchButton()->isVisible()) << "the cell stays ready";
    EXPECT_EQ(platform::PlatformRecorder::instance().callsOf("admob", "cache").size(), 1u);
    platform::AdMob::instance().reset();
}

TEST_F(ShopCells, PackagesAreTakenOnceAndSetsNeedTheClassAndRoom) {
    setDia(0);
    tap(cell<C_Shop_Pack_Slot_01>(1)->getBuyButton());
    EXPECT_TRUE(dm->getRemoveAds());
    EXPECT_EQ(dm->getDia(), 500);
    // The store counts packages from 0, so cell 1 is package 0.
    EXPECT_TRUE(dm->getSuperPackagePurchase(0));
    // This is a new cell, so the refusal has to come from the purchase kept in the store.
    tap(cell<C_Shop_Pack_Slot_01>(1)->getBuyButton());
    EXPECT_EQ(dm->getDia(), 500) << "a taken package grants nothing";
    EXPECT_EQ(toasts().back(), "This package is no longer available.");

    // Class sets: a warrior may not take the archer's; room is checked before the grant.
    dm->setCharacterType(0, true);
    // Set 5 belongs to class 1, so class 0 is turned away before room matters.
    tap(cell<C_Shop_Pack_Slot_02>(5)->getBuyButton());
    EXPECT_EQ(toasts().back(), "Please Select another class.");
    dm->setCharacterType(1, true);
    // The store keeps an inventory between 150 and 200 places.
    const int size = dm->getInventoryMax(1);
    // Despite its name, getItemCountMax gives the number of items held now: it grows with a
    // purchase and falls with a removal. The size comes from getInventoryMax.
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    while (items->getItemCountMax() < size - 7) items->purchasePackageItem(1, 5, ITEM::WEAPON);
    // The set is given when the items held plus 6 stay below the size. With 150 places, 143 + 6 =
    // 149 passes, and the five items bring the count to 148.
    tap(cell<C_Shop_Pack_Slot_02>(5)->getBuyButton());
    EXPECT_EQ(items->getItemCountMax(), size - 2) << "size - 7 + 6 is below the size: the five items come";
    // Goes down to the first count that is refused: with 150 places, 144 + 6 = 150 is no longer
    // below the size, so nothing is added although six places are free.
    while (items->getItemCountMax() > size - 6) {
        C_ITEM* first = items->getItem(0);
        items->removeItem(first);  // the manager lets go of it; the item is the caller's to delete
        delete first;
    }
    tap(cell<C_Shop_Pack_Slot_02>(5)->getBuyButton());
    EXPECT_EQ(items->getItemCountMax(), size - 6);
    EXPECT_EQ(toasts().back(), "Not enough inventory");
    EXPECT_EQ(C_Shop_Pack_Slot_02::grantCode(8), 123);
}

}  // namespace

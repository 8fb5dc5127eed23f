// The secret shop: six offers from the store's list, each sold once, the daily diamond reset and
// the ad resets with their wait.
#include <gtest/gtest.h>

#include "core/C_SETTINGS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/AdMob.h"
#include "platform/PlatformRecorder.h"
#include "screens/shop/C_SecretShop_Slot.h"
#include "screens/shop/PopupSecretShop.h"
#include "state/AdRewardTypes.h"
#include "tests/screens/shop/ShopExtraFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"

using namespace shop_test;

namespace {

// Drives the secret shop through its buttons and checks the screen, the store and the save file
// against one another. The store holds the six offers, their sold marks, the resets left and the
// time of the last ad reset, so a reopened popup picks up where the last one stopped. A new list
// raises a flag in the store, and the screen clears it when it has rebuilt its cells. Buttons and
// labels follow on the screen's ticks, which is why the tests advance time between a tap and some
// of the checks.
class SecretShop : public ShopExtraFixture {
protected:
    // Starts from a fresh list, untouched reset counts and no earlier ad reset, so no wait is
    // running. The rebuild flag is cleared after the list is drawn, so that no rebuild is pending
    // when a test opens the shop.
    void SetUp() override {
        ShopExtraFixture::SetUp();
        dm->resetSecretShopList(true);
        dm->resetSecretShopAdsCount();
        dm->setIsResetSecretShopList(false);
        dm->setIsResetSecretShopListByDia(false, true);
        dm->setAdmobAdsTimeSecretShop(0);
    }
    PopupSecretShop* openShop() { return open<PopupSecretShop>(C_POPUP_MGR::POPUP_SECRET_SHOP); }
    // Copies the row numbers of the six offers, so that a list can be compared with the one before
    // a reset.
    std::vector<int> list() const {
        std::vector<int> rows;
        for (int i = 0; i < 6; ++i) rows.push_back(dm->getSecretShopListNum(i));
        return rows;
    }
};

// The list box keeps to the window frame, clear of the note on the frame's foot, and the two
// new-list buttons under the frame show whole in the window.
TEST_F(SecretShop, TheListTheNoteAndTheButtonsKeepTheirRoom) {
    PopupSecretShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    using namespace testing_support;
    EXPECT_TRUE(insideOf(shop->getListBox(), shop->getBoard())) << boxOf(shop->getListBox()) << " on " << boxOf(shop->getBoard());
    EXPECT_FALSE(boxesMeet(shop->getNote(), shop->getListBox())) << boxOf(shop->getNote());
    EXPECT_TRUE(insideWindow(shop->getBoard())) << boxOf(shop->getBoard());
    for (const C_Button* b : {shop->getDiaResetButton(), shop->getAdResetButton()}) {
        EXPECT_TRUE(insideWindow(b)) << b->getName() << " " << boxOf(b);
        EXPECT_FALSE(boxesMeet(b, shop->getNote())) << b->getName();
    }
}

TEST_F(SecretShop, SixOffersOnAListOf294WithTheirTexts) {
    PopupSecretShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getInnerHeight(), 294);
    // The scroll view must be given the same height the popup reports, or the cells and the scroll
    // range would disagree.
    EXPECT_EQ(shop->getList()->getInnerContainerSize().height, 294);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        C_SecretShop_Slot* cell = shop->getCell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getPriceLabel()->getString(), dm->setBigNum1(dm->getSecretShopListPurchaseDiaValue(i)));
        // The label exists just for offers with a sale, so its presence is compared with the sale
        // value: 0 expects null.
        EXPECT_EQ(cell->getDiscountLabel() != nullptr, dm->getSecretShopListSaleValue(i) > 0);
        const std::string name = cell->getNameLabel()->getString();
        // Names longer than 9 bytes are squeezed to 0.8; shorter ones are not checked here.
        if (name.size() > 9) {
            EXPECT_FLOAT_EQ(cell->getNameLabel()->getScaleX(), 0.8f) << name;
        }
        EXPECT_TRUE(cell->getBuyButton()->isVisible());
        EXPECT_FALSE(cell->getSoldOutButton()->isVisible());
    }
    EXPECT_TRUE(shop->getDiaResetButton()->isTouchEnabled());
    EXPECT_FALSE(shop->getAdResetButton()->isTouchEnabled()) << "off until the first tick finds no wait";
}

TEST_F(SecretShop, AnOfferSellsOnceForItsPriceAndShowsSoldOutByTheNextTick) {
    PopupSecretShop* shop = openShop();
    C_SecretShop_Slot* cell = shop->getCell(0);
    // The offers come from a drawn list, so the price, kind and amount are read from the store
    // before the sale instead of being written out as numbers.
    const int price = dm->getSecretShopListPurchaseDiaValue(0);
    const int type = dm->getSecretShopListGroceryType(0);
    const int amount = dm->getSecretShopListGroceryValue(0);
    const double owned = dm->getGroceryValue(type);
    // One diamond short is refused on the tap, before a confirmation opens; the exact price is
    // enough.
    setDia(price - 1);
    tap(cell->getBuyButton());
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_TRUE(hasBox(shop, "TEXT_MAIN_43"));

    setDia(price);
    tap(cell->getBuyButton());
    C_MESSAGE_BOX* box = confirmation();
    ASSERT_NE(box, nullptr);
    std::vector<int> tags;
    for (eng::Node* n : box->getChildren())
        if (auto* b = dynamic_cast<eng::ui::Button*>(n)) tags.push_back(b->getTag());
    // The agreeing button carries the offer's index. As 0 is a real offer here, the refusing
    // button has to use -1.
    EXPECT_EQ(tags, (std::vector<int>{0, -1}));
    press(box, 0);
    EXPECT_EQ(dm->getDia(), 0);
    EXPECT_EQ(dm->getGroceryValue(type), owned + amount);
    EXPECT_TRUE(dm->getIsPurchaseSecretShopList(0));
    // The sale must write the save file by itself, as the test asks for no save.
    const Json::Value file = saveFile();
    EXPECT_TRUE(file["secret_shop_is_purchse_00"].asBool());
    // The key pads the type to three digits: type 7 gives grocery_007_values and type 12 gives
    // grocery_012_values.
    EXPECT_EQ(file["grocery_" + std::string(type < 10 ? "00" : "0") + std::to_string(type) + "_values"].asDouble(),
              owned + amount);
    // A second answer for the same offer (a box still open from before the sale).
    setDia(price);
    // The price can be paid again at this point, so the offer's sold mark is what has to stop the
    // second sale.
    Custom_Pop* second = mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, nullptr);
    second->setTagNum(0);
    PopupSecretShop::answer(shop, second);
    EXPECT_EQ(dm->getDia(), price) << "a bought offer is not sold twice";
    EXPECT_EQ(dm->getGroceryValue(type), owned + amount);

    EXPECT_TRUE(cell->getBuyButton()->isVisible()) << "until the cell's next check";
    advance(0.55);
    EXPECT_FALSE(cell->getBuyButton()->isVisible());
    EXPECT_TRUE(cell->getSoldOutButton()->isVisible());
    // Tags outside the six offers sell nothing.
    for (int tag : {6, 99, -1, 101}) {
        // 6 is the first index past the offers and -1 the refusing button's tag. The balance still
        // covers the first offer's price, so a wrong sale of it would show.
        Custom_Pop* b = mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, nullptr);
        b->setTagNum(tag);
        shop->popCallback_Ok(b);
        EXPECT_EQ(dm->getDia(), price) << tag;
    }
}

TEST_F(SecretShop, TheDiamondResetCostsThreeHundredOnceADay) {
    PopupSecretShop* shop = openShop();
    const std::vector<int> before = list();
    // Unlike an offer, the reset opens its confirmation even when the diamonds fall short; the 300
    // are checked on the answer. A refusal must leave both the balance and the list alone.
    setDia(299);
    tap(shop->getDiaResetButton());
    press(confirmation(), PopupSecretShop::kResetTag);
    EXPECT_TRUE(hasBox(shop, "TEXT_MAIN_43"));
    EXPECT_EQ(dm->getDia(), 299);
    EXPECT_EQ(list(), before);

    setDia(300);
    tap(shop->getDiaResetButton());
    C_MESSAGE_BOX* box = confirmation();
    ASSERT_NE(box, nullptr);
    press(box, PopupSecretShop::kResetTag);
    EXPECT_EQ(dm->getDia(), 0);
    // Two flags with similar names: the ByDia one records that the daily reset is used and stays
    // set, while the other marks a new list the cells have not taken yet.
    EXPECT_TRUE(dm->getIsResetSecretShopListByDia());
    EXPECT_FALSE(dm->getIsResetSecretShopList()) << "the cells were rebuilt at once";
    EXPECT_FALSE(shop->getDiaResetButton()->isTouchEnabled());
    EXPECT_TRUE(hasBox(shop, "TEXT_POP_SECRET_SHOP_14"));
    EXPECT_EQ(saveFile()["secret_shop_list_00"].asInt(), dm->getSecretShopListNum(0));
    mgr->deleteAll();
    // The new popup has to learn from the store that the reset is used, as the old screen is gone.
    shop = openShop();
    EXPECT_FALSE(shop->getDiaResetButton()->isTouchEnabled()) << "until the daily reset";
}

TEST_F(SecretShop, AdResetsWaitTheirPeriodAndAGoldTicketSkipsTheAd) {
    C_SETTINGS::init()->set("game_mode", "1");
    // A ticket running three more days, 3 * 86400 = 259200 seconds past the server's present time.
    dm->setGoldticketPossibleTime(dm->getServerTime() + 3 * 86400);
    PopupSecretShop* shop = openShop();
    // The button is built switched off, and the first tick switches it on when no wait is running.
    advance(1.0);
    ASSERT_TRUE(shop->getAdResetButton()->isTouchEnabled());
    tap(shop->getAdResetButton());
    // One of the three resets is taken.
    EXPECT_EQ(dm->getSecretShopAdsCount(), 2);
    EXPECT_TRUE(dm->getIsResetSecretShopList()) << "a new list, drawn at once";
    EXPECT_EQ(shop->getAdWait(), 600);
    // The store keeps the moment of the reset, from which a later opening works out what remains
    // of the wait.
    EXPECT_EQ(dm->getAdmobAdsTimeSecretShop(), dm->getServerTime());
    EXPECT_FALSE(shop->getAdResetButton()->isTouchEnabled());
    EXPECT_TRUE(shop->getWaitLabel()->isVisible());
    advance(1.0);
    EXPECT_FALSE(dm->getIsResetSecretShopList()) << "rebuilt by the next tick";
    EXPECT_EQ(shop->getAdsLeftLabel()->getString(), C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_SECRET_SHOP_9"), {2}));
    const int left = shop->getAdWait();
    tap(shop->getAdResetButton());
    EXPECT_EQ(dm->getSecretShopAdsCount(), 2) << "ignored while the wait runs";
    EXPECT_EQ(shop->getAdWait(), left);

    // None left: the hint only.
    dm->setSecretShopAdsCount(-2);
    // The wait is still running, yet this tap is answered: having no resets left is reported even
    // then, while the tap before it did nothing.
    tap(shop->getAdResetButton());
    EXPECT_TRUE(hasBox(scene, "TEXT_POP_SECRET_SHOP_18"));
}

TEST_F(SecretShop, WithoutATicketTheAdIsAskedForAndTheWaitStarts) {
    // The ad service is shared between tests, so it is reset before the listener and the ad are
    // set up. The steps let the ad load before the shop asks for one.
    platform::AdMob::instance().reset();
    platform::AdMob::instance().setListener(dm);
    platform::AdMob::instance().cache("rewarded");
    step(2);
    PopupSecretShop* shop = openShop();
    advance(1.0);
    // Leaves the show call of the coming tap as the one call to count.
    platform::PlatformRecorder::instance().clear();
    const double dia = dm->getDia();
    tap(shop->getAdResetButton());
    // The kind of reward is noted in the store when the ad is asked for, so that the listener
    // knows what to pay when the ad ends.
    EXPECT_EQ(dm->getAdmobRewardType(), AdRewardTypes::kSecretShopReset) << "not the shop's diamond offer";
    EXPECT_EQ(platform::PlatformRecorder::instance().callsOf("admob", "show").size(), 1u);
    EXPECT_EQ(shop->getAdWait(), 600);
    EXPECT_EQ(dm->getSecretShopAdsCount(), 3) << "the listener takes the reset when the ad pays";
    // The ad plays to its end: the reset is taken and the open screen redraws the new list.
    advance(2.5);
    EXPECT_EQ(dm->getSecretShopAdsCount(), 2);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia) << "the secret shop's ad pays no diamonds";
    // Long enough for the next one-second tick, where the screen finds the flag raised and
    // rebuilds its cells.
    advance(1.1);
    EXPECT_FALSE(dm->getIsResetSecretShopList()) << "the screen took the new list";
    EXPECT_TRUE(hasBox(scene, "TEXT_POP_SECRET_SHOP_14")) << "and said so as it built its cells again";
    platform::AdMob::instance().reset();
}

TEST_F(SecretShop, OpenedNineMinutesFiftyAfterTheLastAdResetTheWaitCountsTenTicks) {
    // 590 of the 600 seconds have passed, which leaves a wait of 10.
    dm->setAdmobAdsTimeSecretShop(dm->getServerTime() - 590);
    PopupSecretShop* shop = openShop();
    EXPECT_EQ(shop->getWaitLabel()->getString(), "00:00") << "built before the wait is worked out";
    EXPECT_EQ(shop->getAdWait(), 10);
    // The first tick shows 00:09 and the tenth 00:00. The button is still off at 00:00; it takes
    // one more tick to switch it on and hide the label.
    for (int tick = 9; tick >= 0; --tick) {
        advance(1.0);
        EXPECT_EQ(shop->getWaitLabel()->getString(), eng::stringFormat("00:%02d", tick));
        EXPECT_FALSE(shop->getAdResetButton()->isTouchEnabled());
    }
    advance(1.0);
    EXPECT_TRUE(shop->getAdResetButton()->isTouchEnabled());
    EXPECT_FALSE(shop->getWaitLabel()->isVisible());

    mgr->deleteAll();
    dm->setIsServerConnect(false);
    shop = openShop();
    // The last reset is still stored as 590 seconds old, but without the server's clock the
    // elapsed time is not counted.
    EXPECT_EQ(shop->getAdWait(), 600) << "no server: the full period";
}

}  // namespace

// The guild shop: the cells' checks and confirmation, and what a confirmed purchase gives.
#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "items/C_STONE.h"
#include "items/C_STONE_MGR.h"
#include "screens/guild/C_Guild_Shop_Slot_01.h"
#include "screens/guild/C_Guild_Shop_Slot_02.h"
#include "screens/guild/PopupGuild.h"
#include "tests/screens/guild/GuildFixture.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"

using namespace eng;

namespace screens_test {
namespace {

// Drives the shop page through an opened guild popup: a cell's buy() either shows a toast or opens
// the box named guild_shop_confirm, and popCallback_Ok on that box pays and makes the runes. The
// tests put an offer's tag on the box before that callback, or 0 to cancel. Coins and held runes
// decide the outcome, so they are set to exact values before buy(). SetUp replaces both the rune
// manager and the popup, so pointers taken before it must not be used afterwards.
class GuildShopTest : public GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        stones = C_STONE_MGR::init();
        // The argument is the difference to 100, in the same way as setCoins below. The cases
        // count on room for exactly 100 runes: 97 held plus 3 bought still fits, 98 plus 3 does
        // not.
        dm->setStoneInventoryMax(100 - dm->getStoneInventoryMax());
        screen = open<PopupGuild>(C_POPUP_MGR::POPUP_GUILD);
        ASSERT_NE(screen, nullptr);
        mgr->setCheckPopup(screen);
        // Drops what opening the popup sent, so that later counts cover the purchase alone.
        clearSent();
    }
    void TearDown() override {
        C_STONE_MGR::release();
        GuildFixture::TearDown();
    }
    // addGuildCoin takes a change, not a balance: with 50 coins held, setCoins(300) adds 250.
    void setCoins(double n) { dm->addGuildCoin(n - dm->getGuildCoin(), false); }
    // Types cycle through 1 to 5, so seven runes get 1, 2, 3, 4, 5, 1, 2, all of grade 0. A failed
    // ASSERT leaves this helper but not the test that called it.
    void holdRunes(int n) {
        for (int i = 0; i < n; ++i) ASSERT_NE(stones->createGachaStone(1 + i % 5, 0), nullptr);
    }
    int runes() const { return static_cast<int>(stones->getStoneArrary().size()); }

    C_STONE_MGR* stones = nullptr;
    PopupGuild* screen = nullptr;
};

TEST_F(GuildShopTest, TheFourOffersStackDownTheShopPage) {
    ui::ScrollView* page = screen->getPage(4);
    const float w = page->getContentSize().width;
    for (int k = 0; k < PopupGuild::kShopCells; ++k) {
        C_GUILD_SHOP_CELL* c = screen->getShopCell(k);
        ASSERT_NE(c, nullptr) << k;
        const float h = c->getSlot()->getContentSize().height;
        // The first cell sits half its height below 300 and each later one h + 2 lower. With h =
        // 60 the first two y values are 270 and 208.
        EXPECT_EQ(c->getPosition(), Vec2(4 + w / 2, 300 - ((h + 2) * k + h / 2))) << k;
    }
    EXPECT_NE(dynamic_cast<C_Guild_Shop_Slot_01*>(screen->getShopCell(1)), nullptr);
    EXPECT_NE(dynamic_cast<C_Guild_Shop_Slot_02*>(screen->getShopCell(2)), nullptr);
    EXPECT_EQ(screen->getShopCell(0)->getPriceLabel()->getString(), text("TEXT_POP_GUILD_46"));
    EXPECT_EQ(screen->getShopCell(3)->getPriceLabel()->getString(), text("TEXT_POP_GUILD_53"));
}

TEST_F(GuildShopTest, TheCoinCheckComesFirstThenTheRuneRoom) {
    struct Case {
        int cell;
        double coins;
        int held;
        const char* toastKey;  // null: the confirmation box opens
    };
    // The cases sit on the limits: 300 coins pay for cell 0 and 299 do not; cell 3 makes five
    // runes, so 97 held is too many, while cell 2 makes one and fits at 99. With 7999 coins and
    // 100 runes both checks fail, and the coin toast shows which one runs first.
    for (const Case& c : {Case{0, 300, 0, nullptr}, Case{0, 299, 0, "TEXT_POP_GUILD_51"}, Case{0, 300, 97, nullptr},
                          Case{3, 8000, 97, "TEXT_POP_GACHA_116"}, Case{3, 7999, 100, "TEXT_POP_GUILD_51"},
                          Case{2, 2000, 99, nullptr}, Case{1, 1000, 98, "TEXT_POP_GACHA_116"}}) {
        // gtest has already run SetUp once and runs TearDown after the body, so tearing down first
        // keeps the calls paired and gives each case a fresh popup.
        TearDown();
        SetUp();
        setCoins(c.coins);
        holdRunes(c.held);
        screen->getShopCell(c.cell)->buy();
        Custom_Pop* box = popupNamed("guild_shop_confirm");
        if (!c.toastKey) {
            EXPECT_NE(box, nullptr) << c.cell << " " << c.coins << " " << c.held;
        } else {
            EXPECT_EQ(box, nullptr) << c.cell << " " << c.coins << " " << c.held;
            EXPECT_EQ(boxesShowing(screen, text(c.toastKey)), 1) << c.cell << " " << c.coins << " " << c.held;
        }
        EXPECT_EQ(dm->getGuildCoin(), c.coins) << "the cell spends nothing";
    }
}

TEST_F(GuildShopTest, AConfirmedPurchaseTakesTheCoinsAndGivesItsRunes) {
    struct Case {
        int cell, price, runes, grade;
    };
    for (const Case& c : {Case{0, 300, 3, 0}, Case{1, 1000, 3, 1}, Case{2, 2000, 1, 2}, Case{3, 8000, 5, 2}}) {
        TearDown();
        SetUp();
        // The 20 coins on top make the remainder the same for all four offers and show that the
        // exact price was taken.
        setCoins(c.price + 20);
        screen->getShopCell(c.cell)->buy();
        Custom_Pop* box = popupNamed("guild_shop_confirm");
        ASSERT_NE(box, nullptr) << c.cell;
        // The cell number splits into the two arguments of offer(): cell 3 becomes offer(1, 1) and
        // cell 2 becomes offer(1, 0).
        box->setTagNum(C_GUILD_SHOP_CELL::offer(c.cell / 2, c.cell % 2).tag);
        screen->popCallback_Ok(box);
        EXPECT_FALSE(isOpen(box));
        EXPECT_EQ(dm->getGuildCoin(), 20) << c.cell;
        ASSERT_EQ(runes(), c.runes) << c.cell;
        for (C_STONE* r : stones->getStoneArrary()) {
            EXPECT_EQ(r->eGrade, c.grade) << c.cell;
            EXPECT_GE(r->eType, 1);
            EXPECT_LE(r->eType, 5);
        }
        EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), c.runes) << "one reward cell each";
        flush();
        EXPECT_EQ(sentCount("user_data_update.php"), 1) << c.cell;
        EXPECT_EQ(sentCount("user_data_save.php"), 2) << c.cell;
        // The runes are in the save file, not only in memory.
        C_STONE_MGR::release();
        // The pointer from before release() must be replaced, because runes() and TearDown work on
        // the current manager.
        stones = C_STONE_MGR::init();
        stones->loadStoneData(0);
        EXPECT_EQ(runes(), c.runes) << c.cell;
    }
}

TEST_F(GuildShopTest, ThePaymentChecksTheRuneRoomAgainAndRefusesWithoutSpending) {
    setCoins(320);
    // 96 + 3 = 99 passes the cell's check. The two runes added later make it 98 + 3 = 101, so the
    // same purchase must fail at payment.
    holdRunes(96);
    screen->getShopCell(0)->buy();
    Custom_Pop* box = popupNamed("guild_shop_confirm");
    ASSERT_NE(box, nullptr) << "room for three when the box opened";
    holdRunes(2);  // made elsewhere while the box waited
    const int held = runes();
    box->setTagNum(C_GUILD_SHOP_CELL::offer(0, 0).tag);
    screen->popCallback_Ok(box);
    EXPECT_FALSE(isOpen(box));
    EXPECT_EQ(dm->getGuildCoin(), 320) << "nothing spent";
    EXPECT_EQ(runes(), held) << "no rune made";
    flush();
    EXPECT_EQ(sentCount("user_data_update.php"), 0);
}

TEST_F(GuildShopTest, TheCancelOfTheBoxOnlyClosesIt) {
    // 5000 coins and an empty inventory would allow this purchase, so the unchanged balance comes
    // from the tag 0.
    setCoins(5000);
    screen->getShopCell(0)->buy();
    Custom_Pop* box = popupNamed("guild_shop_confirm");
    ASSERT_NE(box, nullptr);
    box->setTagNum(0);
    screen->popCallback_Ok(box);
    EXPECT_FALSE(isOpen(box));
    EXPECT_EQ(dm->getGuildCoin(), 5000);
    EXPECT_EQ(runes(), 0);
}

TEST_F(GuildShopTest, KoreanNarrowsTheRuneOffersNameAndDescription) {
    TearDown();
    SetUp();
    // The language is set before the popup is opened again, so the new cells are built under it.
    // The popup from SetUp is deleted, and screen has to follow the new one.
    dm->setLangType(NAMEINFO::E_LANGUAGE_KOREAN);
    mgr->deletePopup(screen);
    screen = open<PopupGuild>(C_POPUP_MGR::POPUP_GUILD);
    ASSERT_NE(screen, nullptr);
    auto* runeOffer = dynamic_cast<C_Guild_Shop_Slot_02*>(screen->getShopCell(2));
    ASSERT_NE(runeOffer, nullptr);
    EXPECT_FLOAT_EQ(runeOffer->getTitleLabel()->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(runeOffer->getDescLabel()->getScaleX(), 0.75f);
}

}  // namespace
}  // namespace screens_test

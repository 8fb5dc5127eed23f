// The windowed equipment popup: stats board, page switch and exit, item page and equipping, and
// its sales with their own refunds.
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "items/C_INVENTORY_MGR.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/C_RUNE_PAGE.h"
#include "screens/equipment/PopupEquipment.h"
#include "tests/screens/equipment/ItemPopupsFixture.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

namespace screens_test {
namespace {

// Shared set-up for the windowed popup. Call window() first in a test, since the helpers work on
// the popup it stores.
class OlderEquipmentTest : public ItemPopupsFixture {
protected:
    void SetUp() override {
        ItemPopupsFixture::SetUp();
        standIn(C_POPUP_MGR::POPUP_TUTORIAL);
        // Both tutorials seen unless a case says otherwise.
        dm->setIsTutorialPop(true, 8);
        // With both tutorials seen, no tutorial popup gets in the way of the other checks. A test
        // that needs one sets its flag back to false.
        dm->setIsTutorialPop(true, 30);
    }
    PopupEquipment* window() {
        popup = open<PopupEquipment>(C_POPUP_MGR::POPUP_EQUIPMENT);
        return popup;
    }
    // Makes the item detail popup above the window report a result tag. The window may delete that
    // popup while handling it, so use the returned pointer for comparison and don't read through
    // it.
    StandInPopup* report(int tag) {
        StandInPopup* child = childOf(popup, C_POPUP_MGR::POPUP_EQUIP_ITEM);
        child->report(tag);
        return child;
    }
    // Counts item cells among the list's children. The cast gives null for any other node, which
    // adds 0.
    int listedCells() const {
        int n = 0;
        for (eng::Node* c : popup->getItemList()->getInnerContainer()->getChildren())
            n += dynamic_cast<C_Inventory_Slot*>(c) != nullptr;
        return n;
    }
    int tutorialsOpened(int type) const {
        int n = 0;
        for (int t : m_tutorialTypes) n += t == type;
        return n;
    }
    // Records the type of every tutorial opened.
    void watchTutorials() {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [this]() -> Custom_Pop* {
            m_tutorialTypes.push_back(dm->getTutorialPopNow());
            return StandInPopup::create();
        });
    }
    // Null until window() runs, and replaced at each further call.
    PopupEquipment* popup = nullptr;
    std::vector<int> m_tutorialTypes;
};

TEST_F(OlderEquipmentTest, TheCombatPowerIsNarrowerAboveTenMillion) {
    // The limit itself still gets the wide scale: 10000000 gives 0.9 and one more gives 0.75.
    struct Case { double power; float scale; } cases[] = {{0, 0.9f}, {10000000, 0.9f}, {10000001, 0.75f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PopupEquipment::powerScaleX(c.power), c.scale) << c.power;
    window();
    EXPECT_FLOAT_EQ(popup->getStatValue(0)->getScaleX(), PopupEquipment::powerScaleX(dm->getAttackPower(0)));
    EXPECT_EQ(popup->getStatValue(0)->getString(), C_ITEM_TEXTS::amount(dm->getAttackPower(0)));
}

// The combat power's tag and value share their strip side by side, however large the value:
// the tag at the strip's left end, the value narrowed into the room left of it.
TEST_F(OlderEquipmentTest, TheCombatPowerTagNeverCoversItsValue) {
    window();
    C_Button* tag = popup->getStatTag(0);
    eng::Node* strip = tag->getParent();
    // The first box must end before the second begins, with half a unit allowed for rounding in
    // the float positions.
    const auto apart = [](const eng::Rect& a, const eng::Rect& b) { return a.getMaxX() <= b.getMinX() + 0.5f; };
    // Compares the horizontal extent only, as the tag and the value share the strip's width.
    const auto within = [](const eng::Rect& in, const eng::Rect& out) {
        return in.getMinX() >= out.getMinX() - 0.5f && in.getMaxX() <= out.getMaxX() + 0.5f;
    };
    EXPECT_TRUE(apart(tag->getWorldBoundingBox(), popup->getStatValue(0)->getWorldBoundingBox()));
    EXPECT_TRUE(within(tag->getWorldBoundingBox(), strip->getWorldBoundingBox()));
    // The values grow from one digit to fourteen characters, so the layout is tried both with room
    // to spare and when the value must shrink.
    for (const char* value : {"0", "106", "1,234,567", "987,654,321", "12,345,678,901"}) {
        C_Button* t = C_Button::create("main_ab_state_bg.png", "", "", eng::ui::TextureResType::PLIST);
        t->setScale(0.8f);
        strip->addChild(t);
        eng::Label* caption = C_SCREEN_PARTS::addLabel(t, text("TEXT_MAIN_288"), 1, {25, 7});
        // The position given here does not matter, as tagBesideValue() lays out both nodes
        // afterwards.
        eng::Label* v = C_SCREEN_PARTS::addLabel(strip, value, 2, {0, 0});
        C_SCREEN_PARTS::tagBesideValue(strip, t, caption, v);
        EXPECT_TRUE(apart(t->getWorldBoundingBox(), v->getWorldBoundingBox())) << value;
        EXPECT_TRUE(within(v->getWorldBoundingBox(), strip->getWorldBoundingBox())) << value;
        EXPECT_TRUE(within(caption->getWorldBoundingBox(), t->getWorldBoundingBox())) << value;
        // Both nodes leave the strip before the next value, so one round's tag cannot affect the
        // next.
        t->removeFromParent();
        v->removeFromParent();
    }
}

TEST_F(OlderEquipmentTest, AStatIconTouchedTwiceShowsItsDescriptionTwice) {
    window();
    C_Button* icon = popup->getStatIcon(1);
    C_Button* tag = popup->getStatTag(1);
    // A press swaps the icon for its tag, so the second touch has to go to the tag, which then
    // brings the icon back.
    icon->pushDownEvent();
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(tag->isVisible());
    tag->pushDownEvent();
    EXPECT_TRUE(icon->isVisible());
    int shown = 0;
    // Counts the boxes that carry this description. Two are expected because the second press must
    // show it again and not just swap the nodes.
    for (const std::string& t : boxTexts(popup)) shown += t == text("TEXT_MAIN_33");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(popup->getStatIcon(0), nullptr) << "the combat power has no icon";
}

TEST_F(OlderEquipmentTest, TheSwitchSwapsThePagesAndOpensItsTutorialOnlyWhileUnseen) {
    watchTutorials();
    // SetUp() marked this tutorial as seen, so it is made unseen again before the window opens.
    dm->setIsTutorialPop(false, 30);
    window();
    EXPECT_TRUE(popup->getItemPage()->isVisible());
    EXPECT_FALSE(popup->getRunePage()->isVisible());
    popup->getSwitch()->releaseUpEvent();
    EXPECT_FALSE(popup->getItemPage()->isVisible());
    EXPECT_TRUE(popup->getRunePage()->isVisible());
    EXPECT_EQ(tutorialsOpened(30), 1);
    dm->setIsTutorialPop(true, 30);  // the tutorial marks itself seen
    // From the rune page, three presses lead to the item page, back to the runes and to the items
    // again. The rune page is thus shown once more without a second tutorial.
    for (int i = 0; i < 3; ++i) popup->getSwitch()->releaseUpEvent();
    EXPECT_EQ(tutorialsOpened(30), 1);
    EXPECT_TRUE(popup->getItemPage()->isVisible());

    dm->setIsTutorialPop(false, 8);
    popup->getItemTab(0)->releaseUpEvent();
    EXPECT_EQ(tutorialsOpened(8), 1);
    dm->setIsTutorialPop(true, 8);
    popup->getItemTab(0)->releaseUpEvent();
    EXPECT_EQ(tutorialsOpened(8), 1) << "seen: no tutorial at each paint of tab 0";
}

TEST_F(OlderEquipmentTest, TheExitHidesItOnTheStackAndRaisesTheStatsFlag) {
    window();
    // Cleared after opening, so a true value later can come only from the exit button.
    dm->setStatChange(false);
    popup->getExitButton()->releaseUpEvent();
    // The exit hides the window and turns off its touches but keeps it on the popup stack, so it
    // is not deleted.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->isTouchEnabled());
    EXPECT_TRUE(onStack(popup));
    EXPECT_TRUE(dm->getStatChange());
    EXPECT_TRUE(mainLayer->isTouchEnabled()) << "the layer under it takes touches again";
}

TEST_F(OlderEquipmentTest, TheCurrencyPlusesRaiseTheStatsFlagOrDoNothing) {
    window();
    dm->setStatChange(false);
    popup->getDiamondPlus()->releaseUpEvent();
    // The diamond button is checked first, while the flag is still clear, because the gold button
    // sets it.
    EXPECT_FALSE(dm->getStatChange());
    popup->getGoldPlus()->releaseUpEvent();
    EXPECT_TRUE(dm->getStatChange());
}

TEST_F(OlderEquipmentTest, TheListHoldsOneHundredAndFiftyPlaces) {
    dm->setInventoryMax(0, 50);  // 200 places: the manager loads all 151
    // One item more than the list can show, so the test separates what is loaded (151) from what
    // is listed (150).
    addItems(151, 0, 3);
    ASSERT_EQ(im->getItemCountMax(), 151);
    window();
    EXPECT_EQ(listedCells(), 150);
    // The child count equals the cell count above, so the list holds nothing besides item cells.
    EXPECT_EQ(popup->getItemList()->getInnerContainer()->getChildrenCount(), 150u) << "no squares past the list";
    popup->getItemTab(9)->releaseUpEvent();
    EXPECT_EQ(popup->getCurrentTab(), 9);
    EXPECT_EQ(listedCells(), 150) << "tabs 4..12 list everything";
    EXPECT_EQ(im->getItemCountMax(), 151) << "the whole inventory is loaded again after a tab";
}

TEST_F(OlderEquipmentTest, AnEquipWearsTheItemAndPutsTheRunePageOnTabZero) {
    C_ITEM* it = addItem(2, 6);
    const int num = it->nUniqueNum, record = it->nItemNum;
    window();
    // Moves the rune page away from tab 0 first. Otherwise the later check for tab 0 would pass
    // without any reset.
    popup->getRunePage()->setTabStone(3);
    popup->getRunePage()->setInventoryStone(3);
    im->setSelectItemNum(num);
    StandInPopup* child = report(21);
    EXPECT_FALSE(onStack(child));
    EXPECT_TRUE(im->getItemFromUniqueNum(num)->isEquipment);
    EXPECT_TRUE(savedFile()[C_ITEM::recordKey(0, record)]["isEquipment"].asBool());
    EXPECT_EQ(popup->getRunePage()->getTab(), 0);
    EXPECT_NE(C_INVENTORY_MGR::getInstance()->getEquipSlot(im->getItemFromUniqueNum(num)), nullptr);

    im->setSelectItemNum(num);
    report(22);
    EXPECT_FALSE(im->getItemFromUniqueNum(num)->isEquipment);
}

TEST_F(OlderEquipmentTest, ASaleRefundsByItsOwnRulesAndPaysInTenCoins) {
    // skip
    struct Case { int grade, enhance; double rolls, material; } cases[] = {
        {7, 40, 1040, 2 * 4.0}, {1, 24, 240, 0}, {7, 0, 0, 2 * 4.0},
    };
    // Each round sells a piece from a fresh window. Grade 7 with a refine value of 4 returns 2 x 4
    // = 8 of the material, and grade 1 returns none, whatever the enhancement.
    for (const Case& c : cases) {
        C_ITEM* it = addItem(0, 10, c.grade, c.enhance);
        it->fRefineStoneValue = 4;
        // The sale goes through only for a piece marked like this. The next test shows the refusal
        // without the mark.
        it->isSale = true;
        it->saveItem(0, false);
        const int num = it->nUniqueNum, record = it->nItemNum;
        // Price and numbers are copied now because the item no longer exists after the sale.
        const double price = it->fPrice;
        window();
        // Balances are read after the window opens, so the differences below come from the sale
        // alone.
        const double gold = dm->getGold(), rolls = dm->getEnhanceRoll(), material = dm->getGroceryValue(9);
        im->setSelectItemNum(num);
        report(14);
        EXPECT_EQ(im->getItemFromUniqueNum(num), nullptr) << c.enhance;
        EXPECT_FALSE(savedFile().isMember(C_ITEM::recordKey(0, record)));
        EXPECT_DOUBLE_EQ(dm->getEnhanceRoll() - rolls, c.rolls) << "+" << c.enhance;
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(9) - material, c.material) << "grade " << c.grade;
        EXPECT_DOUBLE_EQ(popup->getSalePrice(), price);
        EXPECT_LT(dm->getGold(), gold + price) << "the coins are still flying";
        // Passes the two seconds after which the full price has arrived and the file is written.
        advance(2.1);
        EXPECT_DOUBLE_EQ(dm->getGold(), gold + price);
        EXPECT_DOUBLE_EQ(savedFile()["gold"].asDouble(), gold + price) << "written 2 s after the sale";
        C_POPUP_MGR::getInstance()->deletePopup(popup);
    }
}

TEST_F(OlderEquipmentTest, AWornOrLockedPieceIsNotSoldByAReport) {
    for (bool worn : {true, false}) {
        C_ITEM* it = addItem(0, 10);
        it->isEquipment = worn;
        // Each round has a single reason for refusal: the first piece is marked for sale but worn,
        // the second is not worn but lacks the mark.
        it->isSale = worn;
        it->saveItem(0, false);
        const int num = it->nUniqueNum;
        window();
        im->setSelectItemNum(num);
        report(14);
        EXPECT_NE(im->getItemFromUniqueNum(num), nullptr) << worn;
        EXPECT_EQ(popup->getSalePrice(), 0);
        C_POPUP_MGR::getInstance()->deletePopup(popup);
    }
}

TEST_F(OlderEquipmentTest, OneMorePlaceIsRefusedFromOneHundredAndFiftyPlaces) {
    ASSERT_EQ(dm->getInventoryMax(0), 150) << "the smallest inventory";
    window();
    popup->getPlaceButton()->releaseUpEvent();
    EXPECT_TRUE(boxShows(popup, "TEXT_MAIN_237"));
    // The refusal is just a text box, so no confirmation popup may be opened.
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_OK), 0);
}

TEST_F(OlderEquipmentTest, APurchaseReportSpendsNothingAtTheCap) {
    dm->addDia(1000 - dm->getDia(), false);
    window();
    report(100);
    // The first report costs 100 diamonds and adds one place, from 150 to 151.
    EXPECT_EQ(dm->getDia(), 900);
    EXPECT_EQ(dm->getInventoryMax(0), 151);
    EXPECT_EQ(popup->getItemCount()->getString(), "(0/151)");
    // This takes the inventory to its cap of 200. The second report must then leave both the
    // diamonds and the places as they are.
    dm->setInventoryMax(0, 100);
    report(100);
    EXPECT_EQ(dm->getDia(), 900);
    EXPECT_EQ(dm->getInventoryMax(0), 200);
}

}  // namespace
}  // namespace screens_test

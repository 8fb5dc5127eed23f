// The equipment item detail: its panels beside the worn piece, names, value formats and
// comparison marks; its actions, and what it does with its children's results.
#include <gtest/gtest.h>

#include "core/C_TEXT_MGR.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/PopupEquipItem.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/screens/equipment/ItemPopupsFixture.h"
#include "tests/support/FramePixels.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

class EquipItemTest : public ItemPopupsFixture {
protected:
    void SetUp() override {
        ItemPopupsFixture::SetUp();
        // The screens behind the enhance and sell buttons are replaced, so a test can count them
        // on the popup stack and send their result tags by hand instead of playing through them.
        for (int v : {C_POPUP_MGR::POPUP_ITEM_UPGRADE, C_POPUP_MGR::POPUP_ITEM_UPGRADE_ANI, C_POPUP_MGR::POPUP_ITEM_SELL})
            standIn(v);
    }
    PopupEquipItem* detail(const C_ITEM* item) { return open<PopupEquipItem>(C_POPUP_MGR::POPUP_EQUIP_ITEM, item); }
    // A row without a mark label gives "(none)", which keeps it apart from a row whose label
    // exists but is empty, as in the case with nothing worn below.
    static std::string markOf(const C_ITEM_PANEL::Row& r) { return r.mark ? r.mark->getString() : "(none)"; }
    // Needs a row that has a mark: unlike markOf, this reads the label without a null check.
    static eng::Color4B colourOf(const C_ITEM_PANEL::Row& r) { return r.mark->getTextColor(); }
    // Set while the fixture object is constructed, which is before SetUp runs, so the director has
    // to know its window size by then.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
};

TEST_F(EquipItemTest, PanelsSitByWhatIsWornAndMarkOnlyAComparison) {
    struct Case {
        const char* what;
        bool selectedWorn, otherWorn;
        // Horizontal offset from the window centre: -99 is the place of the worn piece, 129 the
        // place of a piece that is not worn.
        float selectedDx;
        bool twoPanels;
        const char* mark;  // of the selected item's first row
    } cases[] = {
        {"worn", true, false, -99, false, "-"},
        {"unworn, nothing worn", false, false, 129, false, ""},
        {"unworn beside a worn piece", false, true, 129, true, "▲"},
    };
    for (const Case& c : cases) {
        // The worn piece shares part 2 with the selected one and exists before the popup opens.
        // Its 10 against the selected 20 gives the up mark of the third case.
        if (c.otherWorn) makeItem(2, 5, {{NAMEINFO::ATK_MIN, 10}}, {}, true);
        C_ITEM* it = makeItem(2, 8, {{NAMEINFO::ATK_MIN, 20}}, {}, c.selectedWorn);
        PopupEquipItem* p = detail(it);
        // An assertion that ends the test, since the next lines dereference the popup.
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_FLOAT_EQ(p->getSelectedPanel().getPanel()->getPositionX(), win.width / 2 + c.selectedDx) << c.what;
        EXPECT_FLOAT_EQ(p->getSelectedPanel().getPanel()->getPositionY(), win.height / 2 - 8) << c.what;
        EXPECT_EQ(p->hasEquippedPanel(), c.twoPanels) << c.what;
        if (c.twoPanels) {
            EXPECT_FLOAT_EQ(p->getEquippedPanel().getPanel()->getPositionX(), win.width / 2 - 99) << c.what;
        }
        EXPECT_EQ(markOf(p->getSelectedPanel().basicRow(0)), c.mark) << c.what;
        // Both clean-ups matter to the next pass. If the worn item of the first case stayed worn,
        // the second case would no longer be the one with nothing worn.
        C_POPUP_MGR::getInstance()->deletePopup(p);
        unwearAll();
    }
}

TEST_F(EquipItemTest, ItsTransparentTouchCatcherLeavesTheScreenAsItWas) {
    // Measured before the popup opens, as the base that the later share is compared with.
    const double before = testing_support::whiteShareOfFrame();
    PopupEquipItem* p = detail(makeItem(2, 8, {{NAMEINFO::ATK_MIN, 20}}, {}, false));
    ASSERT_NE(p, nullptr);
    step(1);
    // The catcher is a white picture over the whole window made fully transparent: beside the
    // panel the screen shows what is under the popup, never white.
    EXPECT_LT(testing_support::whiteShareOfFrame(), before + 0.15);
}

TEST_F(EquipItemTest, ACaptionedButtonOfAMissingFrameIsThePlaceholderWithItsCaption) {
    eng::Label* caption = nullptr;
    // The frame name is one that is not listed, so the button has to fall back to the placeholder
    // picture. The label comes back through the third argument.
    C_Button* b = C_ITEM_PANEL::captioned("frame_nobody_lists.png", "TEXT_POP_ITEM_31", &caption);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getParent(), b);
    EXPECT_EQ(caption->getString(), C_DATA_MANAGER::getInstance()->getTextData("TEXT_POP_ITEM_31"));
    ASSERT_NE(b->getRendererNormal(), nullptr);
    EXPECT_TRUE(b->getRendererNormal()->isPlaceholder());
    // The caption is a child of the button, so half of the button's content size puts it in the
    // middle.
    EXPECT_EQ(caption->getPosition(), eng::Vec2(b->getContentSize().width / 2, b->getContentSize().height / 2));
}

TEST_F(EquipItemTest, NamesComeFromTheHeroAndThePart) {
    // The hero picks the first word and the part the second. Part 8 has one key for the whole
    // kind, while part 9 and hero 2 fall outside the table and give an empty format.
    struct Case { int hero, part; const char* format; } cases[] = {
        {0, 2, "ITEM_WARRIOR_ARMOR_%02d"},  {1, 7, "ITEM_ARCHER_NECKLACES_%02d"}, {0, 0, "ITEM_WARRIOR_WEAPON_%02d"},
        {1, 5, "ITEM_ARCHER_RING_%02d"},    {0, 8, "grocery"},                   {0, 9, ""},
        {2, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(C_ITEM_TEXTS::nameKeyFormat(c.hero, c.part), c.format) << c.hero << "/" << c.part;
    EXPECT_TRUE(logged("equip item error!!!")) << "part 9 is logged";

    // The real text tables are loaded here because the checks below compare finished names, not
    // keys. They are released again at the end of the test.
    C_TEXT_MGR::init()->loadTextDataAll();
    C_ITEM* armour = makeItem(2, 7, {{NAMEINFO::DEF, 3}});
    // Set before the popup opens, which is when the name is written. The format pads to two
    // digits, so number 7 gives ITEM_WARRIOR_ARMOR_07.
    armour->nNum = 7;
    EXPECT_EQ(detail(armour)->getSelectedPanel().getName()->getString(), "Bronze Cuirass");
    C_ITEM necklace;
    necklace.eType = ITEM::E_ITEM_TYPE(7);
    necklace.nNum = 7;
    // The item itself carries no hero. Its name follows the current character type, so the same
    // number 7 is looked up among the archer's necklaces once the type is 1.
    dm->setCharacterType(1, false);
    EXPECT_EQ(C_ITEM_TEXTS::itemName(necklace), "Hunter's Locket");
    // The key for part 8 has no number in it, so nNum plays no part in this name.
    necklace.eType = ITEM::E_ITEM_TYPE(8);
    EXPECT_EQ(C_ITEM_TEXTS::itemName(necklace), text("grocery"));
    // The data manager is a shared instance, so the character type is put back to 0 for whatever
    // runs next.
    dm->setCharacterType(0, false);
    C_TEXT_MGR::release();
}

TEST_F(EquipItemTest, ValuesArePrintedByTheirStatKind) {
    // Each value has a fraction that shows its rounding: 12.4 and 41.6 become whole numbers, 3.456
    // and 0.5 get two decimals and a percent sign, 12.34 gets one decimal and a percent sign.
    C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 12.4}, {NAMEINFO::CRT, 3.456}},
                          {{NAMEINFO::DIE, 0.5}, {NAMEINFO::CRT_DMG, 12.34}, {NAMEINFO::HP, 41.6}});
    const C_ITEM_PANEL& panel = detail(it)->getSelectedPanel();
    EXPECT_EQ(panel.basicRow(0).value->getString(), "12");
    EXPECT_EQ(panel.basicRow(1).value->getString(), "3.46%");
    EXPECT_EQ(panel.optionRow(0).value->getString(), "0.50%");
    EXPECT_EQ(panel.optionRow(1).value->getString(), "12.3%");
    EXPECT_EQ(panel.optionRow(2).value->getString(), "42");
    // The item was made with two basic values, so the third row has no value label at all, rather
    // than an empty one.
    EXPECT_EQ(panel.basicRow(2).value, nullptr) << "an empty row is left out";
    // The price is 20 for each level: 20 x 5 = 100.
    EXPECT_EQ(panel.getBarValue()->getString(), "100") << "the price of a level-5 item";
}

// Rows are matched by their place in the list, basic with basic and option with option. The
// numbers cover a lower value (20 against 30), a higher one (15 against 10), an equal one (4
// against 4) and an option row (2.5 against 2).
TEST_F(EquipItemTest, MarksCompareRowByRowWithTheWornPiece) {
    makeItem(3, 5, {{NAMEINFO::ATK_MIN, 30}, {NAMEINFO::ATK_MAX, 10}, {NAMEINFO::DEF, 4}}, {{NAMEINFO::CRT, 2}}, true);
    C_ITEM* it = makeItem(3, 6, {{NAMEINFO::ATK_MIN, 20}, {NAMEINFO::ATK_MAX, 15}, {NAMEINFO::DEF, 4}}, {{NAMEINFO::CRT, 2.5}});
    const C_ITEM_PANEL& panel = detail(it)->getSelectedPanel();
    struct Expect { const C_ITEM_PANEL::Row& row; const char* mark; eng::Color4B colour; } rows[] = {
        {panel.basicRow(0), "▼", {255, 30, 30, 255}},
        {panel.basicRow(1), "▲", {33, 184, 255, 255}},
        {panel.basicRow(2), "-", {100, 100, 100, 255}},
        {panel.optionRow(0), "▲", {33, 184, 255, 255}},
    };
    for (const Expect& e : rows) {
        EXPECT_EQ(markOf(e.row), e.mark);
        const eng::Color4B c = colourOf(e.row);
        // Alpha is left out of the comparison; red, green and blue are enough to tell the three
        // marks apart.
        EXPECT_EQ(std::make_tuple(c.r, c.g, c.b), std::make_tuple(e.colour.r, e.colour.g, e.colour.b)) << e.mark;
    }
}

TEST_F(EquipItemTest, BaseChecksShowTheValuesBeforeEnhancementAndCompareAgain) {
    // The third number is the value before enhancement: the worn piece shows 25 and has a base of
    // 12, the selected one below shows 30 with a base of 10.
    makeItem(1, 5, {{NAMEINFO::ATK_MIN, 25, 12}}, {}, true);
    C_ITEM* it = makeItem(1, 5, {{NAMEINFO::ATK_MIN, 30, 10}});
    PopupEquipItem* p = detail(it);
    // The row is held by reference through all the presses below, so every check reads the labels
    // as they stand after the latest press.
    const C_ITEM_PANEL::Row& row = p->getSelectedPanel().basicRow(0);
    EXPECT_EQ(markOf(row), "▲") << "30 against 25";
    EXPECT_EQ(row.base->getString(), "10");
    // The base label is made together with the value label and kept hidden. The check swaps which
    // of the two is visible.
    EXPECT_FALSE(row.base->isVisible());

    // Switches the selected panel alone. The worn side still counts with its enhanced 25, so 10
    // against 25 turns the mark down.
    p->getSelectedBaseCheck()->releaseUpEvent();
    EXPECT_TRUE(row.base->isVisible());
    EXPECT_FALSE(row.value->isVisible());
    EXPECT_EQ(markOf(row), "▼") << "10 against 25";

    // Now the worn side goes to its base as well. The selected check is still on from the press
    // before, which makes it 10 against 12.
    p->getEquippedBaseCheck()->releaseUpEvent();
    EXPECT_TRUE(p->getEquippedPanel().basicRow(0).base->isVisible());
    EXPECT_EQ(markOf(row), "▼") << "10 against 12";
    // A second press switches the selected panel back while the worn one stays on its base, giving
    // 30 against 12.
    p->getSelectedBaseCheck()->releaseUpEvent();
    EXPECT_TRUE(row.value->isVisible());
    EXPECT_EQ(markOf(row), "▲") << "30 against 12";
}

TEST_F(EquipItemTest, ARefreshWritesNewValuesAndKeepsTheMarks) {
    makeItem(4, 5, {{NAMEINFO::ATK_MIN, 25}}, {}, true);
    C_ITEM* it = makeItem(4, 5, {{NAMEINFO::ATK_MIN, 20}});
    PopupEquipItem* p = detail(it);
    // Changes the record behind the open popup from 20 to 40. Compared anew with the worn 25 it
    // would be marked up, so the down mark below shows that the refresh rewrites values and leaves
    // marks alone.
    it->fBasicValue_1 = 40;
    p->refreshItemInfo();
    const C_ITEM_PANEL::Row& row = p->getSelectedPanel().basicRow(0);
    EXPECT_EQ(row.value->getString(), "40");
    EXPECT_EQ(markOf(row), "▼") << "the mark of the opening comparison stays";
}

TEST_F(EquipItemTest, ButtonsFollowThePartAndWhetherItIsWorn) {
    // Part 8 keeps its equip button in view but dimmed and without touch. A worn piece swaps equip
    // for unequip and cannot be sold.
    struct Case { int part; bool worn; bool equipShown, equipTouch, unequipShown, sellTouch; } cases[] = {
        {8, false, true, false, false, true},
        {0, true, false, true, true, false},
        {0, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        C_ITEM* it = makeItem(c.part, 5, {{NAMEINFO::ATK_MIN, 5}}, {}, c.worn);
        PopupEquipItem* p = detail(it);
        EXPECT_EQ(p->getEquipButton()->isVisible(), c.equipShown) << c.part << c.worn;
        // Touch and opacity are checked only for a visible equip button, so the equipTouch entry
        // of the worn case is not used.
        if (c.equipShown) {
            EXPECT_EQ(p->getEquipButton()->isTouchEnabled(), c.equipTouch) << c.part;
            EXPECT_EQ(p->getEquipButton()->getOpacity(), c.equipTouch ? 255 : 100) << c.part;
        }
        EXPECT_EQ(p->getUnequipButton()->isVisible(), c.unequipShown) << c.part << c.worn;
        EXPECT_EQ(p->getSellButton()->isTouchEnabled(), c.sellTouch) << c.part << c.worn;
        EXPECT_EQ(p->getSellButton()->getOpacity(), c.sellTouch ? 255 : 100);
        C_POPUP_MGR::getInstance()->deletePopup(p);
        unwearAll();
    }
}

TEST_F(EquipItemTest, EquipAndUnequipReportTheirTags) {
    for (bool worn : {false, true}) {
        C_ITEM* it = makeItem(6, 5, {{NAMEINFO::ATK_MIN, 5}}, {}, worn);
        PopupEquipItem* p = detail(it);
        // The owner has to be bound before the press. Without a listener there would be no tag to
        // read.
        C_POPUP_OWNER::bindResult(p, owner());
        (worn ? p->getUnequipButton() : p->getEquipButton())->releaseUpEvent();
        // Guards back() on the next line, which must not be called on an empty list.
        ASSERT_FALSE(owner()->tags.empty());
        EXPECT_EQ(owner()->tags.back(), worn ? 22 : 21);
        EXPECT_TRUE(onStack(p)) << "the opener closes it";
        C_POPUP_MGR::getInstance()->deletePopup(p);
        unwearAll();
    }
}

TEST_F(EquipItemTest, TheLockIsWrittenAtOnce) {
    C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 5}});
    // isSale means the item may be sold, so true is the unlocked state and the first press of the
    // lock turns it to false.
    it->isSale = true;
    PopupEquipItem* p = detail(it);
    const std::string key = C_ITEM::recordKey(0, it->nItemNum);
    // Cleared first, so that finding it set later proves the press did it. Likewise markWrites
    // starts the count of file writes just before the press.
    dm->setIsItemLock(false);
    markWrites();
    p->getLockButton()->releaseUpEvent();
    EXPECT_GE(fileWrites(), 1);
    EXPECT_FALSE(savedFile()[key]["isSale"].asBool());
    EXPECT_TRUE(dm->getIsItemLock());
    EXPECT_TRUE(p->getSelectedPanel().getCell()->getLockMark()->isVisible());
    EXPECT_TRUE(boxShows(p, "TEXT_POP_ITEM_33"));
    // The second press is the way back: the record becomes sellable again and the other message is
    // shown.
    p->getLockButton()->releaseUpEvent();
    EXPECT_TRUE(savedFile()[key]["isSale"].asBool());
    EXPECT_TRUE(boxShows(p, "TEXT_POP_ITEM_34"));
}

TEST_F(EquipItemTest, SellAndEnhanceOpenTheirScreensOrSayWhyNot) {
    C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 5}});
    it->isSale = false;
    PopupEquipItem* p = detail(it);
    p->getSellButton()->releaseUpEvent();
    EXPECT_TRUE(logged("toast: " + text("TEXT_POP_ITEM_35"))) << "a locked item is not sold";
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_ITEM_SELL), 0);
    it->isSale = true;
    p->getSellButton()->releaseUpEvent();
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_ITEM_SELL), 1);

    // At the highest enhancement the button shows a message and opens no screen. One step lower,
    // tested next, the screen opens.
    it->nEnhance = dm->getEnhanceSettingMaxValue();
    p->getEnhanceButton()->releaseUpEvent();
    EXPECT_TRUE(boxShows(p, "TEXT_MAIN_83"));
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_ITEM_UPGRADE), 0);
    it->nEnhance = dm->getEnhanceSettingMaxValue() - 1;
    p->getEnhanceButton()->releaseUpEvent();
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_ITEM_UPGRADE), 1);
}

TEST_F(EquipItemTest, ASaleClosesTheChildThenReports) {
    C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 5}});
    PopupEquipItem* p = detail(it);
    C_POPUP_OWNER::bindResult(p, owner());
    // Opened as a child of the detail, so its report reaches the detail first and the owner
    // through it.
    StandInPopup* sale = childOf(p, C_POPUP_MGR::POPUP_ITEM_SELL);
    sale->report(14);
    // Exactly one report, carrying the child's own tag. The sender the owner sees is the detail,
    // not the sale screen, which is already closed.
    ASSERT_EQ(owner()->tags, std::vector<int>{14});
    EXPECT_EQ(owner()->results[0], p);
    EXPECT_FALSE(onStack(sale));
}

TEST_F(EquipItemTest, OneAttemptShortOfRollsSpendsNothing) {
    C_ITEM* it = makeItem(0, 10, {{NAMEINFO::ATK_MIN, 5}});
    setRolls(9);  // one attempt at +0 costs 10
    PopupEquipItem* p = detail(it);
    StandInPopup* screen = childOf(p, C_POPUP_MGR::POPUP_ITEM_UPGRADE);
    // Cleared so that it can show whether an attempt was made: it must still be false after the
    // report.
    dm->setIsEnhanced(false);
    screen->report(12);
    EXPECT_EQ(dm->getEnhanceRoll(), 9);
    EXPECT_EQ(it->nEnhance, 0);
    EXPECT_FALSE(dm->getIsEnhanced());
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_ITEM_UPGRADE_ANI), 0);
    EXPECT_TRUE(boxShows(p, "TEXT_MAIN_44"));
    EXPECT_TRUE(onStack(screen)) << "the enhancement screen stays";

    // With 1000 rolls the cost can no longer be the reason for a refusal, which leaves the
    // enhancement limit.
    it->nEnhance = dm->getEnhanceSettingMaxValue();
    setRolls(1000);
    screen->report(12);
    EXPECT_EQ(dm->getEnhanceRoll(), 1000);
    EXPECT_TRUE(boxShows(p, "TEXT_MAIN_83"));
}

TEST_F(EquipItemTest, TheRunMakesOneAttemptEveryTwoAndAHalfSecondsUntilTheRollsRunShort) {
    // A fixed cost keeps the sum simple whatever the attempts do to the enhancement level: 30
    // rolls pay for exactly three attempts.
    flatCost(10);
    C_ITEM* it = makeItem(0, 10, {{NAMEINFO::ATK_MIN, 5}});
    setRolls(30);
    PopupEquipItem* p = detail(it);
    StandInPopup* screen = childOf(p, C_POPUP_MGR::POPUP_ITEM_UPGRADE);
    // The flag has to be set before the report, since tag 12 starts the first attempt at once and
    // the flag decides whether more follow.
    dm->setIsAutoUpgrade(true);
    dm->setIsEnhanced(false);
    screen->report(12);
    EXPECT_EQ(dm->getEnhanceRoll(), 20);
    EXPECT_TRUE(dm->getIsEnhanced());
    EXPECT_FALSE(p->getEnhanceButton()->isTouchEnabled()) << "controls wait for the attempt";
    // The points lie on both sides of the second attempt at 2.5 s and the third at 5 s. The last
    // one lies past 7.5 s, where a fourth attempt would come due with no rolls left.
    struct Point { double at; double rolls; } points[] = {{2.4, 20}, {2.6, 10}, {4.9, 10}, {5.1, 0}, {9.0, 0}};
    double now = 0;
    for (const Point& pt : points) {
        // advance takes a span, not a point in time, so the time already passed is subtracted:
        // from 2.4 to 2.6 it runs 0.2 s.
        advance(pt.at - now);
        now = pt.at;
        EXPECT_EQ(dm->getEnhanceRoll(), pt.rolls) << pt.at << " s";
    }
    EXPECT_FALSE(dm->getIsAutoUpgrade()) << "the run ended short of rolls";
    EXPECT_TRUE(boxShows(p, "TEXT_MAIN_44"));
    EXPECT_TRUE(p->getEnhanceButton()->isTouchEnabled());
}

TEST_F(EquipItemTest, WithoutAListenerTheExitAndCatcherClose) {
    C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 5}});
    // Pass 0 presses the exit button, pass 1 the catcher around the panel. Each pass opens a new
    // popup, as the one before has closed itself.
    for (int control = 0; control < 2; ++control) {
        PopupEquipItem* p = detail(it);
        (control == 0 ? p->getExitButton() : p->getCatcher())->releaseUpEvent();
        EXPECT_FALSE(onStack(p)) << control;
    }
    PopupEquipItem* p = detail(it);
    C_POPUP_OWNER::bindResult(p, owner());
    p->getExitButton()->releaseUpEvent();
    EXPECT_TRUE(onStack(p)) << "with a listener it reports and its opener closes it";
    EXPECT_EQ(owner()->tags, std::vector<int>{0});
}

TEST_F(EquipItemTest, AMissingItemOpensNothing) {
    // A number that belongs to none of the items here, so the screens find nothing to show.
    im->setSelectItemNum(4242);
    for (int v : {C_POPUP_MGR::POPUP_EQUIP_ITEM, C_POPUP_MGR::POPUP_ITEM, C_POPUP_MGR::POPUP_ITEM_SELL,
                  C_POPUP_MGR::POPUP_GACHA_ITEM, C_POPUP_MGR::POPUP_IN_GAME_ITEM}) {
        C_POPUP_MGR::setBuilder(v, nullptr);
        EXPECT_EQ(C_POPUP_MGR::getInstance()->createPopup(v), nullptr) << v;
    }
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_ITEM_UPGRADE, nullptr);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_ITEM_UPGRADE), nullptr);
}

}  // namespace
}  // namespace screens_test

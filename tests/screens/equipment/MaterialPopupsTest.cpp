// The material detail, the material sale with its held steps, the material cells and the
// auto-sell settings.
#include <gtest/gtest.h>

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/equipment/C_Grocery_Slot.h"
#include "screens/equipment/PopupGroceryItem.h"
#include "screens/equipment/PopupGrocerySell.h"
#include "screens/equipment/PopupItemAutoSell.h"
#include "tests/screens/equipment/ItemPopupsFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Drives the popups for selling a material, the material cell and the auto-sell settings through
// their own buttons and sliders. The material tests start with 15 units of kMaterial in stock and
// that material selected, since the sale and detail popups take their subject from the selection
// and not from an argument. Results travel upwards by tag: a sale reports 203 to its opener, and
// the detail passes that on to its own owner. The auto-sell tests separate what a slider shows
// from what has been stored, because moving a slider saves nothing.
constexpr int kMaterial = 3;

class MaterialTest : public ItemPopupsFixture {
protected:
    void SetUp() override {
        ItemPopupsFixture::SetUp();
        setStock(15);
        dm->setGrocerySelectNum(kMaterial);
    }
    // setGroceryValue takes a change, not a total, so the difference from the present stock is
    // passed: going from 15 to 40 hands over 25.
    void setStock(double stock) { dm->setGroceryValue(kMaterial, stock - dm->getGroceryValue(kMaterial)); }
    // Replaces the whole grocery table with 25 rows of 13 columns. Column 11 is the unit price,
    // set to `price` for kMaterial and to 10 for the rest. The tests call it before they open a
    // popup.
    void unitPrice(const char* price) {
        std::vector<testing_support::TableOverrides::Row> rows;
        for (int r = 1; r <= 25; ++r) {
            std::vector<std::string> row(13, "0");
            row[0] = std::to_string(r);
            row[11] = r == kMaterial ? price : "10";
            row[12] = "grocery_01.png";
            rows.push_back(row);
        }
        tables.set("grocery", rows);
    }
    PopupGrocerySell* sale() { return open<PopupGrocerySell>(C_POPUP_MGR::POPUP_GROCERY_SELL); }
    // The toasts of a key shown on the main scene layer so far.
    int toasts(const char* key) const {
        int n = 0;
        for (const std::string& t : boxTexts(mainLayer)) n += t == text(key);
        return n;
    }
};

TEST_F(MaterialTest, StepsStopAtTheStockAndAtZero) {
    PopupGrocerySell* p = sale();
    p->getStepSelector()->releaseUpEvent();
    EXPECT_TRUE(p->getStepEntry(1)->isVisible());
    // Entry 1 is the step of ten. Entries are numbered from 0, and setStep takes the same index,
    // not the size of the step.
    p->getStepEntry(1)->releaseUpEvent();
    EXPECT_FALSE(p->getStepEntry(1)->isVisible()) << "choosing closes the list";
    EXPECT_EQ(p->getStep(), 10);
    EXPECT_TRUE(p->addStep());
    EXPECT_EQ(p->getCount(), 10);
    // A step that would pass the stock is refused whole, not cut down: 10 + 10 is over 15, so the
    // count stays at 10 and a toast appears.
    EXPECT_FALSE(p->addStep());
    EXPECT_EQ(p->getCount(), 10);
    EXPECT_EQ(toasts("TEXT_POP_POTION_26"), 1);
    // Index 0 is the step of one, so five steps lead from 10 to exactly 15, and the next is
    // refused.
    p->setStep(0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(p->addStep()) << i;
    EXPECT_EQ(p->getCount(), 15);
    EXPECT_FALSE(p->addStep()) << "the sixth passes the stock";
    EXPECT_EQ(p->getCountLabel()->getString(), "15");

    for (int i = 0; i < 15; ++i) p->minStep();
    EXPECT_EQ(p->getCount(), 0);
    EXPECT_FALSE(p->minStep());
    EXPECT_EQ(toasts("TEXT_POP_POTION_27"), 1);
}

TEST_F(MaterialTest, AHeldPlusWaitsHalfASecondThenStepsEveryHundredthUntilTheStock) {
    // A stock of 40 lies well above what the first 0.6 s can reach, so the pace can be measured
    // first and the stop at the stock afterwards.
    setStock(40);
    PopupGrocerySell* p = sale();
    // The press itself takes the first step at once; the delay applies to the repeats that follow.
    p->getPlusButton()->pushDownEvent();
    EXPECT_EQ(p->getCount(), 1);
    advance(0.45);
    EXPECT_EQ(p->getCount(), 1) << "nothing during the delay";
    advance(0.15);
    // 0.6 s after the press, the repeat has run for about 0.1 s, or ten steps on top of the first,
    // so around 11. The range of 10 to 14 leaves room for frame timing.
    EXPECT_GE(p->getCount(), 10);
    EXPECT_LE(p->getCount(), 14) << "about one step per hundredth of a second";
    advance(1);
    EXPECT_EQ(p->getCount(), 40);
    EXPECT_EQ(toasts("TEXT_POP_POTION_26"), 1) << "holding on shows the refusal once";
    p->getPlusButton()->releaseUpEvent();

    p->getMinusButton()->pushDownEvent();
    // 0.3 s is shorter than the half-second delay, so the press alone counts: 40 becomes 39. The
    // full second after the release would show a repeat that had not been stopped.
    advance(0.3);
    p->getMinusButton()->releaseUpEvent();
    advance(1);
    EXPECT_EQ(p->getCount(), 39) << "lifting the finger ends the repeat";
}

TEST_F(MaterialTest, ThePriceIsTheUnitPriceTimesTheCount) {
    unitPrice("1250");
    setStock(20);
    PopupGrocerySell* p = sale();
    // Index 1 means ten units a step, so one step costs 10 x 1250 = 12500. The label groups the
    // digits as "12,500", while getGold returns the plain number.
    p->setStep(1);
    p->addStep();
    EXPECT_EQ(p->getBoard().getPrice()->getString(), "12,500");
    EXPECT_EQ(p->getGold(), 12500);
}

TEST_F(MaterialTest, ASaleLowersTheStockAndLeavesItsGoldForTheOpener) {
    unitPrice("1250");
    PopupGrocerySell* p = sale();
    C_POPUP_OWNER::bindResult(p, owner());
    p->setStep(1);
    p->addStep();
    // The total is cleared so that the 12500 read below can come from this sale alone.
    dm->resetGrocerySellAllGold();
    p->getBoard().getLeftButton()->releaseUpEvent();
    EXPECT_EQ(dm->getGroceryValue(kMaterial), 5);
    EXPECT_EQ(dm->getGrocerySellAllGold(), 12500);
    // After a sale the popup reports 203 and stays on the stack, so an opener that ignores the tag
    // would leave it there.
    EXPECT_EQ(owner()->tags, std::vector<int>{203});
    EXPECT_TRUE(onStack(p)) << "its opener deletes it";
}

TEST_F(MaterialTest, TheSaleClosersReportNothing) {
    // Round 0 uses the right button and round 1 the close cross. Both take the popup off the stack
    // themselves and send no tag, unlike a completed sale.
    for (int control = 0; control < 2; ++control) {
        PopupGrocerySell* p = sale();
        C_POPUP_OWNER::bindResult(p, owner());
        (control == 0 ? p->getBoard().getRightButton() : p->getBoard().getCloseCross())->releaseUpEvent();
        EXPECT_FALSE(onStack(p)) << control;
    }
    EXPECT_TRUE(owner()->tags.empty());
    EXPECT_EQ(dm->getGroceryValue(kMaterial), 15);
}

TEST_F(MaterialTest, TheDetailDeletesTheSaleThenReportsItsTag) {
    unitPrice("1250");
    auto* detail = open<PopupGroceryItem>(C_POPUP_MGR::POPUP_GROCERY_ITEM);
    EXPECT_EQ(detail->getBoard().getTitle()->getString(), text("TEXT_GROCERY_01_03"));
    EXPECT_EQ(detail->getBoard().getPrice()->getString(), "1,250");
    C_POPUP_OWNER::bindResult(detail, owner());
    detail->getBoard().getLeftButton()->releaseUpEvent();
    ASSERT_EQ(countOnStack(C_POPUP_MGR::POPUP_GROCERY_SELL), 1);
    // The sale was opened last, so it is the back of the popup list.
    auto* p = dynamic_cast<PopupGrocerySell*>(C_POPUP_MGR::getInstance()->getPopupList().back());
    EXPECT_EQ(p->getBoard().getTitle()->getString(), text("TEXT_GROCERY_3"));
    // The detail handles the report during this call and takes the sale off the stack, so p must
    // not be used after it.
    p->getBoard().getLeftButton()->releaseUpEvent();  // a sale of no units still reports
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_GROCERY_SELL), 0);
    EXPECT_EQ(owner()->tags, std::vector<int>{203});
    // The owner hears from the detail, not from the sale: the detail passes the tag on under its
    // own name and stays on the stack for its owner to remove.
    EXPECT_EQ(owner()->results[0], detail);
    EXPECT_TRUE(onStack(detail));

}

TEST_F(MaterialTest, TheDetailsClosersReportZero) {
    for (int control = 0; control < 2; ++control) {
        auto* detail = open<PopupGroceryItem>(C_POPUP_MGR::POPUP_GROCERY_ITEM);
        C_POPUP_OWNER::bindResult(detail, owner());
        (control == 0 ? detail->getBoard().getRightButton() : detail->getBoard().getCloseCross())->releaseUpEvent();
        EXPECT_EQ(owner()->tags.back(), 0) << control;
        // The detail's closers report 0 and leave the removal to the owner. The recording owner
        // deletes nothing, so the test does it before the next round.
        C_POPUP_MGR::getInstance()->deletePopup(detail);
    }
}

TEST_F(MaterialTest, CellsShowTheStockShortAndOpenTheDetailForTheirOwner) {
    // Counts below a thousand are shown in full; larger ones are divided and keep one decimal, so
    // 1500 becomes 1.5K and 2000000 becomes 2.0M. An empty stock still shows "x 0".
    struct Case { double stock; const char* shown; } cases[] = {
        {999, "x 999"}, {1500, "x 1.5K"}, {2000000, "x 2.0M"}, {0, "x 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(C_Grocery_Slot::countText(c.stock), c.shown) << c.stock;

    standIn(C_POPUP_MGR::POPUP_GROCERY_ITEM);
    C_Grocery_Slot* cell = C_Grocery_Slot::create();
    cell->setSlot(7);
    scene->addChild(cell);
    dm->setGroceryValue(7, 1500 - dm->getGroceryValue(7));
    // The stock changed after setSlot, so the label is refreshed by hand before it is read.
    cell->setCountEA();
    EXPECT_EQ(cell->getCountLabel()->getString(), "x 1.5K");
    cell->getButton()->releaseUpEvent();
    EXPECT_TRUE(made().empty()) << "no owner, no detail";
    cell->setBgLayer(owner());
    cell->getButton()->releaseUpEvent();
    ASSERT_EQ(made().size(), 1u);
    // SetUp had selected material 3; the tap replaces it with the cell's own number, which tells
    // the detail what to show.
    EXPECT_EQ(dm->getGrocerySelectNum(), 7);
    EXPECT_EQ(cell->getPopup(), made()[0]);
    made()[0]->report(203);
    EXPECT_EQ(owner()->tags, std::vector<int>{203});
}

class AutoSellTest : public ItemPopupsFixture {
protected:
    PopupItemAutoSell* settings() { return open<PopupItemAutoSell>(C_POPUP_MGR::POPUP_ITEM_AUTO_SELL); }
    // Builds the expected text from the same table entry as the popup, so the tests don't depend
    // on the wording of a language.
    std::string levelText(int level) const {
        return C_TEXT_FORMAT::format(text("TEXT_POP_SELL_ITEM_3"), {level});
    }
    std::string gradeText(const char* key) const {
        return C_TEXT_FORMAT::format(text("TEXT_POP_SELL_ITEM_4"), {text(key)});
    }
};

TEST_F(AutoSellTest, TheSlidersOpenOnTheStoredValues) {
    // Both values are stored before the popup opens, because its sliders take their starting
    // positions from there.
    dm->setItemAutoSellLevel(12);
    dm->setItemAutoSellGrade(3);
    PopupItemAutoSell* p = settings();
    EXPECT_EQ(p->getLevelSlider()->getValue(), 12);
    EXPECT_EQ(p->getGradeSlider()->getValue(), 3);
    EXPECT_EQ(p->getLevelLabel()->getString(), levelText(12));
    EXPECT_EQ(p->getGradeLabel()->getString(), gradeText("TEXT_POP_SELL_ITEM_12"));
    for (eng::ui::Slider* s : {p->getLevelSlider(), p->getGradeSlider()}) {
        const eng::Color3B fill = s->getProgressBarRenderer()->getColor();
        EXPECT_EQ(std::make_tuple(fill.r, fill.g, fill.b), std::make_tuple(166, 166, 166)) << "the fill is tinted grey";
    }
}

TEST_F(AutoSellTest, SlidersGiveWholeValuesAndTheGradeItsColour) {
    PopupItemAutoSell* p = settings();
    // Fractions are cut off, not rounded: 6.9 gives level 6.
    p->getLevelSlider()->setValue(6.9f);
    EXPECT_EQ(p->getLevel(), 6);
    EXPECT_EQ(p->getLevelLabel()->getString(), levelText(6));
    p->getLevelSlider()->setValue(99);
    EXPECT_EQ(p->getLevel(), PopupItemAutoSell::kMaxLevel);
    // The text keys run in step with the grade from 9, so grade 3 has 12 and grade 5 has 14, but
    // grade 7 leaves the run and uses 19.
    struct Case { int grade; const char* key; eng::Color3B colour; } cases[] = {
        {0, "TEXT_POP_SELL_ITEM_9", {166, 161, 139}},
        {5, "TEXT_POP_SELL_ITEM_14", {255, 0, 5}},
        {7, "TEXT_POP_SELL_ITEM_19", {255, 255, 255}},
    };
    for (const Case& c : cases) {
        p->getGradeSlider()->setValue(static_cast<float>(c.grade));
        EXPECT_EQ(p->getGrade(), c.grade);
        EXPECT_EQ(p->getGradeLabel()->getString(), gradeText(c.key)) << c.grade;
        const eng::Color4B got = p->getGradeLabel()->getTextColor();
        EXPECT_EQ(std::make_tuple(got.r, got.g, got.b), std::make_tuple(c.colour.r, c.colour.g, c.colour.b)) << c.grade;
    }
    EXPECT_EQ(dm->getItemAutoSellLevel(), 0) << "nothing stored before save";
}

TEST_F(AutoSellTest, SaveWritesBothKeysAndTheClosersThrowTheChangeAway) {
    PopupItemAutoSell* p = settings();
    p->getLevelSlider()->setValue(49);
    p->getGradeSlider()->setValue(4);
    p->getSaveButton()->releaseUpEvent();
    const Json::Value file = savedFile();
    EXPECT_EQ(file["item_auto_sell_level"].asInt(), 49);
    EXPECT_EQ(file["item_auto_sell_grade"].asInt(), 4);
    EXPECT_TRUE(boxShows(p, "TEXT_POP_SELL_ITEM_18"));
    EXPECT_TRUE(onStack(p)) << "save leaves it open";
    // Save keeps the popup open, so it is removed here and the loop starts with a fresh one.
    C_POPUP_MGR::getInstance()->deletePopup(p);

    for (int control = 0; control < 2; ++control) {
        p = settings();
        p->getLevelSlider()->setValue(3);
        // Starts the write count anew, so the save made above is not mistaken for a write by the
        // closers. The stored level must then still be 49, not the 3 on the slider.
        markWrites();
        (control == 0 ? p->getCancelButton() : p->getCloseCross())->releaseUpEvent();
        EXPECT_FALSE(onStack(p));
        EXPECT_EQ(fileWrites(), 0);
        EXPECT_EQ(dm->getItemAutoSellLevel(), 49);
    }
}

}  // namespace
}  // namespace screens_test

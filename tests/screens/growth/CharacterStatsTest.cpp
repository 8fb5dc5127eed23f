// The stats tab: spending and taking back points (held buttons repeat), confirming, the paid
// reset, closing without confirming, and the secondary stats with their flashes.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_DETAIL_STATS.h"
#include "ui/PopupOk.h"

namespace screens_test {
namespace {

using CharacterStatsTest = CharacterFixture;
using SecondaryStatsTest = CharacterFixture;

// Rows turn green after an add and red after a removal; white is their resting colour.
const eng::Color4B kGreen(0, 255, 0, 255), kRed(255, 0, 0, 255), kWhite = eng::Color4B::WHITE;

TEST_F(CharacterStatsTest, AHeldAddStepsAtOnceThenAfterHalfASecondThenEveryTenth) {
    // Three points, so the repeat runs dry on its third step and the test can watch it stop with
    // the button still held.
    setPoints(0, 3);
    open();
    C_Button* add = screen->getAddButton(0, 0);
    const int base = dm->getCharacterStat(0, 0);
    // Down without a release is a hold. The first step belongs to the press itself, before any
    // time passes.
    add->pushDownEvent();
    EXPECT_EQ(dm->getCharacterStat(0, 0), base + 1);
    struct Mark {
        double at;
        int added;
    } marks[] = {{0.45, 1}, {0.55, 2}, {0.65, 3}, {1.2, 3}};
    double now = 0;
    for (const Mark& m : marks) {
        // The marks are absolute times and advance() takes a difference, so the calls are 0.45,
        // 0.10, 0.10 and 0.55 seconds. Steps fall at 0, 0.5 and 0.6, which is why 0.45 still shows
        // one and 1.2 no more than three.
        advance(m.at - now);
        now = m.at;
        EXPECT_EQ(dm->getCharacterStat(0, 0), base + m.added) << m.at << " s";
    }
    // The button is still down here, so it is the lack of points and not a release that must have
    // ended the schedule.
    EXPECT_FALSE(screen->isScheduled(PopupCharacter::addStepKey(0))) << "the step stops itself without points";
    EXPECT_EQ(screen->getStatPointLabel(0)->getString(), "STAT POINT : 00");
    EXPECT_EQ(screen->getStatValueLabel(0, 0)->getString(), std::to_string(base + 3));
    add->releaseUpEvent();
}

TEST_F(CharacterStatsTest, ReleaseOrCancelStopsTheRepeat) {
    // Plenty of points, so the repeat cannot end for want of them and only the release or the
    // cancel can stop it.
    setPoints(0, 20);
    open();
    for (bool cancel : {false, true}) {
        C_Button* add = screen->getAddButton(0, 2);
        const int before = dm->getCharacterStat(0, 2);
        add->pushDownEvent();
        // Shorter than the half second before the repeat starts. A repeat left running would add
        // several more steps in the full second waited afterwards.
        advance(0.2);
        if (cancel)
            add->cancelUpEvent();
        else
            add->releaseUpEvent();
        advance(1);
        EXPECT_EQ(dm->getCharacterStat(0, 2), before + 1) << (cancel ? "cancel" : "release");
    }
}

TEST_F(CharacterStatsTest, OnlyPendingPointsComeBackAndConfirmSavesThem) {
    // Two adds and one removal spend one point net: the stat ends at base + 1 and 3 of the 4
    // points are left.
    setPoints(0, 4);
    open();
    const int base = dm->getCharacterStat(0, 1);
    for (int i = 0; i < 2; ++i) {
        screen->getAddButton(0, 1)->pushDownEvent();
        screen->getAddButton(0, 1)->releaseUpEvent();
    }
    screen->getRemoveButton(0, 1)->pushDownEvent();
    screen->getRemoveButton(0, 1)->releaseUpEvent();
    EXPECT_EQ(dm->getCharacterStat(0, 1), base + 1);
    EXPECT_EQ(dm->getCharacterStatPoint(0), 3);

    // Lowered after the adds, so a raised flag below is the confirm's doing.
    dm->setStatChange(false);
    tap(screen->getConfirmButton(0));
    EXPECT_EQ(savedFile()["character_01_statpoint"].asInt(), 3);
    EXPECT_EQ(savedFile()["character_01_stat_01"].asInt(), base + 1);
    EXPECT_TRUE(dm->getStatChange());
    EXPECT_EQ(lastToast(), dm->getTextData("TEXT_CONFIRMED"));

    // The confirm has turned the pending point into a paid one. With nothing pending, this press
    // must move neither the stat nor the free points.
    screen->getRemoveButton(0, 1)->pushDownEvent();
    screen->getRemoveButton(0, 1)->releaseUpEvent();
    EXPECT_EQ(dm->getCharacterStat(0, 1), base + 1) << "confirmed points stay";
    EXPECT_EQ(dm->getCharacterStatPoint(0), 3);
}

TEST_F(CharacterStatsTest, TheWarriorsConfirmIsGreyUntilTheFirstAddTheArchersNeverIs) {
    // Both heroes have points to spend, so the difference in grey is not about having none.
    setPoints(0, 2);
    setPoints(1, 2);
    open();
    EXPECT_TRUE(isGray(screen->getConfirmButton(0)));
    EXPECT_FALSE(isGray(screen->getConfirmButton(1)));
    // Nothing is confirmed here; one pending point is enough to bring the button to life.
    screen->getAddButton(0, 0)->pushDownEvent();
    screen->getAddButton(0, 0)->releaseUpEvent();
    EXPECT_FALSE(isGray(screen->getConfirmButton(0)));
}

TEST_F(CharacterStatsTest, TheArchersConfirmSavesWithoutToastOrHubFlag) {
    setPoints(1, 2);
    open();
    tap(screen->getHeroTabButton(1));
    screen->getAddButton(1, 4)->pushDownEvent();
    screen->getAddButton(1, 4)->releaseUpEvent();
    // Lowered after the add, so that a flag raised by the confirm would show.
    dm->setStatChange(false);
    tap(screen->getConfirmButton(1));
    EXPECT_EQ(savedFile()["character_02_statpoint"].asInt(), 1);
    // The digits in the key are the stat's index counted from 0, so stat 4 is saved under 04. It
    // was 0 before, so one add makes 1.
    EXPECT_EQ(savedFile()["character_02_stat_04"].asInt(), 1);
    EXPECT_FALSE(dm->getStatChange());
    // An empty text means that no toast is on screen, unlike the warrior's confirm, which shows
    // one.
    EXPECT_EQ(lastToast(), "");
}

TEST_F(CharacterStatsTest, ClosingWithoutConfirmRestoresBothHeroesAndTheirTotals) {
    setPoints(0, 5);
    setPoints(1, 5);
    flush();
    dm->setStateAll(1);
    dm->setStateAll(0);
    // Read after setStateAll has run for both heroes, so these are the powers that belong to five
    // unspent points and stats at 0.
    const double power[2] = {dm->getAttackPower(0), dm->getAttackPower(1)};
    open();
    // Both heroes spend everything without confirming, so closing has to undo the hidden page's
    // changes as well as those of the page on show.
    for (int h : {0, 1}) {
        tap(screen->getHeroTabButton(h));
        for (int i = 0; i < 5; ++i) {
            screen->getAddButton(h, 0)->pushDownEvent();
            screen->getAddButton(h, 0)->releaseUpEvent();
        }
    }
    // Proves that the pending points did count in the totals. Without this, the comparison after
    // closing would pass even if nothing had ever changed.
    EXPECT_GT(dm->getAttackPower(0), power[0]);
    EXPECT_GT(dm->getAttackPower(1), power[1]);
    // Lowered after the adds, so the flag checked at the end comes from closing.
    dm->setStatChange(false);
    close();
    for (int h : {0, 1}) {
        EXPECT_EQ(dm->getCharacterStatPoint(h), 5) << h;
        EXPECT_EQ(dm->getCharacterStat(h, 0), 0) << h;
        EXPECT_DOUBLE_EQ(dm->getAttackPower(h), power[h]) << h;
    }
    EXPECT_TRUE(dm->getStatChange()) << "the hub redraws with the paid stats";
    EXPECT_TRUE(dm->getSkillSlotChange());
}

TEST_F(CharacterStatsTest, ResetCostsAHundredDiamondsAndRefundsEveryPoint) {
    setLevel(0, 7);
    // Two free points are left over on purpose. The refund must set the total that the level
    // earns, 4 points for each of 7 levels, which is 28, and not add it to these two.
    setPoints(0, 2);
    struct Case {
        double diamonds;
        bool asked;
    } cases[] = {{99, false}, {100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        // Emptied first, then filled, so the two cases stand at 99 and at exactly the price of
        // 100.
        dm->minDia(dm->getDia(), false);
        dm->addDia(c.diamonds, false);
        open();
        tap(screen->getResetButton(0));
        EXPECT_EQ(onStack(42), c.asked);
        if (!c.asked) {
            EXPECT_EQ(lastToast(), dm->getTextData("NOT_ENOUGH_DIA"));
            // The refused case has no box to answer, so it closes its screen here and leaves the
            // rest to the other case.
            close();
            continue;
        }
        auto* box = dynamic_cast<PopupOk*>(topPopup());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getParent(), mainLayer);
        // The tag carries the player's answer into the callback: 11 is yes to the warrior's reset,
        // 12 is a cancel and 13 is yes to the archer's. It must be set before the callback runs.
        box->setTagNum(11);
        box->onCallBackFunc();
        EXPECT_FALSE(onStack(42));
        EXPECT_DOUBLE_EQ(dm->getDia(), 0);
        // The price and the refund are both read from the file, since a saved refund without its
        // price would give the reset away for free.
        EXPECT_DOUBLE_EQ(savedFile()["dia"].asDouble(), 0);
        EXPECT_EQ(savedFile()["character_01_statpoint"].asInt(), 28);
        for (int s = 0; s < 6; ++s) EXPECT_EQ(dm->getCharacterStat(0, s), 0);
        EXPECT_EQ(screen->getStatPointLabel(0)->getString(), "STAT POINT : 28");
        close();
    }
}

TEST_F(CharacterStatsTest, TheResetAdvancesDailyQuestOneOnlyFromNothing) {
    // The two starting values end at the same 1: from 0 the reset counts, from 1 it adds nothing
    // more.
    for (int before : {0, 1}) {
        SCOPED_TRACE(before);
        dm->resetQuest_Daily_Value();
        if (before) dm->setQuest_Daily_Value(1, 1);
        // Each round pays for its own reset, because the previous one has spent its hundred.
        dm->addDia(100, false);
        open();
        tap(screen->getResetButton(0));
        topPopup()->setTagNum(11);
        topPopup()->onCallBackFunc();
        EXPECT_EQ(dm->getQuest_Daily_Value(1), 1);
        close();
    }
}

TEST_F(CharacterStatsTest, CancellingTheResetSpendsNothing) {
    // More than the price, so the question box does come up and there is something to cancel.
    dm->addDia(500, false);
    setPoints(1, 3);
    open();
    tap(screen->getHeroTabButton(1));
    tap(screen->getResetButton(1));
    const double dia = dm->getDia();
    // Marked once the box is open, so the count covers the answer alone.
    markWrites();
    topPopup()->setTagNum(12);
    topPopup()->onCallBackFunc();
    EXPECT_FALSE(onStack(42));
    EXPECT_DOUBLE_EQ(dm->getDia(), dia);
    EXPECT_EQ(dm->getCharacterStatPoint(1), 3);
    EXPECT_EQ(fileWrites(), 0);
}

TEST_F(CharacterStatsTest, TheArchersResetUsesItsOwnTag) {
    dm->addDia(100, false);
    // Two levels at 4 points each give the 8 expected below. The archer's tag has to refund the
    // archer's level, not the warrior's.
    setLevel(1, 2);
    open();
    tap(screen->getHeroTabButton(1));
    tap(screen->getResetButton(1));
    topPopup()->setTagNum(13);
    topPopup()->onCallBackFunc();
    EXPECT_EQ(dm->getCharacterStatPoint(1), 8);
}

// ------------------------------------------------------------------------ secondary stats

TEST_F(SecondaryStatsTest, EachStatFlashesItsRowsAndTheyTurnWhiteASecondAfterTheLastStep) {
    // `rows` lists the secondary values that depend on the stat. The last case presses remove on
    // stat 5, which has had no add here, and its rows must flash red all the same.
    struct Case {
        int stat;
        bool add;
        std::vector<int> rows;
    } cases[] = {{0, true, {0, 1, 4, 5}},  {1, true, {12, 13, 16}}, {2, true, {7, 15}},
                 {3, true, {2, 6, 18}},    {4, true, {8, 14, 17}},  {5, false, {3, 19, 20}}};
    // Enough for the five adds below, which take one point each.
    setPoints(0, 10);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        C_Button* b = c.add ? screen->getAddButton(0, c.stat) : screen->getRemoveButton(0, c.stat);
        b->pushDownEvent();
        b->releaseUpEvent();
        // Goes through the whole panel, so a row that flashes without belonging to the stat fails
        // as well. This relies on the previous case's rows having turned white again.
        for (int row = 0; row < C_DETAIL_STATS::kRows; ++row) {
            const bool flashed = std::find(c.rows.begin(), c.rows.end(), row) != c.rows.end();
            EXPECT_EQ(screen->getSecondStatValue(0, row)->getTextColor(), flashed ? (c.add ? kGreen : kRed) : kWhite)
                << row;
            if (flashed) {
                EXPECT_EQ(screen->getSecondStatEffect(0, row)->getCurrentAnimation(0), "Ui_effect_01");
            }
        }
        // Slightly over a second, counted from this case's single step. It also clears the colours
        // for the next case.
        advance(1.05);
        for (int row : c.rows) EXPECT_EQ(screen->getSecondStatValue(0, row)->getTextColor(), kWhite) << row;
    }
}

TEST_F(SecondaryStatsTest, AHoldKeepsTheRowsColouredUntilASecondAfterItsLastStep) {
    setPoints(0, 3);
    open();
    screen->getAddButton(0, 0)->pushDownEvent();
    advance(0.65);  // three steps: at once, at 0.5 s and at 0.6 s
    screen->getAddButton(0, 0)->releaseUpEvent();
    // The last step was at 0.6 s. The wait after this ends at 1.65 s, just past a second from that
    // step, when the colour has to be gone.
    EXPECT_EQ(screen->getSecondStatValue(0, 0)->getTextColor(), kGreen);
    advance(1.0);
    EXPECT_EQ(screen->getSecondStatValue(0, 0)->getTextColor(), kWhite);
}

TEST_F(SecondaryStatsTest, ValuesArePrintedAsTheRowsSay) {
    // Rows differ in how they print. Row 7 shows what exceeds 90, so 95.3 reads 5.3; row 18 is a
    // fraction times 100, so 0.0198 reads 1.98; row 19 is printed as it is with three decimals, so
    // 0.0626 reads 0.063; rows 0 and 12 are rounded to whole numbers.
    struct Case {
        int row;
        double value;
        const char* text;
    } cases[] = {{7, 90, "0.0 %"},     {7, 95.3, "5.3 %"},  {8, 0.125, "0.125 %"}, {18, 0.0198, "1.98 %"},
                 {19, 0.0626, "0.063 %"}, {0, 123.6, "124"}, {12, 4500.4, "4500"},  {3, 5, "5.0 %"}};
    for (const Case& c : cases)
        EXPECT_EQ(C_DETAIL_STATS::text(c.row, c.value, C_DETAIL_STATS::Precision::Character), c.text) << c.row;
    // The value lies exactly halfway between 0.12 and 0.13, and the lower one is expected.
    EXPECT_EQ(C_DETAIL_STATS::text(8, 0.125, C_DETAIL_STATS::Precision::Equipment), "0.12 %")
        << "the equipment screen keeps two decimals";
}

TEST_F(SecondaryStatsTest, ThePanelShowsTheStoresTotalsOfEachHero) {
    open();
    // The expected texts come from the same helper that defines the format, so this checks that
    // each label is wired to its own row and hero; the format itself has its own test.
    for (int h : {0, 1})
        for (int row = 0; row < C_DETAIL_STATS::kRows; ++row)
            EXPECT_EQ(screen->getSecondStatValue(h, row)->getString(),
                      C_DETAIL_STATS::text(row, C_DETAIL_STATS::value(row, h), C_DETAIL_STATS::Precision::Character))
                << h << " row " << row;
    EXPECT_EQ(screen->getCombatPowerLabel(0)->getString(),
              eng::stringFormat("%s : %.0f", dm->getTextData("TEXT_COMBAT_POWER").c_str(), dm->getAttackPower(0)));
}

// What a player reads on the tab: each stat's name ends before its value starts (the long English
// names ran into their values), the free points are not under the reset and confirm buttons, and
// those buttons are whole inside the tab rather than cut off at its foot.
TEST_F(SecondaryStatsTest, NamesClearTheirValuesAndThePointsAndButtonsShowWhole) {
    // High levels and many points make the numbers long, which is when they are most likely to run
    // into their neighbours.
    setLevel(0, 99);
    setLevel(1, 99);
    setPoints(0, 30);
    open();
    for (int h : {0, 1}) {
        SCOPED_TRACE(h);
        const eng::Rect panel = screen->getSecondStatBox(h)->getWorldBoundingBox();
        for (int row = 0; row < C_DETAIL_STATS::kRows; ++row) {
            const eng::Label* value = screen->getSecondStatValue(h, row);
            // The name label is found as a sibling of the value, through the node name
            // "stat_name_" and the row number. Renaming those nodes breaks this lookup.
            const eng::Node* name = value->getParent()->getChildByName(eng::stringFormat("stat_name_%d", row));
            ASSERT_NE(name, nullptr) << row;
            // World boxes are used throughout, because the compared nodes hang under different
            // parents and their local positions cannot be compared.
            const eng::Rect n = name->getWorldBoundingBox(), v = value->getWorldBoundingBox();
            EXPECT_LT(n.getMaxX(), v.getMinX()) << "row " << row << " " << static_cast<const eng::Label*>(name)->getString();
            EXPECT_GE(n.getMinX(), panel.getMinX()) << row;
            EXPECT_LE(v.getMaxX(), panel.getMaxX()) << row;
        }
        const eng::Rect points = screen->getStatPointLabel(h)->getWorldBoundingBox();
        const eng::Rect tab = screen->getTabScroll(h, 0)->getWorldBoundingBox();
        // Two opposite corners inside the tab mean that the whole upright rectangle is inside.
        const auto whole = [&tab](const eng::Rect& r) {
            return tab.containsPoint(r.origin) && tab.containsPoint(eng::Vec2(r.getMaxX(), r.getMaxY()));
        };
        EXPECT_TRUE(whole(panel)) << "the stats panel cut off by the tab";
        for (int s = 0; s < PopupCharacter::kStats; ++s) {
            // The add button's parent is the stat row, so the row is measured with everything it
            // spans and not the button alone.
            const eng::Rect row = screen->getAddButton(h, s)->getParent()->getWorldBoundingBox();
            EXPECT_TRUE(whole(row)) << "stat row " << s;
            EXPECT_FALSE(row.intersectsRect(points)) << "stat row " << s << " over the free points";
            EXPECT_FALSE(row.intersectsRect(panel)) << "stat row " << s << " over the stats panel";
        }
        for (C_Button* b : {screen->getResetButton(h), screen->getConfirmButton(h)}) {
            const eng::Rect r = b->getWorldBoundingBox();
            // The name is printed on failure, since the reset and the confirm button share this
            // check.
            EXPECT_FALSE(r.intersectsRect(points)) << b->getName() << " over the free points";
            EXPECT_TRUE(whole(r)) << b->getName() << " cut off by the tab";
        }
        EXPECT_TRUE(whole(points)) << "the free points cut off by the tab";
    }
}

// The reset button reads as its caption over its price: the caption, the diamond and the amount
// each have their own room on the button (the caption lay over the price).
TEST_F(CharacterStatsTest, TheResetCaptionStandsClearOfItsPrice) {
    open();
    for (int h : {0, 1}) {
        SCOPED_TRACE(h);
        C_Button* reset = screen->getResetButton(h);
        // The parts are looked up by node name, so these three names are part of what the button
        // must keep.
        const eng::Node* caption = reset->getChildByName("reset_caption");
        const eng::Node* icon = reset->getChildByName("reset_price_icon");
        const eng::Node* price = reset->getChildByName("reset_price");
        ASSERT_TRUE(caption && icon && price);
        // The helpers return the offending parts, so comparing with an empty list prints which of
        // them stick out or overlap when the check fails.
        EXPECT_EQ(testing_support::partsOutsideFrame(reset), std::vector<std::string>{});
        EXPECT_EQ(testing_support::partsMeeting({caption, icon, price}), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace screens_test

// The artifact screen (five gated tabs of level rows, amounts, soul-coin buttons, tutorials and
// its hiding exit) and the battle-set screen (one working tab of artifact rows).
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "screens/growth/C_Angel_Slot.h"
#include "screens/growth/C_Artifact_Slot.h"
#include "screens/growth/C_Devil_Slot.h"
#include "screens/growth/C_Manage_Slot.h"
#include "screens/growth/C_Princess_Slot.h"
#include "screens/growth/PopupArtifact.h"
#include "screens/growth/PopupBattleSet.h"
#include "tests/screens/growth/ArtifactFixture.h"
#include "tests/support/FrameBounds.h"

namespace screens_test {
namespace {

// Opens the two full screens as the game does, through the popup manager and onto the main layer,
// and checks their tabs, amounts, layout and exits. Both hand out a C_ARTIFACT_FRAME, which holds
// the tabs and their lists, so the helpers here work for either screen. Amount labels follow the
// data on a frame update, so a test that changes a currency steps the clock before reading them.
// Leaving a screen hides it and keeps it on the stack, which is why looping tests call deleteAll()
// to begin the next case with a new one.
class ArtifactScreensTest : public ArtifactFixture {
protected:
    // A popup of another type makes the cast fail and gives null, which callers check. The step
    // afterwards runs a frame, so amounts and layout are up to date when the screen is returned.
    template <class Screen>
    Screen* open(int value) {
        auto* s = dynamic_cast<Screen*>(C_POPUP_MGR::getInstance()->createPopup(value));
        if (s) s->showPopup(mainLayer);
        step(1);
        return s;
    }
    PopupArtifact* artifacts() { return open<PopupArtifact>(C_POPUP_MGR::POPUP_ARTIFACT); }
    PopupBattleSet* battleSet() { return open<PopupBattleSet>(C_POPUP_MGR::POPUP_BATTLE_SET); }
    // Compares addresses and never looks inside the popup, so it can be asked about one that has
    // already been closed.
    bool onStack(Custom_Pop* p) const {
        for (Custom_Pop* q : C_POPUP_MGR::getInstance()->getPopupList())
            if (q == p) return true;
        return false;
    }
    // The inner container may hold other nodes, so only children that are level rows are counted.
    static int rows(eng::ui::ScrollView* list) {
        int n = 0;
        for (eng::Node* c : list->getInnerContainer()->getChildren())
            if (dynamic_cast<C_Level_Slot*>(c)) ++n;
        return n;
    }
    // Gives -1 when no list is visible, the index when exactly one is, and 99 when several are.
    // With lists 0 and 2 visible, the result is first 0 and then 99, which matches no tab and
    // fails the test.
    static int shownList(const C_ARTIFACT_FRAME& f) {
        int shown = -1;
        for (int i = 0; i < C_ARTIFACT_FRAME::kTabs; ++i)
            if (f.getList(i)->isVisible()) shown = shown < 0 ? i : 99;
        return shown;
    }
};

TEST_F(ArtifactScreensTest, TheArtifactScreenOpensOnItsFirstTabWithEveryRow) {
    PopupArtifact* s = artifacts();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getNameString(), "pop_artifact");
    const C_ARTIFACT_FRAME& f = s->getFrame();
    // Artifacts have 20 rows and the other four tabs 22. At 49 units a row, the lists are 980 and
    // 1078 high inside.
    const int counts[] = {20, 22, 22, 22, 22};
    for (int tab = 0; tab < C_ARTIFACT_FRAME::kTabs; ++tab) {
        EXPECT_EQ(rows(f.getList(tab)), counts[tab]) << tab;
        EXPECT_FLOAT_EQ(f.getList(tab)->getInnerContainerSize().height, counts[tab] * 49.0f) << tab;
        EXPECT_EQ(frameOf(f.getTab(tab)), tab == 0 ? "equip_tab_on.png" : "equip_tab_off.png");
    }
    EXPECT_EQ(shownList(f), 0);
    EXPECT_TRUE(made().empty()) << "no tutorial on opening";
    // Rows r + 2 apart from the top, the first r / 2 below it.
    const float r = s->getArtifactCell(0)->getSlot()->getContentSize().height;
    // A row 48 units high puts the first centre at 980 - 24 = 956 and the second at 980 - 50 - 24
    // = 906.
    EXPECT_FLOAT_EQ(s->getArtifactCell(0)->getPositionY(), 980 - r / 2);
    EXPECT_FLOAT_EQ(s->getArtifactCell(1)->getPositionY(), 980 - (r + 2) - r / 2);
    EXPECT_FLOAT_EQ(s->getArtifactCell(0)->getPositionX(), 4 + f.getList(0)->getContentSize().width / 2);
    // Index 21 is the last angel row, while 20 is one past the last artifact and must give null
    // instead of reading beyond the rows.
    EXPECT_NE(s->getAngelCell(21), nullptr);
    EXPECT_EQ(s->getArtifactCell(20), nullptr);
}

// Each gate is tried one level below and exactly at its limit: 100 for tab 2, 149 for tab 3 and
// both soul-coin buttons, and 159 for tab 4. Tab 1 opens already at level 1.
TEST_F(ArtifactScreensTest, TabsAndSoulCoinButtonsOpenFromTheirLevels) {
    struct Case {
        int level;
        int tab;  // -1 exchange, -2 purchase
        const char* refusal;  // null: it opens
    } cases[] = {
        {99, 2, "TEXT_MAIN_314"}, {100, 2, nullptr}, {148, 3, "TEXT_MAIN_337"}, {149, 3, nullptr},
        {158, 4, "TEXT_MAIN_338"}, {159, 4, nullptr}, {148, -1, "TEXT_MAIN_337"}, {149, -1, nullptr},
        {148, -2, "TEXT_MAIN_337"}, {149, -2, nullptr}, {1, 1, nullptr},
    };
    for (const Case& c : cases) {
        setHeroLevel(0, c.level);
        // Both tutorials count as seen, so opening a tab makes no popup and the counts below
        // concern the soul-coin buttons alone.
        dm->setIsTutorialPop(true, 15);
        dm->setIsTutorialPop(true, 16);
        PopupArtifact* s = artifacts();
        const size_t before = made().size();
        if (c.tab >= 0) {
            tap(s->getFrame().getTab(c.tab));
            // A refused tab must leave the first list on show, so the check after a refusal
            // expects 0 and not the tab that was pressed.
            EXPECT_EQ(shownList(s->getFrame()), c.refusal ? 0 : c.tab) << c.level << " tab " << c.tab;
        } else {
            tap(c.tab == -1 ? s->getExchangeButton() : s->getPurchaseButton());
            const int value = c.tab == -1 ? C_POPUP_MGR::POPUP_SOUL_COIN_EXCHANGE : C_POPUP_MGR::POPUP_SOUL_COIN_BUY;
            // The count is compared with the one taken before the press: unchanged after a
            // refusal, one more when the popup opens.
            ASSERT_EQ(made().size(), before + (c.refusal ? 0 : 1)) << c.level;
            if (!c.refusal) {
                StandInPopup* child = lastMade();
                EXPECT_EQ(child->getPopIndex(), value);
                EXPECT_EQ(child->getParentLayer(), s);
                // The number is arbitrary. The screen closes the child on a result, whatever this
                // button's popup was for.
                child->report(7);
                EXPECT_FALSE(onStack(child)) << "its result closes it";
            }
        }
        // Refusals appear on the screen itself. An empty string here means that an allowed press
        // showed no message at all.
        EXPECT_EQ(lastBox(s), c.refusal ? text(c.refusal) : "") << c.level << " tab " << c.tab;
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

// The tutorial belongs to the press on a tab and not to the opening of the screen. Tab 1 asks for
// number 16 and tab 0 for 15, and neither comes back once it is marked as seen.
TEST_F(ArtifactScreensTest, EachOfTheFirstTwoTabsShowsItsTutorialOnce) {
    PopupArtifact* s = artifacts();
    tap(s->getFrame().getTab(1));
    ASSERT_EQ(madeOf(C_POPUP_MGR::POPUP_TUTORIAL), 1);
    EXPECT_EQ(dm->getTutorialPopNow(), 16) << "the princesses' tutorial, not the artifacts'";
    EXPECT_EQ(lastMade()->getParentLayer(), mainLayer);
    // The box marks itself shown when finished, then reports.
    dm->setIsTutorialPop(true, 16);
    lastMade()->report(0);
    EXPECT_FALSE(onStack(lastMade()));
    // The second press must still select the tab, although it has no tutorial left to show.
    tap(s->getFrame().getTab(1));
    EXPECT_EQ(madeOf(C_POPUP_MGR::POPUP_TUTORIAL), 1);
    EXPECT_EQ(shownList(s->getFrame()), 1);

    tap(s->getFrame().getTab(0));
    ASSERT_EQ(madeOf(C_POPUP_MGR::POPUP_TUTORIAL), 2);
    EXPECT_EQ(dm->getTutorialPopNow(), 15);
    dm->setIsTutorialPop(true, 15);
    lastMade()->report(0);
    // The list is moved to its foot first, so finding it at the top afterwards can only be the
    // work of the press.
    s->getFrame().getList(0)->jumpToBottom();
    tap(s->getFrame().getTab(0));
    EXPECT_EQ(madeOf(C_POPUP_MGR::POPUP_TUTORIAL), 2);
    EXPECT_EQ(frameOf(s->getFrame().getTab(0)), "equip_tab_on.png");
    // A scroll container is at its top when its y equals the view height less the content height.
    // A view 300 high, for example, would give 300 - 980 = -680.
    EXPECT_FLOAT_EQ(s->getFrame().getList(0)->getInnerContainer()->getPositionY(),
                    s->getFrame().getList(0)->getContentSize().height - 980)
        << "the list jumps back to its top";
}

// Amounts are set behind the screen's back and appear after one frame, without a call to refresh
// it.
TEST_F(ArtifactScreensTest, AmountsFollowEveryFrameAndTheGoldPlusOnlyMarksTheStats) {
    PopupArtifact* s = artifacts();
    setSoulStones(1234567);
    setSoulCoins(89);
    // Adding the difference brings the total to exactly 1000, whatever the save began with.
    dm->addGold(1000 - dm->getGold(), false);
    step(1);
    EXPECT_EQ(s->getSoulStoneLabel()->getString(), "1,234,567");
    EXPECT_EQ(s->getSoulCoinLabel()->getString(), "89");
    EXPECT_EQ(s->getGoldLabel()->getString(), "1,000");
    dm->setStatChange(false);
    // This button opens no popup. Its one visible effect is the stat flag, which is cleared
    // beforehand so that the change can be seen.
    tap(s->getGoldPlus());
    EXPECT_TRUE(dm->getStatChange());
    EXPECT_TRUE(made().empty());
}

// The window-high frame holds every part of the screen: the plate takes the room between the
// tabs and the soul-coin strip, each list fills it, the strip's coin, bar and buttons stand under
// it, and each amount, short or long, stays inside its bar and clear of the gold "+".
TEST_F(ArtifactScreensTest, TheFrameHoldsEveryPartAndEachAmountStaysInsideItsBar) {
    // One case has the shortest amounts and the other long ones with separators, since a label may
    // fit its bar at one width and leave it at another.
    struct Case {
        double stones, coins, gold;
    } cases[] = {{0, 0, 1000}, {1234567, 89, 123456789}};
    for (const Case& c : cases) {
        PopupArtifact* s = artifacts();
        ASSERT_NE(s, nullptr);
        setSoulStones(c.stones);
        setSoulCoins(c.coins);
        dm->addGold(c.gold - dm->getGold(), false);
        step(1);
        const C_ARTIFACT_FRAME& f = s->getFrame();
        const eng::Node* frame = f.getBackground();
        EXPECT_EQ(testing_support::partsOutsideFrame(frame, {"_list_"}), std::vector<std::string>{}) << c.gold;
        EXPECT_EQ(testing_support::labelsUnderButtons(frame, {"_list_"}), std::vector<std::string>{}) << c.gold;
        for (const eng::Label* amount : {s->getSoulStoneLabel(), s->getGoldLabel(), s->getSoulCoinLabel()}) {
            // The bar is the label's parent. Both boxes are in world coordinates, and only the
            // left and right edges are compared, as the amount grows sideways.
            const eng::Rect a = amount->getWorldBoundingBox(), bar = amount->getParent()->getWorldBoundingBox();
            EXPECT_TRUE(a.getMinX() >= bar.getMinX() && a.getMaxX() <= bar.getMaxX()) << amount->getName() << " " << c.gold;
        }
        const eng::Rect plate = f.getBase()->getWorldBoundingBox();
        // Heights count upwards, so the plate's top edge has to meet the tabs' lower edge. Half a
        // unit is allowed for rounding.
        EXPECT_NEAR(plate.getMaxY(), f.getTab(0)->getWorldBoundingBox().getMinY(), 0.5f);
        for (int t = 0; t < C_ARTIFACT_FRAME::kTabs; ++t)
            EXPECT_GE(f.getList(t)->getWorldBoundingBox().size.height, 100) << "two rows and more on tab " << t;
        for (const char* part : {"soul_coin_bar", "exchange_button", "purchase_button"}) {
            const eng::Node* n = frame->getChildByName(part);
            ASSERT_NE(n, nullptr) << part;
            // The last child is measured as well as the part itself, because a caption or icon can
            // reach beyond the node that holds it. A part without children is simply measured
            // twice.
            for (const eng::Node* p : {n, n->getChildren().empty() ? n : n->getChildren().back()})
                EXPECT_LE(p->getWorldBoundingBox().getMaxY(), plate.getMinY()) << part << " under the plate";
        }
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

// The battle set's frame holds its parts, the soul-stone amount stands beside its "+", and the
// plate runs from the tabs down to the frame's foot (nothing stands under it).
TEST_F(ArtifactScreensTest, TheBattleSetsPlateReachesItsFootAndItsAmountItsPlus) {
    for (double stones : {0.0, 1234567.0}) {
        // Set before the screen opens, so the first frame already lays out the amount being
        // tested, empty or long.
        setSoulStones(stones);
        PopupBattleSet* s = battleSet();
        ASSERT_NE(s, nullptr);
        step(1);
        const C_ARTIFACT_FRAME& f = s->getFrame();
        const eng::Node* frame = f.getBackground();
        EXPECT_EQ(testing_support::partsOutsideFrame(frame, {"_list_"}), std::vector<std::string>{}) << stones;
        EXPECT_EQ(testing_support::labelsUnderButtons(s->getSoulStoneLabel()->getParent()), std::vector<std::string>{})
            << stones;
        const eng::Rect plate = f.getBase()->getWorldBoundingBox();
        EXPECT_NEAR(plate.getMaxY(), f.getTab(0)->getWorldBoundingBox().getMinY(), 0.5f);
        // The plate stops kPlateFoot above the frame's lower edge. This screen has no soul-coin
        // strip, so its list gets that room and must be at least 140 high.
        EXPECT_NEAR(plate.getMinY(), frame->getWorldBoundingBox().getMinY() + C_SCREEN_PARTS::kPlateFoot, 0.5f);
        EXPECT_GE(f.getList(0)->getWorldBoundingBox().size.height, 140);
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

// Row 3 needs three resets and row 4 needs more. Going from two resets to three must open exactly
// the first of them, without rebuilding the screen.
TEST_F(ArtifactScreensTest, TheRefreshUnlocksRowsWhoseRuleNowHolds) {
    setResets(2);
    PopupArtifact* s = artifacts();
    EXPECT_TRUE(s->getArtifactCell(3)->isLocked());
    EXPECT_FALSE(s->getArtifactCell(2)->isLocked());
    setResets(3);
    // setUpdate() carries the new count to the rows that already exist.
    s->setUpdate();
    EXPECT_FALSE(s->getArtifactCell(3)->isLocked());
    EXPECT_TRUE(s->getArtifactCell(4)->isLocked());
}

// A level-up alone leaves the file untouched, so the exit is what saves it. The screen is then
// hidden and made untouchable but not destroyed.
TEST_F(ArtifactScreensTest, TheArtifactExitHidesWritesAndStaysStacked) {
    PopupArtifact* s = artifacts();
    setSoulStones(1000);
    tap(s->getArtifactCell(0)->getLevelUpButton());
    // Confirms that 1000 stones really paid for the level. Without it, the file check below could
    // fail for a reason unrelated to the exit.
    ASSERT_EQ(dm->getArtifactLevel(0), 2);
    dm->setStatChange(false);
    // Placed after the level-up, so the writes counted belong to the exit.
    markWrites();
    tap(s->getExitButton());
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_TRUE(mainLayer->isTouchEnabled()) << "the covered layer takes touches again";
    EXPECT_TRUE(dm->getStatChange());
    EXPECT_TRUE(onStack(s));
    EXPECT_GE(fileWrites(), 1);
    EXPECT_EQ(savedFile()["artifact_level_00"].asInt(), 2);
    // The store is asked again after writing, because the game goes on reading levels from it and
    // not from the file.
    EXPECT_EQ(C_JSON_MGR::getInstance()->getIntegerForKey("artifact_level_00"), 2) << "read back after the write";
}

TEST_F(ArtifactScreensTest, TheHelpButtonOpensItsTopicOverTheMainLayer) {
    PopupArtifact* s = artifacts();
    tap(s->getHelpButton());
    ASSERT_EQ(madeOf(C_POPUP_MGR::POPUP_HELP), 1);
    // The help is attached to the main layer, as the tutorials are, and not to the artifact
    // screen.
    EXPECT_EQ(lastMade()->getParentLayer(), mainLayer);
}

// Uses the same frame as the artifact screen, but fills one tab. The other four keep their
// captions, hold no rows and cannot be touched.
TEST_F(ArtifactScreensTest, TheBattleSetHasOneWorkingTabOfArtifactRows) {
    PopupBattleSet* s = battleSet();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getNameString(), "pop_gacha");
    EXPECT_EQ(s->getTabCount(), 1);
    const C_ARTIFACT_FRAME& f = s->getFrame();
    EXPECT_EQ(rows(f.getList(0)), 20);
    // This list has its own spacing, so 20 rows take 978.5 units here against 980 on the artifact
    // screen.
    EXPECT_FLOAT_EQ(f.getList(0)->getInnerContainerSize().height, 978.5f);
    for (int tab = 1; tab < C_ARTIFACT_FRAME::kTabs; ++tab) {
        EXPECT_EQ(rows(f.getList(tab)), 0);
        EXPECT_FALSE(f.getTab(tab)->isTouchEnabled()) << tab;
        // Caption keys run two ahead of the tab index: tab 1 uses TEXT_POP_GACHA_3 and tab 4 uses
        // TEXT_POP_GACHA_6.
        EXPECT_EQ(s->getTabCaption(tab)->getString(), text(eng::stringFormat("TEXT_POP_GACHA_%d", tab + 2).c_str()));
    }
    EXPECT_TRUE(f.getTab(0)->isTouchEnabled());
    tap(f.getTab(0));
    EXPECT_EQ(shownList(f), 0);
    EXPECT_EQ(frameOf(f.getTab(0)), "equip_tab_on.png");

    setSoulStones(2500);
    step(1);
    EXPECT_EQ(s->getSoulStoneLabel()->getString(), "2,500");
    EXPECT_EQ(s->getDiamondBar()->getChildByName("diamond_bar_amount"), nullptr) << "the diamond bar shows no amount";
    dm->setStatChange(false);
    // Unlike the gold "+" on the artifact screen, this one leaves the stat flag clear, and it
    // opens nothing either.
    tap(s->getSoulStonePlus());
    EXPECT_FALSE(dm->getStatChange());
    EXPECT_TRUE(made().empty());

    markWrites();
    // This exit hides the screen and marks the stats as the artifact screen's does, but skips the
    // write. Levels raised here stay in the store until something else saves them.
    tap(s->getExitButton());
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(dm->getStatChange());
    EXPECT_TRUE(onStack(s));
    EXPECT_EQ(fileWrites(), 0) << "the battle-set exit writes nothing";
}

}  // namespace
}  // namespace screens_test

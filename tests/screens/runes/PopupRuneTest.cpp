// The rune screen's frame, panels and closing, and the operations nothing on it calls yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "core/C_JSON_MGR.h"
#include "core/C_TEXT_MGR.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM.h"
#include "items/C_STONE.h"
#include "state/NAMEINFO.h"
#include "tests/screens/runes/RuneScreenFixture.h"
#include "tests/support/FrameBounds.h"
#include "tests/support/FramePixels.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"

namespace screens_test {
namespace {

using RuneFrameTest = RuneScreenFixture;
using RuneStatsTest = RuneScreenFixture;
using RuneExtrasTest = RuneScreenFixture;

// Opens the rune screen over the hub and checks its frame, its two stat panels and the operations
// that the tests call directly. The three suite names are aliases of one fixture, whose open()
// fills the shared screen pointer that the checks read. Runes, worn pieces and replacement popups
// are set up before the call that needs them, because the screen reads them as it is built or
// touched. Touches are mostly made by calling a button's release or press event directly. Results
// are then read from the screen, the data manager, the rune store or the popup stack.
TEST_F(RuneFrameTest, OpensOverAHiddenHubOnTheFirstTab) {
    // Read before opening, because opening raises it by one. The limit comes from the guide table,
    // and the min keeps the expectation right when the counter already stands there.
    const int quest = dm->getQuest_Tutorial_Value(33);
    // addGold takes a difference, so this leaves exactly 12500, enough to show the thousands
    // separator.
    dm->addGold(12500 - dm->getGold(), false);
    rune(1, 0);
    rune(2, 1);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(lobby->isVisible());
    EXPECT_EQ(screen->getParent(), mainLayer);
    EXPECT_EQ(dm->getQuest_Tutorial_Value(33), std::min(quest + 1, dm->getXmlGameInt("quest_tutorial", 34, 3)))
        << "each opening counts the guide step";
    EXPECT_EQ(screen->getCurrencyBar().goldLabel->getString(), "12,500");
    // The bar's energy label carries the mana stones on this screen.
    EXPECT_EQ(screen->getCurrencyBar().energyLabel->getString(), formatAmount(dm->getManaStone()));
    EXPECT_EQ(screen->getCountLabel()->getString(), "(2/50)");
    EXPECT_EQ(screen->getCurrentTab(), 0);
    for (int tab = 0; tab < 6; ++tab) EXPECT_EQ(screen->getTabIcon(tab)->getOpacity(), tab == 0 ? 255 : 100) << tab;
    EXPECT_EQ(screen->getAltar()->getCurrentAnimation(0), "animation");
    EXPECT_FALSE(screen->getStats().getDetailPanel()->isVisible());
    EXPECT_EQ(gridOrder().size(), 2u);
}

// The altar stands on the socket board, whole in the window (it hung past the window's foot), and
// the board, with no rune worn, shows its five sockets empty (it was a bare frame).
TEST_F(RuneFrameTest, TheBoardHoldsTheAltarAndShowsItsEmptySockets) {
    // The game's window, and the board's own picture, not a stand-in frame.
    auto& view = eng::Director::getInstance()->getView();
    view.setFrameSize(eng::Size(480, 270));
    view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::SHOW_ALL);
    // The frames are loaded before the screen opens, so that the board is built with its real
    // picture and the pixel checks below see it.
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_rune_01.plist"));
    ASSERT_NE(open(), nullptr);
    // A frame has to run first: the altar's pose and the pixels are read from what it leaves.
    step(1);
    const eng::Rect altar = testing_support::poseBoxInWorld(screen->getAltar());
    const eng::Rect board = screen->getSocketBoard()->getWorldBoundingBox();
    // An empty box could pass the containment checks below without showing anything, so a real
    // height is required first.
    ASSERT_GT(altar.size.height, 0);
    EXPECT_TRUE(testing_support::insideWindow(altar)) << testing_support::boxText(altar);
    EXPECT_TRUE(board.containsPoint({altar.getMinX(), altar.getMinY()}) && board.containsPoint({altar.getMaxX(), altar.getMaxY()}))
        << "altar " << testing_support::boxText(altar) << " board " << testing_support::boxText(board);

    // Each empty socket's middle against the bare board beside it, on the same row: a socket
    // place looks like one.
    const eng::Size b = screen->getSocketBoard()->getContentSize();
    // Turns a point on the board into world space and reads the colour drawn there, including
    // whatever lies on top of the board.
    const auto seen = [&](const eng::Vec2& onBoard) {
        return testing_support::framePixelAt(screen->getSocketBoard()->convertToWorldSpace(onBoard));
    };
    for (int type = 1; type <= 5; ++type) {
        const eng::Vec2 socket = PopupRune::socketPosition(type, b);
        // Half-way to the board's side, clear of every socket.
        const eng::Vec2 bare(socket.x < b.width / 2 ? 12 : b.width - 12, socket.y);
        const eng::Color4B at = seen(socket), beside = seen(bare);
        // The three channel differences are added up. The colour bytes are widened to int before
        // subtracting, so a darker socket gives a negative number for abs and does not wrap. (60,
        // 50, 40) beside (45, 40, 30) gives 15 + 10 + 10 = 35 and passes, while a sum of exactly
        // 30 does not.
        const int difference = std::abs(at.r - beside.r) + std::abs(at.g - beside.g) + std::abs(at.b - beside.b);
        EXPECT_GT(difference, 30) << "socket " << type << " looks like the bare board";
    }
}

TEST_F(RuneFrameTest, PlusButtonsAskTheShopForTheGoldAndDiamondTabs) {
    // The replacement shop has to be registered before a plus button is released. It records the
    // tabs it is asked for.
    standIn(C_POPUP_MGR::POPUP_SHOP);
    open();
    const C_CURRENCY_BAR& bar = screen->getCurrencyBar();
    EXPECT_EQ(bar.energyPlus, nullptr) << "the mana stones have no shop";
    struct Case { C_Button* plus; int tab; } cases[] = {{bar.goldPlus, 5}, {bar.diaPlus, 4}};
    for (const Case& c : cases) {
        ASSERT_NE(c.plus, nullptr);
        c.plus->releaseUpEvent();
        ASSERT_NE(lastMade(), nullptr);
        EXPECT_EQ(lastMade()->getPopIndex(), 25);
        // The whole list is compared, so a second request for a tab would fail as well as a wrong
        // one.
        EXPECT_EQ(lastMade()->tabs, std::vector<int>{c.tab});
        EXPECT_EQ(lastMade()->getParent(), mainLayer);
    }
}

// Each case stores a rune, opens the screen and closes it by one route. The loop checks that every
// route does the same work: the hub comes back, the badge is updated, and cells and rune objects
// are freed.
TEST_F(RuneFrameTest, ExitBackAndEmptySpaceCloseToTheHubWithItsBadge) {
    struct Case { const char* closer; bool newRune; } cases[] = {
        {"exit", true}, {"back", false}, {"empty space", true}, {"empty space", false}};
    for (const Case& c : cases) {
        C_STONE* r = rune(3, 0);
        r->isNew = c.newRune;
        r->saveStone(false);
        // Reloads the rune objects from the records just saved, so the screen works from stored
        // data. The pointer r is not used after this.
        sm->loadStoneData(0);
        open();
        // Shows that there were cells before closing, without which the zero count afterwards
        // would prove nothing.
        ASSERT_GT(C_INVENTORY_MGR::getInstance()->getStoneSlotCount(), 0);
        C_Button* closer = std::string(c.closer) == "exit"   ? screen->getExitButton()
                           : std::string(c.closer) == "back" ? screen->getBackButton()
                                                             : screen->getCatcher();
        closer->releaseUpEvent();
        EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE)) << c.closer;
        EXPECT_TRUE(lobby->isVisible()) << c.closer;
        EXPECT_EQ(dm->getIsRune(), c.newRune) << c.closer << ": the badge follows the runes still new";
        EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getStoneSlotCount(), 0) << "the cells are freed";
        EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getStoneEquipSlot(0), nullptr);
        EXPECT_EQ(sm->getStoneCountMax(), 0) << "the rune objects are freed, the records stay";
        // The next case starts from the records.
        sm->loadStoneData(0);
        // Clears the new mark in the records too. Otherwise the rune left by the "exit" case would
        // still be new in the "back" case, and the badge expected off would be on.
        for (C_STONE* s : sm->getStoneArrary()) {
            s->isNew = false;
            s->saveStone(false);
        }
    }
}

TEST_F(RuneStatsTest, PanelsPrintPercentagesTheirOwnWay) {
    const C_STAT_PANELS::SmallRows& small = C_STAT_PANELS::summaryRows();
    // Each case names the same stat by its row in both panels, since the two number their rows
    // differently. Accuracy 95 prints whole in the small panel and as 95 - 90 = 5 in the detailed
    // one. The detailed panel also puts a space before the percent sign, and attack is rounded
    // without one: 41.6 becomes 42.
    struct Case { int smallRow, detailRow; double value; const char* small; const char* detail; } cases[] = {
        {4, 7, 95, "95.0%", "5.0 %"},       // accuracy: the detailed panel shows the part above 90
        {3, 13, 12.34, "12.3%", "12.3 %"},  // defence
        {0, 0, 41.6, "42", "42"},           // minimum attack
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C_STAT_PANELS::valueText(small[c.smallRow], c.value), c.small);
        EXPECT_EQ(PopupRune::detailStatText(c.detailRow, c.value), c.detail);
    }
    EXPECT_EQ(PopupRune::detailStatText(8, 1.234), "1.23 %") << "instant kill keeps two places";
    // The stored value is a fraction, so it is multiplied by 100: 0.0046 becomes 0.46.
    EXPECT_EQ(PopupRune::detailStatText(18, 0.0046), "0.46 %") << "HP regeneration as the percentage it adds to a heal";
    // Row 26 is the last one read from the panel in these tests; asking for 27 gives an empty
    // text.
    EXPECT_EQ(PopupRune::detailStatText(27, 1), "");
}

TEST_F(RuneStatsTest, TheDetailedPanelShowsAndHidesAgainAndAgain) {
    open();
    eng::ui::Button* panel = screen->getStats().getDetailPanel();
    // The second round shows that hiding the panel leaves it ready to be shown again. The button
    // opens it, and the panel is itself a button that closes it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(panel->isVisible()) << round;
        screen->getStats().getDetailButton()->releaseUpEvent();
        EXPECT_TRUE(panel->isVisible()) << round;
        panel->releaseUpEvent();
    }
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_RUNE)) << "neither touch closes the screen";
    const int hero = dm->getCharacterType();
    // Small row 4 and detailed row 7 are both accuracy, so one stored value is checked in two
    // formats.
    EXPECT_EQ(screen->getStats().getSmallValue(4)->getString(),
              C_STAT_PANELS::valueText(C_STAT_PANELS::summaryRows()[4], dm->getACC(hero)));
    EXPECT_EQ(screen->getStats().getDetailValue(7)->getString(), PopupRune::detailStatText(7, dm->getACC(hero)));
    EXPECT_EQ(screen->getStats().getDetailValue(26)->getString(),
              PopupRune::detailStatText(26, dm->getMagicStoneInc(hero)));
}

// Every name of the detailed panel ends before its value, however long its words (the critical
// damage and instant-kill resistances ran under theirs), also once worn runes lengthen the values.
TEST_F(RuneStatsTest, TheDetailedPanelsNamesEndBeforeTheirValues) {
    // The English words, not the keys.
    if (C_TEXT_MGR::init()->size() == 0) C_TEXT_MGR::init()->loadTextDataAll(2);
    for (bool worn : {false, true}) {
        SCOPED_TRACE(worn);
        // The rune is put on before opening, so its large numbers are already in the values when
        // the labels are measured.
        if (worn) wornRune(1, 4, {{1, 123456}, {10, 9876543}}, {{17, 12.34}, {15, 56.78}});
        open();
        const C_STAT_PANELS& stats = screen->getStats();
        for (int row = 0; row < C_STAT_PANELS::kDetailRows; ++row) {
            const eng::Rect name = stats.getDetailName(row)->getWorldBoundingBox();
            const eng::Rect value = stats.getDetailValue(row)->getWorldBoundingBox();
            EXPECT_LE(name.getMaxX(), value.getMinX()) << stats.getDetailName(row)->getString() << " "
                                                       << testing_support::boxText(name) << " under "
                                                       << stats.getDetailValue(row)->getString() << " "
                                                       << testing_support::boxText(value);
        }
        // Closes the screen so that the next round builds a new one with the worn rune counted in.
        screen->getExitButton()->releaseUpEvent();
    }
}

TEST_F(RuneStatsTest, SetStatRewritesBothPanelsFromTheStore) {
    open();
    eng::Label* power = screen->getStats().getSmallPower();
    eng::Label* detail = screen->getStats().getDetailValue(0);
    // The marker texts cannot come from the stat formatter, so their disappearance shows that
    // setStat rewrote the labels without the screen being reopened.
    power->setString("stale");
    detail->setString("stale");
    screen->setStat();
    EXPECT_NE(power->getString(), "stale");
    EXPECT_EQ(detail->getString(), PopupRune::detailStatText(0, dm->getATK_Min(dm->getCharacterType())));
}

// ------------------------------------------------------------------- operations nobody calls

TEST_F(RuneExtrasTest, TheAbilityPanelPrintsTheStatsAndSwapsIconsForNames) {
    open();
    EXPECT_EQ(screen->getAbilityLayer(), nullptr) << "nothing on the screen builds it";
    screen->setUiMiddle2();
    eng::Layer* ability = screen->getAbilityLayer();
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->getParent(), screen->getBackground());
    EXPECT_FLOAT_EQ(ability->getScaleX(), 0.89f);
    // The smaller scale starts just above ten million: 10,000,001 gives 0.75, while 10,000,000
    // itself still gives 0.9.
    EXPECT_FLOAT_EQ(PopupRune::powerScale(10000001), 0.75f);
    EXPECT_FLOAT_EQ(PopupRune::powerScale(10000000), 0.9f);
    // Icons and names: a touch on an icon shows its name in its place and the help box.
    std::vector<C_Button*> buttons;
    // A std::function is used because the lambda calls itself through the captured variable. Each
    // node is visited before its children, so the buttons come in tree order and can be picked by
    // index.
    std::function<void(eng::Node*)> collect = [&](eng::Node* n) {
        if (auto* b = dynamic_cast<C_Button*>(n)) buttons.push_back(b);
        for (eng::Node* c : n->getChildren()) collect(c);
    };
    collect(ability);
    EXPECT_EQ(buttons.size(), 1u + 2 * 14) << "the combat power's name, then an icon and a name per row";
    // Index 0 is the combat power's name. After it each row adds its name and then its icon, so 1
    // and 2 are the first pair, and 14 rows make 1 + 2 x 14 = 29 buttons.
    C_Button* weightName = buttons[1];
    C_Button* weightIcon = buttons[2];
    ASSERT_FALSE(weightName->isVisible());
    weightIcon->pushDownEvent();
    EXPECT_FALSE(weightIcon->isVisible());
    EXPECT_TRUE(weightName->isVisible());
    weightName->pushDownEvent();
    EXPECT_TRUE(weightIcon->isVisible());
    EXPECT_FALSE(weightName->isVisible());
    const auto texts = boxTexts(screen);
    // Both presses, on the icon and on the name, put up the help box, hence two boxes with the
    // same text.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), dm->getTextData("TEXT_MAIN_33")), 2);
}

TEST_F(RuneExtrasTest, SparksOnANodeUnlessSavingTheBattery) {
    open();
    for (bool saving : {false, true}) {
        dm->setIsBatterySaving(saving);
        // Each round gets its own node, so the sparks of the first round are not counted in the
        // second.
        eng::Node* node = eng::Node::create();
        screen->addChild(node);
        screen->setEquipEffect(node);
        int sparks = 0;
        // The comparison is a bool and adds 1 for each child that is a particle system. Other
        // children add 0.
        for (eng::Node* c : node->getChildren()) sparks += dynamic_cast<eng::ParticleSystem*>(c) != nullptr;
        EXPECT_EQ(sparks, saving ? 0 : 1) << saving;
    }
}

TEST_F(RuneExtrasTest, TheTutorialStepOpensOnceWithTheScreenAsItsOwner) {
    standIn(C_POPUP_MGR::POPUP_TUTORIAL);
    open();
    screen->setTutorial1();
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(lastMade()->getParent(), mainLayer);
    // The replacement popup reports back as if it had ended. It leaves the stack because the
    // screen, as its owner, handles that report.
    lastMade()->report(0);
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_TUTORIAL)) << "the screen closes what reports to it";
    EXPECT_EQ(dm->getTutorialPopNow(), 8);
    // Marks step 8 as seen, so the next call makes no popup and the count stays at 1.
    dm->setIsTutorialPop(true, 8);
    screen->setTutorial1();
    EXPECT_EQ(made().size(), 1u) << "a tutorial already shown stays shut";
}

TEST_F(RuneExtrasTest, TheEquipmentSaleSellsThroughTheFilterOrSaysThereIsNothing) {
    standIn(C_POPUP_MGR::POPUP_ITEM_SELL_ALL);
    open();
    // No item has been added yet, so this call takes the branch that only shows the box saying
    // there is nothing to sell.
    screen->sellItemGroup();
    auto texts = boxTexts(screen);
    EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData("TEXT_POP_FORGE_16")), texts.end());

    addItem(0, 5);
    dm->setItemSellLevel(24);
    // Read before the sale, because the gold is compared as a difference.
    const double gold = dm->getGold();
    screen->sellItemGroup();
    // The sale total is known as soon as the call returns, but the player's gold is checked after
    // the time below has passed.
    EXPECT_DOUBLE_EQ(screen->getSaleGold(), 100);
    advance(2.5);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 100);
    // The item's record is looked up by its key in the user data, so the sale has to remove the
    // stored entry as well as pay for it.
    EXPECT_FALSE(C_JSON_MGR::getInstance()->userDataObject().isMember(C_ITEM::recordKey(0, 1))) << "the item is sold";

    screen->setSellItemGroupOption();
    ASSERT_NE(lastMade(), nullptr);
    EXPECT_EQ(lastMade()->getPopIndex(), 13);
    // This popup hangs on the screen itself, unlike the shop and the tutorial, which are put on
    // the main layer.
    EXPECT_EQ(lastMade()->getParent(), screen);
    lastMade()->report(0);
    EXPECT_FALSE(onStack(13));
}

}  // namespace
}  // namespace screens_test

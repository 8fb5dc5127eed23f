// The collection book: its twelve rows in the list, the summary and the rows as the store holds
// them at opening, the entry taps (bubble, and the developer mode's grant with its notice), the
// way to an area's stage list, the shop shortcuts and the close.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/C_SETTINGS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_Collection_Slot.h"
#include "screens/growth/PopupCollection.h"
#include "screens/growth/PopupCollectionResult.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_INFORMATION.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

namespace screens_test {
namespace {

// Opens the collection book over a freshly reset store and compares its rows, summary, popups and
// notices with what the store and the text tables give. The usual order is to store entries
// through dm, call openBook, then read labels or send releaseUpEvent to a button and step once.
// The book reads the store when it opens, so entries stored later do not show until it is opened
// again. Tests that loop over cases clear or close the popups before the next opening. Two tests
// work on C_Collection_Slot without a book.
class CollectionBookTest : public ScreenFixture {
protected:
    // The base SetUp runs first because dm, scene and mgr are used right after it. The store is
    // reset and then initialised, which is what lets a test expect 0/60 without further
    // preparation.
    void SetUp() override {
        ScreenFixture::SetUp();
        dm->resetCollection();
        dm->initAchieveCollection();
        lobby = eng::Layer::create();
        scene->addChild(lobby);
        mgr->setLobbyLayer(lobby);
    }
    // The builder and the reward manager are reached through the class and its singleton, not
    // through this fixture, so a changed builder or a left cell would carry into the next test.
    // This cleanup runs before the base TearDown, while mgr is still in use.
    void TearDown() override {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_STAGE_LIST, nullptr);
        mgr->setLobbyLayer(nullptr);
        C_REWARD_MGR::init()->deleteAll();
        ScreenFixture::TearDown();
    }
    // May return null, so callers assert on it before touching book. The member holds the latest
    // opening alone: after mgr->deleteAll() it must not be used until openBook has run again.
    PopupCollection* openBook() {
        book = open<PopupCollection>(C_POPUP_MGR::POPUP_COLLECTION);
        step(1);
        return book;
    }
    // An area's amounts start at column 3 of its row: entry 1 reads column 3, entry 4 column 6,
    // and the completion entry, number 5, column 7.
    double cell(int area, int entry) { return dm->getXmlGameDouble("collection", area, entry + 2); }
    // Builds the expected line from the same text key the area has, such as
    // TEXT_COLLECTION_BONUS_STAT_03 for area 3, with the value filled in.
    std::string stat(int area, double value) {
        return C_TEXT_FORMAT::format(text(eng::stringFormat("TEXT_COLLECTION_BONUS_STAT_%02d", area).c_str()), {value});
    }
    // The bubbles shown on a row.
    static int bubbles(C_Collection_Slot* row) {
        int n = 0;
        // The cast gives null for a child of another type, which adds 0.
        for (eng::Node* c : row->getSlot()->getChildren()) n += dynamic_cast<C_INFORMATION*>(c) ? 1 : 0;
        return n;
    }
    // Counts instead of answering yes or no, so a popup opened twice by one tap fails a check for
    // 1.
    int onStack(int value) const {
        int n = 0;
        for (Custom_Pop* p : mgr->getPopupList()) n += p->getPopIndex() == value ? 1 : 0;
        return n;
    }
    // The top popup is the last in the list. With an empty list this is null, and a dynamic_cast
    // of it stays null for the caller's ASSERT to catch.
    Custom_Pop* topPopup() const { return mgr->getPopupList().empty() ? nullptr : mgr->getPopupList().back(); }

    PopupCollection* book = nullptr;
    eng::Layer* lobby = nullptr;
};

TEST_F(CollectionBookTest, TwelveRowsFillTheListFromTheFirstAreaDown) {
    ASSERT_NE(openBook(), nullptr);
    EXPECT_EQ(book->getListFrame()->getContentSize(), eng::Size(280, 214));
    eng::ui::ScrollView* v = book->getScrollView(0);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->getContentSize(), eng::Size(272, 194));
    EXPECT_EQ(v->getPosition(), eng::Vec2(0, 12));
    // 696 is twelve times 58, a row's height of 54 plus a gap of 4.
    EXPECT_EQ(v->getInnerContainerSize(), eng::Size(272, 696));
    for (int i = 0; i < PopupCollection::kAreas; ++i) {
        C_Collection_Slot* row = book->getRow(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->getArea(), i + 1);
        EXPECT_EQ(row->getSlot()->getContentSize(), eng::Size(264, 54));
        // Positions are row centres measured from the container's foot, hence the half height of
        // 27. Row 0 sits at 696 - 27 = 669 with its top on the container's edge, and row 11 at 696
        // - 665 = 31.
        EXPECT_EQ(row->getPosition(), eng::Vec2(140, 696 - (58.0f * i + 27))) << i;
        EXPECT_EQ(row->getTitleLabel()->getString(), text(eng::stringFormat("MAP_TITLE_%02d", i + 1).c_str()))
            << "the world map's name of the area its Go opens";
    }
    // The last row ends 4 above the list's foot: the twelve rows and their gaps fill it.
    EXPECT_FLOAT_EQ(book->getRow(11)->getPositionY() - 27, 4);
    EXPECT_EQ(book->getRow(12), nullptr);
}

TEST_F(CollectionBookTest, WithNothingCollectedEverythingReadsZeroAndDimmed) {
    ASSERT_NE(openBook(), nullptr);
    // 60 is twelve areas of five: four entries and the area's completion.
    EXPECT_EQ(book->getSummaryTitle()->getString(), "Collected 0/60");
    for (int a = 1; a <= PopupCollection::kAreas; ++a) {
        EXPECT_EQ(book->getSummaryText(a)->getString(), stat(a, 0)) << a;
        C_Collection_Slot* row = book->getRow(a - 1);
        EXPECT_EQ(row->getTotalLabel()->getString(), stat(a, 0)) << a;
        // Just entries 1 to 4 have an icon to dim. The completion entry is checked through its
        // value, in the loop to 5 below, and through its "?" mark.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(row->getEntryIcon(k)->getColor(), eng::Color3B::GRAY) << a << "/" << k;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(row->getEntryValue(k)->getOpacity(), 100) << a << "/" << k;
            // An uncollected entry still shows the amount it would give. It is dimmed by opacity,
            // not replaced by zero.
            EXPECT_EQ(row->getEntryValue(k)->getString(), C_Collection_Slot::valueText(a, static_cast<float>(cell(a, k))));
        }
        EXPECT_EQ(row->getCompletionMark()->getString(), "?");
    }
}

TEST_F(CollectionBookTest, EntryValuesReadWholeForFlatStatsAndAsPercentagesOtherwise) {
    // The percentage areas hold the percentage itself, not a fraction: 0.8 reads "0.80%", not
    // "80%". They show two decimals, while the flat areas show none.
    struct Case {
        int area;
        float value;
        const char* shown;
    } cases[] = {{1, 5, "5"}, {2, 12, "12"}, {3, 28, "28"}, {10, 200, "200"},
                 {4, 0.8f, "0.80%"}, {9, 2.04f, "2.04%"}, {12, 1.6f, "1.60%"}};
    for (const Case& c : cases) EXPECT_EQ(C_Collection_Slot::valueText(c.area, c.value), c.shown) << c.area;
}

// The store keeps an area for each of the 22 hero stat kinds it feeds; the book lists the twelve
// story areas, but a row reads any of them. Every area's total names its stat and carries the
// figure in the form its entries use (area 16's HP regeneration as the share it adds to a heal).
TEST_F(CollectionBookTest, EveryAreasTotalNamesItsStatInTheFormOfItsEntries) {
    constexpr int kStoredAreas = 22;
    for (int a = 1; a <= kStoredAreas; ++a)
        for (int k = 1; k <= 4; ++k) dm->achieveCollection(a, k, true);
    std::vector<std::string> lines(kStoredAreas + 1);
    for (int a = 1; a <= kStoredAreas; ++a) {
        C_Collection_Slot* row = C_Collection_Slot::create();
        ASSERT_NE(row, nullptr);
        // The book has no rows past area 12, so each row is made on its own and put on the hub.
        // setSlot takes a zero-based index, so area a is a - 1.
        hub->addChild(row);
        row->setSlot(a - 1);
        double total = 0;
        for (int k = 1; k <= 5; ++k) total += cell(a, k);
        // The leading " +" makes the match cover the whole number: a line ending in "+10.80%"
        // would not pass for "+0.80%".
        const std::string figure = " +" + C_Collection_Slot::valueText(a, static_cast<float>(total));
        const std::string line = row->getTotalLabel()->getString();
        EXPECT_EQ(line.find("TEXT_"), std::string::npos) << "area " << a << " shows its key: " << line;
        EXPECT_TRUE(line.size() > figure.size() && line.ends_with(figure)) << "area " << a << ": " << line << " / " << figure;
        lines[static_cast<size_t>(a)] = line;
        row->removeFromParent();
    }
    struct Case {
        int area;
        const char* line;
    } cases[] = {{9, "Instant kill +0.40%"}, {16, "HP regeneration +0.80%"}, {10, "HP +500"}, {22, "HP +20.80%"}};
    // The loop above takes its figure from valueText, as the rows' values are expected to, so a
    // wrong format could agree with itself. These literal lines pin the stat's name and the number
    // independently.
    for (const Case& c : cases) EXPECT_EQ(lines[static_cast<size_t>(c.area)], c.line) << c.area;
}

TEST_F(CollectionBookTest, AFullAreaCountsItsCompletionEntryInTheCountAndTheTotal) {
    for (int k = 1; k <= 4; ++k) dm->achieveCollection(2, k, true);
    dm->achieveCollection(5, 3, true);
    ASSERT_NE(openBook(), nullptr);
    // Four entries of area 2, its completion and one entry of area 5 make 6.
    EXPECT_EQ(book->getSummaryTitle()->getString(), "Collected 6/60");
    double total = 0;
    for (int k = 1; k <= 5; ++k) total += cell(2, k);
    EXPECT_EQ(book->getSummaryText(2)->getString(), stat(2, static_cast<float>(total))) << "column 7 counted";
    // Area 5 has one entry of four, so no completion is added and its total is that entry's
    // amount.
    EXPECT_EQ(book->getSummaryText(5)->getString(), stat(5, static_cast<float>(cell(5, 3))));
    C_Collection_Slot* row = book->getRow(1);
    EXPECT_EQ(row->getTotalLabel()->getString(), stat(2, static_cast<float>(total)));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(row->getEntryIcon(k)->getColor(), eng::Color3B::WHITE);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(row->getEntryValue(k)->getOpacity(), 255);
    EXPECT_EQ(book->getRow(4)->getEntryValue(3)->getOpacity(), 255);
    EXPECT_EQ(book->getRow(4)->getEntryValue(2)->getOpacity(), 100);
}

TEST_F(CollectionBookTest, GoToStageNeedsTenClearsInTheAreaBefore) {
    // The tap is judged by the popup index on the stack, so a plain Custom_Pop is enough to
    // represent the stage list here.
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_STAGE_LIST, [] { return eng::createWithInit<Custom_Pop>(); });
    // The field before is the clear count stored for the preceding area. Area 7 is tried at 9 and
    // at 10 to hold both sides of the limit, and area 1 opens without any condition.
    struct Case {
        int area, before;
        bool opens;
    } cases[] = {{1, 0, true}, {2, 0, false}, {7, 9, false}, {7, 10, true}, {12, 40, true}};
    for (const Case& c : cases) {
        if (c.area > 1) dm->setStageClearLatestNum(c.area - 1, c.before);
        // Set to 0 before each tap, so that a refused tap still reading 0 shows the selection was
        // left alone.
        dm->setSelectStageType(0);
        ASSERT_NE(openBook(), nullptr);
        C_Collection_Slot* row = book->getRow(c.area - 1);
        row->getStageButton()->releaseUpEvent();
        step(1);
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_STAGE_LIST), c.opens ? 1 : 0) << c.area << " after " << c.before;
        EXPECT_EQ(toastsShowing(text("TEXT_STAGE_UNLOCK_DESC")), c.opens ? 0 : 1) << c.area;
        EXPECT_EQ(dm->getSelectStageType(), c.opens ? c.area : 0) << c.area;
        if (c.opens) {
            EXPECT_EQ(topPopup()->getParentLayer(), hub) << "over the book, on the main scene layer";
            EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_COLLECTION), 1) << "the book stays";
        }
        mgr->deleteAll();
        // Without this wait the toast refused at area 2 could still be up when area 7 is refused,
        // and the count expected to be 1 would be 2.
        advance(4);  // the toast goes
    }
}

TEST_F(CollectionBookTest, EntryTapsShowTheBubbleAndOnlyTheDeveloperModeGrants) {
    // In mode "2" a tap grants entry 2 but not entry 5, since the completion comes from the four
    // entries. In mode "1" a tap shows the bubble and nothing more.
    struct Case {
        const char* mode;
        int entry;
        bool grants;
    } cases[] = {{"2", 2, true}, {"2", 5, false}, {"1", 2, false}};
    for (const Case& c : cases) {
        C_SETTINGS::init()->set("game_mode", c.mode);
        // The first and last cases tap the same entry of area 3. Without the reset the grant from
        // the first would make the last read as collected.
        dm->resetCollection();
        dm->initAchieveCollection();
        ASSERT_NE(openBook(), nullptr);
        C_Collection_Slot* row = book->getRow(2);
        row->getEntryButton(c.entry)->releaseUpEvent();
        step(1);
        EXPECT_EQ(bubbles(row), 1) << c.mode << "/" << c.entry;
        EXPECT_EQ(dm->getIsAchieveCollection(3, c.entry), c.grants) << c.mode << "/" << c.entry;
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_COLLECTION_RESULT), c.grants ? 1 : 0);
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), c.grants ? 1 : 0);
        if (c.grants) {
            auto* notice = dynamic_cast<PopupCollectionResult*>(topPopup());
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getParentLayer(), hub);
            EXPECT_EQ(notice->getArea(), 3);
            EXPECT_EQ(notice->getEntry(), c.entry);
            // The row keeps its look until the book is opened again.
            EXPECT_EQ(row->getEntryIcon(c.entry)->getColor(), eng::Color3B::GRAY);
        }
        mgr->deleteAll();
        // Removing the notice must take its cell out of the reward list as well. A leftover would
        // make two cells for the next notice, which shows its content for exactly one.
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0);
    }
}

TEST_F(CollectionBookTest, ACollectedEntryTappedAgainReopensTheNoticeAndChangesNothing) {
    dm->achieveCollection(3, 2, true);
    ASSERT_NE(openBook(), nullptr);
    const int count = dm->getAchieveCollectionCountAll();
    // The second round shows that confirming the first left nothing behind that would stop the
    // notice from opening again.
    for (int round = 0; round < 2; ++round) {
        book->getRow(2)->getEntryButton(2)->releaseUpEvent();
        step(1);
        auto* notice = dynamic_cast<PopupCollectionResult*>(topPopup());
        ASSERT_NE(notice, nullptr) << round;
        EXPECT_EQ(notice->getEntry(), 2);
        EXPECT_EQ(dm->getAchieveCollectionCountAll(), count);
        notice->getConfirmButton()->releaseUpEvent();
        step(1);
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_COLLECTION_RESULT), 0);
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0);
    }
}

TEST_F(CollectionBookTest, ExitAndBackShowTheHubAndPutTheCollectionMarkOut) {
    for (const char* button : {"close_button", "back_button"}) {
        dm->setIsCollection(true);
        ASSERT_NE(openBook(), nullptr);
        // Hidden by hand, so that finding it visible afterwards can come just from the button.
        lobby->setVisible(false);
        dynamic_cast<C_Button*>(book->getChildByName(button))->releaseUpEvent();
        step(1);
        EXPECT_TRUE(lobby->isVisible()) << button;
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_COLLECTION), 0) << button;
        EXPECT_FALSE(dm->getIsCollection()) << button;
    }
}

TEST_F(CollectionBookTest, AmountsAreReadOnceWithThousandsSeparators) {
    // addGold takes a difference, so subtracting the present gold lands on 1,234,567 whatever the
    // starting amount was.
    dm->addGold(1234567 - dm->getGold(), false);
    ASSERT_NE(openBook(), nullptr);
    EXPECT_EQ(book->getCurrencyBar().goldLabel->getString(), "1,234,567");
    // Gold changes while the book is open, and the label must keep the figure it read at opening.
    dm->addGold(1000, false);
    advance(0.5);
    EXPECT_EQ(book->getCurrencyBar().goldLabel->getString(), "1,234,567") << "read when opened";
}

TEST_F(CollectionBookTest, PlusButtonsOpenTheShopOnTheirTabs) {
    ASSERT_NE(openBook(), nullptr);
    // Gold, diamonds, energy.
    EXPECT_EQ(plusTabs(book->getCurrencyBar()), (std::vector<int>{5, 4, 6}));
}

}  // namespace
}  // namespace screens_test

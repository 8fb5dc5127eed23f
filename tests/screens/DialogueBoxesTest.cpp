// The letter-by-letter text boxes (the guide's box and the princess dialogues), the help list and
// the costume preview: letters never split, taps through the rows, results, rings of categories
// and costumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/hub/MainScene.h"
#include "screens/dialogue/C_TYPEWRITER.h"
#include "screens/dialogue/PopupPrincess.h"
#include "screens/dialogue/PopupPrincessGet.h"
#include "screens/dialogue/PopupPrincessText.h"
#include "screens/dialogue/PopupText.h"
#include "screens/dialogue/PopupTutorial.h"
#include "screens/growth/PopupCostumePreview.h"
#include "screens/help/PopupHelp.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/FrameBounds.h"
#include "tests/support/TableOverrides.h"
#include "ui/C_Button.h"

using namespace eng;

namespace screens_test {
namespace {

// Adds table overrides and a list of reported results to the screen fixture. The list grows over
// all boxes a test opens, so a test that compares it whole in a loop has to clear it each round.
class DialogueBoxesTest : public ScreenFixture {
protected:
    // The tables go back to their own rows before the base fixture is torn down, so rows set by
    // one test do not reach the next.
    void TearDown() override {
        tables.restoreAll();
        ScreenFixture::TearDown();
    }
    // Opens a box and records what it reports.
    template <class T>
    T* openBox(int value) {
        // The callback is attached after the box is open, so a result reported during opening
        // would not be recorded. The result is read from the tag number of the box that calls
        // back, such as 1000 at the end of a guide sequence. A gtest ASSERT cannot be used in a
        // function that returns a value, so a failed open returns null and the callers assert on
        // it.
        T* box = open<T>(value);
        EXPECT_NE(box, nullptr);
        if (box) box->setCallBackFunc([this](Ref* s) { reports.push_back(static_cast<Custom_Pop*>(s)->getTagNum()); });
        return box;
    }
    static void tapScreen() { InputInjector::tap(Vec2(240, 200)); }
    testing_support::TableOverrides tables;
    std::vector<int> reports;
};

// ------------------------------------------------------------------------------ typewriter

TEST_F(DialogueBoxesTest, TheTypewriterWritesWholeLettersAndEndsOnTheText) {
    struct Case {
        std::string text;
        std::vector<std::string> shown;  // after each tick
    };
    // The letters are one to four bytes wide in UTF-8: "a" takes one, "ñ" two, "한" three and the
    // emoji four. A writer that stepped by bytes would show a broken letter on some tick.
    const Case cases[] = {
        {"a한b글", {"a", "a한", "a한b", "a한b글"}},
        {"ñ😀x", {"ñ", "ñ😀", "ñ😀x"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        Node* owner = Node::create();
        Label* label = Label::createWithTTF("", dm->getFontList(), 10);
        owner->addChild(label);
        hub->addChild(owner);
        C_TYPEWRITER w;
        w.attach(owner, label);
        // No time is advanced in this test, so each letter comes from the direct writeLetter call
        // below and not from the interval given here.
        w.start(c.text, 0.01f, 0);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_FALSE(w.isComplete()) << c.text << " tick " << i;
            w.writeLetter();
            EXPECT_EQ(label->getString(), c.shown[i]) << c.text;
        }
        EXPECT_TRUE(w.isComplete()) << c.text;
        EXPECT_FALSE(w.isRunning());
        // On its last letter the writer drops its count and its own copy of the text, while the
        // label keeps what was written.
        EXPECT_EQ(w.getLetterCount(), 0);
        EXPECT_EQ(w.getShownText(), "");
        // The function returns the byte length of the first n letters, not a letter. For "a한b글"
        // and 2 that is 1 + 3 = 4, and for "ñ😀x" it is 2 + 4 = 6.
        EXPECT_EQ(C_TYPEWRITER::getNthChar_UTF8(c.text.c_str(), 2), static_cast<int>(c.shown.size() > 1 ? c.shown[1].size() : c.text.size()));
    }
    EXPECT_EQ(C_TYPEWRITER::getNthChar_UTF8("abc", 0), 0);
    EXPECT_EQ(C_TYPEWRITER::getNthChar_UTF8("abc", 9), 3) << "stops at the end of the text";
}

// ------------------------------------------------------------------------------ guide's box

TEST_F(DialogueBoxesTest, TapsShowALineWholeThenMoveOnAndTheLastRowReports1000) {
    dm->setTutorialPopNow(1);
    auto* box = openBox<PopupTutorial>(C_POPUP_MGR::POPUP_TUTORIAL);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(dm->getBackKeyLock());
    EXPECT_EQ(box->getNameLabel()->getString(), text("TEXT_NPC_METIS"));
    // Long enough for typing to have begun and too short for the line to end, so the next tap has
    // to complete the line and not leave it.
    advance(0.6);
    EXPECT_FALSE(box->isLineComplete()) << "still typing";
    tapScreen();
    EXPECT_EQ(box->getTextLabel()->getString(), text("TEXT_LOBBY_TUTORIAL_1")) << "the whole line at once";
    EXPECT_EQ(box->getCurrentRow(), 1);
    tapScreen();
    EXPECT_EQ(box->getCurrentRow(), 2) << "the next tap goes to the next line";
    // Three seconds let a line type itself out, so one tap moves on. If a line took longer, the
    // tap would only complete it and the loop would come round again, so the count of taps does
    // not matter.
    while (box->getCurrentRow() < 7) {
        advance(3);
        tapScreen();
    }
    EXPECT_EQ(box->getNameLabel()->getString(), text("TEXT_NPC_METIS"));
    // Ending takes two actions: the arrow stores the step as done and swaps itself for the close
    // button, and only the tap after it reports and frees the back key.
    tapNode(box->getArrowButton());
    EXPECT_TRUE(dm->getIsTutorialPop(1)) << "the arrow marks the step";
    EXPECT_TRUE(reports.empty()) << "without reporting";
    EXPECT_TRUE(dm->getBackKeyLock());
    EXPECT_TRUE(box->getCloseButton()->isVisible());
    EXPECT_FALSE(box->getArrowButton()->isVisible());
    tapScreen();
    EXPECT_EQ(reports, std::vector<int>{1000});
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(DialogueBoxesTest, ThePlayerSpeaksUnnamedFirstAndByNicknameLater) {
    dm->setUserName("Rowan");
    struct Case {
        int step, row;
        const char* name;
    };
    // Rows are numbered through the whole table and not within a step, so step 2 is checked at
    // rows 8 and 11 and step 1 at row 3.
    for (Case c : {Case{2, 8, ""}, Case{2, 11, "Rowan"}, Case{1, 3, "Rowan"}}) {
        // Column 4 holds the speaker, and 4 is the player. The assertion stops the test if the
        // table gives the row to someone else, as the name check would then prove nothing.
        ASSERT_EQ(dm->getXmlGameInt("tutorial", c.row, 4), 4) << c.row;
        dm->setTutorialPopNow(c.step);
        auto* box = openBox<PopupTutorial>(C_POPUP_MGR::POPUP_TUTORIAL);
        ASSERT_NE(box, nullptr);
        // No time passes between the taps, so each line is still typing when the first one lands:
        // that tap completes the line and the second moves on by one row. With a pause in between,
        // a pair could skip past the wanted row.
        while (box->getCurrentRow() < c.row) {
            tapScreen();
            tapScreen();
        }
        EXPECT_EQ(box->getNameLabel()->getString(), c.name) << c.row;
        mgr->deletePopup(box);
    }
}

TEST_F(DialogueBoxesTest, ThePointerMarkFollowsItsAnchorAndStaysForAnUnknownOne) {
    std::vector<testing_support::TableOverrides::Row> rows;
    // The last four columns are what this test varies: whether the mark shows, its anchor, and its
    // offset from that anchor.
    auto row = [](int n, int mark, int anchor, int x, int y) {
        return testing_support::TableOverrides::Row{std::to_string(n), "t", "0", "0", "1", "0", std::to_string(mark),
                                                    std::to_string(anchor), std::to_string(x), std::to_string(y)};
    };
    // The offset is added to the screen corner: 480 - 30 = 450 and 270 - 20 = 250, the position
    // checked below.
    rows.push_back(row(1, 1, 5, -30, -20));  // top right
    rows.push_back(row(2, 1, 7, 0, 0));      // unknown anchor
    rows.push_back(row(3, 0, 0, 0, 0));      // no mark
    for (int n = 4; n <= 12; ++n) rows.push_back(row(n, 0, 0, 0, 0));
    ASSERT_TRUE(tables.set("tutorial", rows));
    dm->setTutorialPopNow(1);
    auto* box = openBox<PopupTutorial>(C_POPUP_MGR::POPUP_TUTORIAL);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getPointerMark(), nullptr);
    EXPECT_TRUE(box->getPointerMark()->isVisible());
    EXPECT_EQ(box->getPointerMark()->getPosition(), Vec2(450, 250));
    tapScreen();
    tapScreen();
    // Visibility and position are decided apart. Row 2 asks for a mark, so it stays visible
    // although its anchor gives no new place, while row 3 asks for none and hides it.
    EXPECT_EQ(box->getCurrentRow(), 2);
    EXPECT_TRUE(box->getPointerMark()->isVisible());
    EXPECT_EQ(box->getPointerMark()->getPosition(), Vec2(450, 250)) << "anchor 7 keeps the mark where it was";
    tapScreen();
    tapScreen();
    EXPECT_FALSE(box->getPointerMark()->isVisible());
}

// The endless climb's two teaching runs say what their markers show; any other step without lines
// the guide's hint.
TEST_F(DialogueBoxesTest, AStepWithoutASequenceSaysItsLineAndFinishesOnOneTap) {
    const struct {
        int step;
        const char* key;
    } cases[] = {{23, "TEXT_LOBBY_TUTORIAL_HINT"}, {6, "TEXT_LOBBY_TUTORIAL_ENDLESS_1"}, {28, "TEXT_LOBBY_TUTORIAL_ENDLESS_2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The results are compared as a whole list, so one left from the round before would fail
        // the check.
        reports.clear();
        dm->setTutorialPopNow(c.step);
        auto* box = openBox<PopupTutorial>(C_POPUP_MGR::POPUP_TUTORIAL);
        ASSERT_NE(box, nullptr);
        advance(3);
        EXPECT_EQ(box->getNameLabel()->getString(), text("TEXT_NPC_METIS"));
        EXPECT_EQ(box->getTextLabel()->getString(), text(c.key)) << "never an empty box";
        // Keeps the check above from passing with the bare key on both sides, as it could if the
        // text table had no entry for it.
        EXPECT_NE(text(c.key), c.key);
        tapScreen();
        // A step without a sequence reports 0, not the 1000 that ends a sequence, and a single tap
        // both stores the step and frees the back key.
        EXPECT_EQ(reports, std::vector<int>{0});
        EXPECT_TRUE(dm->getIsTutorialPop(c.step));
        EXPECT_FALSE(dm->getBackKeyLock());
    }
}

// ------------------------------------------------------------------------------ princess boxes

TEST_F(DialogueBoxesTest, EveryPrincessRowNamesALookAndAnAnimationOfHerSkeleton) {
    SkeletonNode* s = SkeletonNode::createWithFiles("character/princess/skeleton.json", "character/princess/skeleton.atlas");
    ASSERT_NE(s, nullptr);
    hub->addChild(s);
    // Both dialogue tables hold 88 rows, four for each of 22 princesses. Column 2 must name an
    // attachment the skeleton accepts in its "tutorial" slot and column 5 one of its animations,
    // so a misspelt table entry fails here with its table and row.
    for (const char* table : {PopupPrincessGet::kTable, PopupPrincessText::kTable})
        for (int row = 1; row <= 88; ++row) {
            EXPECT_TRUE(s->setAttachment("tutorial", dm->getXmlGameData(table, row, 2))) << table << " " << row;
            EXPECT_TRUE(s->hasAnimation(dm->getXmlGameData(table, row, 5))) << table << " " << row;
        }
    EXPECT_TRUE(s->setAttachment("mon_01", "princess_12"));
}

TEST_F(DialogueBoxesTest, TheRescueDialoguePlaysItsFourRowsStoresTheRescueAndReports) {
    struct Case {
        int princess, stage;
        int first, last;
        float scaleX;
    };
    // Princess p owns the rows 4p + 1 to 4p + 4: number 0 has 1 to 4, and number 21 has 85 to 88.
    // These are the two ends of the table.
    for (Case c : {Case{0, 20, 1, 4, 0.4f}, Case{21, 440, 85, 88, -0.4f}}) {
        reports.clear();
        // Princess and stage are set before the box opens, as it already stands on the princess's
        // first row and has its scale when it is checked.
        dm->setPrincessGetNow(c.princess);
        dm->setKingdomStageNum(c.stage);
        auto* box = openBox<PopupPrincessGet>(C_POPUP_MGR::POPUP_PRINCESS_GET);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getCurrentRow(), c.first);
        EXPECT_EQ(box->getLastRow(), c.last);
        EXPECT_FLOAT_EQ(box->getPrincess()->getScaleX(), c.scaleX) << "mirrored at stage 440 only";
        EXPECT_FALSE(box->getCloseButton()->isVisible());
        while (box->getCurrentRow() < c.last) {
            advance(0.5);
            tapNode(box->getSkipButton());
        }
        // Reaching the last row stores nothing yet. The skip pressed on that row stores the rescue
        // and brings up the close button, and the report waits for that button.
        EXPECT_FALSE(dm->getIsPrincessGet(c.princess));
        tapNode(box->getSkipButton());
        EXPECT_TRUE(dm->getIsPrincessGet(c.princess));
        EXPECT_TRUE(box->getCloseButton()->isVisible());
        EXPECT_EQ(boxesShowing(box, text("TEXT_MAIN_114")), 1);
        tapNode(box->getCloseButton());
        // The result carries the princess in its last digits: 2000 for number 0 and 2021 for
        // number 21.
        EXPECT_EQ(reports, std::vector<int>{2000 + c.princess});
        mgr->deletePopup(box);
    }
}

TEST_F(DialogueBoxesTest, TheTalkLoopsOnFromTheSecondRowAndKeepsTheNickname) {
    dm->setUserName("Rowan");
    dm->selectPrincessType(3);
    auto* box = openBox<PopupPrincessText>(C_POPUP_MGR::POPUP_PRINCESS_TEXT);
    ASSERT_NE(box, nullptr);
    // Princess 3 starts at row 3 * 4 + 1 = 13, so her four rows are 13 to 16.
    EXPECT_EQ(box->getCurrentRow(), 13);
    EXPECT_EQ(box->getResultCode(), 2003);
    std::vector<int> rows;
    // The row is noted after each tap. The fourth tap leaves row 16 and wraps to 13, and the tap
    // after the loop goes on to 14.
    for (int i = 0; i < 4; ++i) {
        advance(0.5);
        tapNode(box->getSkipButton());
        rows.push_back(box->getCurrentRow());
    }
    EXPECT_EQ(rows, (std::vector<int>{14, 15, 16, 13}));
    advance(0.5);
    tapNode(box->getSkipButton());
    EXPECT_EQ(box->getCurrentRow(), 14) << "after the last row the talk shows row 2 again";
    // Row 16 belongs to the player, which makes it the row that puts the nickname in the name
    // label. The assertion guards that condition before the label is checked two taps later.
    ASSERT_EQ(dm->getXmlGameInt(PopupPrincessText::kTable, 16, 4), 4);
    EXPECT_EQ(box->getNameLabel()->getString(), "Rowan") << "the nickname stays on later rows";
    // Closing may drop the last reference to the box. The extra one keeps the pointer valid for
    // the isOpen check, and the release after it gives that reference back.
    box->retain();
    tapNode(box->getCloseButton());
    EXPECT_FALSE(isOpen(box));
    box->release();
    // The box does hold a result code, 2003, but closing it must not pass that on to the callback.
    EXPECT_TRUE(reports.empty()) << "the talk closes without a result";
}

TEST_F(DialogueBoxesTest, TheTestBoxStepsItsLookAndForgetsItsTextOnceTyped) {
    auto* box = openBox<PopupText>(C_POPUP_MGR::POPUP_TEXT);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(PopupText::kTestText).size(), 178u);
    EXPECT_EQ(box->getLook(), 1);
    advance(0.1);
    tapNode(box->getSkipButton());
    EXPECT_EQ(box->getLook(), 2);
    // A skip during typing shows the whole text at once and also steps the look. The second half
    // of the test covers a skip after typing has ended, which behaves differently.
    EXPECT_EQ(box->getTextLabel()->getString(), PopupText::kTestText);
    // Eleven taps: ten take the look from 2 to 12, and the eleventh wraps it to 1.
    for (int i = 2; i < 13; ++i) tapNode(box->getSkipButton());
    EXPECT_EQ(box->getLook(), 1) << "after 12 the look comes back to 1";
    // The skip has already cut the typing short in this box, so a new one is opened to let the
    // text run to its end.
    mgr->deletePopup(box);
    auto* typed = openBox<PopupText>(C_POPUP_MGR::POPUP_TEXT);
    ASSERT_NE(typed, nullptr);
    // That is 0.3 + 6 = 6.3 seconds. The text is 178 bytes long, yet 120 steps are enough because
    // the writer counts letters and some take more than one byte.
    advance(0.3 + 0.05 * 120);
    EXPECT_TRUE(typed->getWriter().isComplete());
    // A writer that has finished no longer holds its text, as the typewriter test shows, so this
    // skip has nothing left to put in the label.
    tapNode(typed->getSkipButton());
    EXPECT_EQ(typed->getTextLabel()->getString(), "") << "the typed text is gone";
}

TEST_F(DialogueBoxesTest, ThePrincessScreenShowsOneListATabAndItsShopShortcutMarksTheStats) {
    dm->addGold(1234567, false);
    auto* p = open<PopupPrincess>(C_POPUP_MGR::POPUP_PRINCESS);
    ASSERT_NE(p, nullptr);
    advance(0.2);
    EXPECT_EQ(p->getGoldLabel()->getString(), "1,234,567");
    p->setTab(3);  // the frame is taller than the window: the tabs lie above its top edge
    for (int i = 0; i < PopupPrincess::kTabs; ++i) EXPECT_EQ(p->getList(i)->isVisible(), i == 3) << i;
    // Cleared first, so that the flag checked below can only have been set by the shortcut.
    dm->setStatChange(false);
    MainScene::viewPopup(5, 2, true);  // what the gold plus button runs
    EXPECT_TRUE(dm->getStatChange());
}

// ------------------------------------------------------------------------------ help list

TEST_F(DialogueBoxesTest, HelpListsHangTheirTopicsAndTheArrowsGoRoundTheRing) {
    auto* help = open<PopupHelp>(C_POPUP_MGR::POPUP_HELP);
    ASSERT_NE(help, nullptr);
    struct Case {
        int category;
        float height;
        int topics;
    };
    // A topic row is 49 high, so 40 topics give 1960. Two topics would need just 98, but the inner
    // height does not go below 294, the height of six rows.
    for (Case c : {Case{12, 294, 2}, Case{6, 1960, 40}}) {
        mgr->deletePopup(help);
        // Each case fills a newly opened box, so topics from an earlier initList cannot add to the
        // count.
        help = open<PopupHelp>(C_POPUP_MGR::POPUP_HELP);
        help->initList(static_cast<NAMEINFO::E_HELP_TYPE>(c.category));
        EXPECT_FLOAT_EQ(help->getList()->getInnerContainerSize().height, c.height) << c.category;
        EXPECT_EQ(help->getTopicCount(), c.topics);
        // Categories count from 0 and their text keys from 1, so category 12 is titled by
        // TEXT_HELP_CATEGORY_13.
        EXPECT_EQ(help->getCategoryLabel()->getString(), text(eng::stringFormat("TEXT_HELP_CATEGORY_%d", c.category + 1).c_str()));
    }
    struct Step {
        int from;
        bool next;
        int to, first, last;
    };
    // The ring holds 15 categories, 0 to 14, and both steps cross its seam. Category 14 covers
    // rows 217 to 233, which is 17 topics and a height of 833. Both lists here are well above the
    // 294 minimum, so the plain product 49 * topics holds for them.
    for (Step s : {Step{14, true, 0, 1, 43}, Step{0, false, 14, 217, 233}}) {
        mgr->deletePopup(help);
        help = open<PopupHelp>(C_POPUP_MGR::POPUP_HELP);
        help->initList(static_cast<NAMEINFO::E_HELP_TYPE>(s.from));
        tapNode(s.next ? help->getNextArrow() : help->getPreviousArrow());
        EXPECT_EQ(help->getCategory(), s.to);
        EXPECT_EQ(help->getFirstRow(), s.first);
        EXPECT_EQ(help->getFirstRow() + help->getTopicCount() - 1, s.last);
        EXPECT_FLOAT_EQ(help->getList()->getInnerContainerSize().height, 49.0f * help->getTopicCount());
    }
}

// ------------------------------------------------------------------------------ costume preview

TEST_F(DialogueBoxesTest, CostumePreviewsGoRoundTheirKindsRing) {
    struct Case {
        int kind, from, step, to;
    };
    // Each kind has its own ring: indexes 0 to 17 for kind 1 and 0 to 20 for kind 0. Every case
    // crosses a seam, where a missing wrap would give an index outside the costumes.
    const Case cases[] = {{1, 17, 1, 0}, {1, 0, -1, 17}, {0, 0, -1, 20}, {0, 20, 1, 0}};
    for (const Case& c : cases) {
        dm->setCostumePreviewType(c.kind);
        // Kind and index are both set before opening, since the box takes its starting costume
        // from them.
        dm->setPreviewSelectCostume(c.from);
        auto* p = open<PopupCostumePreview>(C_POPUP_MGR::POPUP_COSTUME_PREVIEW);
        ASSERT_NE(p, nullptr);
        tapNode(c.step > 0 ? p->getNextArrow() : p->getPreviousArrow());
        EXPECT_EQ(p->getIndex(), c.to) << c.kind << "/" << c.from;
        ASSERT_NE(p->getSkeleton(), nullptr);
        EXPECT_EQ(p->getSkeleton()->getCurrentAnimation(1), "idle");
        mgr->deletePopup(p);
    }
    dm->setCostumePreviewType(0);
    dm->setPreviewSelectCostume(5);
    auto* p = open<PopupCostumePreview>(C_POPUP_MGR::POPUP_COSTUME_PREVIEW);
    // The index counts from 0 and the name keys from 1, so costume 5 is named by TEXT_MAIN_6.
    EXPECT_EQ(p->getNameLabel()->getString(), text("TEXT_MAIN_6"));
    EXPECT_STREQ(p->getScreenName(), "pop_costume");
}

// Every costume, of either kind, stands whole on the plate under the name row, and nothing of
// the window leaves its frame (the figures stood under the plate and over the name).
TEST_F(DialogueBoxesTest, EveryCostumeStandsWholeOnItsPlate) {
    for (auto [kind, highest] : {std::pair{0, PopupCostumePreview::kHighestNormal}, std::pair{1, PopupCostumePreview::kHighestPaid}}) {
        dm->setCostumePreviewType(kind);
        dm->setPreviewSelectCostume(0);
        auto* p = open<PopupCostumePreview>(C_POPUP_MGR::POPUP_COSTUME_PREVIEW);
        ASSERT_NE(p, nullptr);
        // Compared with an empty list instead of testing a flag, so a failure prints the parts
        // that stick out.
        EXPECT_EQ(testing_support::partsOutsideFrame(p->getFrame()), std::vector<std::string>{});
        const Rect plate = p->getPlate()->getWorldBoundingBox();
        const Rect name = p->getNameLabel()->getWorldBoundingBox();
        EXPECT_GE(name.getMinY(), plate.getMaxY()) << "the name row stands above the plate";
        // The walk relies on starting at index 0: each round checks one figure and then taps on to
        // the next. The tap of the last round wraps to the first costume, which is not checked
        // again.
        for (int i = 0; i <= highest; ++i) {
            // Fetched again each round, because the arrow may have put another skeleton node in
            // place of the last one.
            SkeletonNode* figure = p->getSkeleton();
            ASSERT_NE(figure, nullptr) << kind << "/" << i;
            const Rect pose = figure->getPoseBounds();
            // An empty pose would fit on any plate, so the bounds must have a height before the
            // edges mean anything.
            ASSERT_GT(pose.size.height, 0) << kind << "/" << i;
            // The bounds are in the figure's own space. Two opposite corners are converted and
            // then sorted with min and max, because a figure mirrored by a negative scale would
            // swap its left and right edges.
            const Vec2 low = figure->convertToWorldSpace(pose.origin);
            const Vec2 high = figure->convertToWorldSpace(pose.origin + Vec2(pose.size.width, pose.size.height));
            EXPECT_GE(std::min(low.x, high.x), plate.getMinX()) << kind << "/" << i;
            EXPECT_LE(std::max(low.x, high.x), plate.getMaxX()) << kind << "/" << i;
            EXPECT_GE(std::min(low.y, high.y), plate.getMinY()) << kind << "/" << i;
            EXPECT_LE(std::max(low.y, high.y), plate.getMaxY()) << kind << "/" << i;
            tapNode(p->getNextArrow());
        }
        mgr->deletePopup(p);
    }
}

TEST_F(DialogueBoxesTest, EveryCostumeShowsASkeletonWithIdle) {
    // Table rows count from 1, so 21 and 18 rows match the preview indexes 0 to 20 and 0 to 17.
    // Columns 11 and 12 name the skeleton file and its atlas, and the preview plays "idle" on
    // whichever costume it shows, so each one must have it.
    for (auto [table, rows] : {std::pair{"costume_info", 21}, std::pair{"pay_costume_info", 18}})
        for (int row = 1; row <= rows; ++row) {
            SkeletonNode* s = SkeletonNode::createWithFiles(dm->getXmlGameData(table, row, 11), dm->getXmlGameData(table, row, 12));
            ASSERT_NE(s, nullptr) << table << " " << row;
            EXPECT_TRUE(s->hasAnimation("idle")) << table << " " << row;
            hub->addChild(s);
        }
}

}  // namespace
}  // namespace screens_test

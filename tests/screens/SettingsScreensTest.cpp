// The options screen, the language choice, the control layout editor and the review request:
// what each switch stores and writes, the save cool-down, the language reload, the drag rules
// and the star choice.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_TEXT_MGR.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "platform/PlatformRecorder.h"
#include "screens/settings/PopupJoystickSetting.h"
#include "screens/settings/PopupLanguage.h"
#include "screens/settings/PopupOption.h"
#include "screens/settings/PopupReview.h"
#include "screens/system/PopupBlock.h"
#include "screens/system/SupportMail.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"
#include "tests/support/FramePixels.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// Server time and save times in this file are set relative to this fixed moment, so the expected
// cool-downs do not depend on the clock of the machine that runs the tests.
constexpr int kNow = 1700000000;

// Drives the settings screens through taps and direct calls, then compares three places where a
// change can land: the managers in memory, the save file on disk and the recorded platform calls.
// SetUp puts the server time and two switches into a known state before a test opens a screen. The
// helpers read the file and count the calls, so a test can tell a value that was merely set from
// one that was also written. The editor and review tests below derive from this class and share
// that start.
class SettingsScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the lines after it use dm and the canned replies.
        ScreenFixture::SetUp();
        reply("test2.php", std::to_string(kNow));
        dm->setServerTime(kNow);
        C_JSON_MGR* j = C_JSON_MGR::init();
        j->setBoolForKey("push", true, false);
        j->setBoolForKey("screen_keep_on", true, false);
        // The two switches are put on disk as well as in memory, so a test that compares the file
        // before and after a tap starts from stored values.
        j->saveJson();
    }
    void TearDown() override {
        // Other tests read English.
        C_TEXT_MGR::init()->loadTextDataAll(2);
        // The base teardown comes after the text reload, so the reload still runs with the fixture
        // in place.
        ScreenFixture::TearDown();
    }
    // Reads a save file afresh from disk on each call, so the result never comes from the
    // managers' memory. A key that is absent reads as 0 or false through the json accessors, which
    // the callers rely on when they check that nothing was written.
    Json::Value file(const char* name = "user_data.json") {
        // Pending saves are waited for first; reading earlier could return the contents from
        // before the write under test.
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/" + name);
        Json::Value v;
        Json::Reader().parse(in, v);
        return v;
    }
    // The count runs over what the recorder holds at the moment, so callers either compare it with
    // an earlier count or clear the recorder first.
    int activityCalls(const char* call) {
        return static_cast<int>(platform::PlatformRecorder::instance().callsOf("activity", call).size());
    }
    PopupOption* openOptions() { return open<PopupOption>(C_POPUP_MGR::POPUP_OPTION); }
};

// ------------------------------------------------------------------------------ options

TEST_F(SettingsScreensTest, TheBatterySwitchSetsHpBarsAndDamageNumbersToItsOwnValue) {
    // All three values start as true, so each of the three false results below has to come from
    // the single tap.
    dm->setIsBatterySaving(true);
    dm->setIsHpBarView(true);
    dm->setIsDamageLog(true);
    PopupOption* o = openOptions();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->getOffMark(PopupOption::BATTERY)->isVisible()) << "battery saving is on";
    tapNode(o->getSettingButton(PopupOption::BATTERY));
    EXPECT_TRUE(o->getOffMark(PopupOption::BATTERY)->isVisible());
    EXPECT_FALSE(dm->getIsBatterySaving());
    EXPECT_FALSE(dm->getIsHpBarView());
    EXPECT_FALSE(dm->getIsDamageLog());
    // The changed mark is what makes a later exit write the file, as the exit test below shows
    // from the other side.
    EXPECT_TRUE(o->isChanged());
}

// The three switches all flip their value in memory at once, and the table says which of them also
// reaches the disk. The checks are relative to the value read before the tap, so they hold
// whatever the start value of a key is; vibrate, for one, is not set by SetUp.
TEST_F(SettingsScreensTest, OnlyThePushSwitchWritesTheFileAndTellsTheActivity) {
    struct Case {
        int slot;
        const char* key;
        bool written;
    };
    for (Case c : {Case{PopupOption::PUSH, "push", true}, Case{PopupOption::SCREEN, "screen_keep_on", false},
                   Case{PopupOption::VIBRATE, "vibrate", false}}) {
        PopupOption* o = openOptions();
        const bool before = C_JSON_MGR::init()->getBoolForKey(c.key);
        // The file's value is kept apart from the one in memory, because for the switches that do
        // not write, the two differ after the tap.
        const bool fileBefore = file()[c.key].asBool();
        const int pushCalls = activityCalls("setIsPush");
        tapNode(o->getSettingButton(c.slot));
        EXPECT_EQ(C_JSON_MGR::init()->getBoolForKey(c.key), !before) << c.key;
        EXPECT_EQ(file()[c.key].asBool(), c.written ? !before : fileBefore) << c.key;
        EXPECT_EQ(o->getOffMark(c.slot)->isVisible(), before) << "off mark when the new value is false";
        // The comparison adds 1 for the push slot and 0 for the others, so a call to the activity
        // from another switch fails too.
        EXPECT_EQ(activityCalls("setIsPush"), pushCalls + (c.slot == PopupOption::PUSH)) << c.key;
        // The screen is removed so that the next case builds its marks and buttons from the
        // current values.
        mgr->deletePopup(o);
    }
}

TEST_F(SettingsScreensTest, TheSaveCountdownRunsOutEverySecondAndFreesTheButton) {
    // The cool-down is 600 s and 534 of them have passed, which leaves 66.
    dm->setSaveTime(kNow - 534);  // 66 s left: the opening tick shows 65
    PopupOption* o = openOptions();
    EXPECT_EQ(o->getSaveCountdown()->getString(), "00:01:05");
    EXPECT_TRUE(o->getSaveCountdown()->isVisible());
    EXPECT_FALSE(o->getSettingButton(PopupOption::SAVE)->isTouchEnabled());
    // The button is dimmed as well as disabled while the countdown runs; both are undone at its
    // end.
    EXPECT_EQ(o->getSettingButton(PopupOption::SAVE)->getOpacity(), 150);
    advance(1.0);
    EXPECT_EQ(o->getSaveCountdown()->getString(), "00:01:04");
    // At this point 64 s are left, so 66 more seconds carry the countdown past its end.
    advance(66);
    EXPECT_FALSE(o->getSaveCountdown()->isVisible());
    EXPECT_TRUE(o->getSettingButton(PopupOption::SAVE)->isTouchEnabled());
    EXPECT_EQ(o->getSettingButton(PopupOption::SAVE)->getOpacity(), 255);
}

// The results fit 600 minus the seconds since the stored save, with 0 as the floor. With nothing
// set, 600 - 0 gives 600; a save 700 s ago would give -100 and yields 0; a stored time 100 s ahead
// of the server gives 600 + 100 = 700, so the wait can exceed the usual length.
TEST_F(SettingsScreensTest, SaveCoolDownsFollowTheStoredTime) {
    struct Case {
        int serverTime, savedAt, coolDown;
    };
    for (Case c : {Case{0, 0, 600}, Case{kNow, kNow - 700, 0}, Case{kNow, kNow + 100, 700}}) {
        dm->setServerTime(c.serverTime);
        dm->setSaveTime(c.savedAt);
        PopupOption* o = openOptions();
        EXPECT_EQ(o->setSaveTime(), c.coolDown) << c.serverTime << "/" << c.savedAt;
        mgr->deletePopup(o);
    }
}

TEST_F(SettingsScreensTest, AManualSavePostsTheSaveStoresItsTimeAndCoolsDown) {
    // The answer has to be in place before the tap, because the post it triggers is sent during
    // the frames that follow.
    reply("user_data_save.php", "user_data_save_complete");
    PopupOption* o = openOptions();
    // The button must be free at the start, or the tap would do nothing and the checks below would
    // fail for the wrong reason.
    ASSERT_TRUE(o->getSettingButton(PopupOption::SAVE)->isTouchEnabled());
    tapNode(o->getSettingButton(PopupOption::SAVE));
    // The save time has a file of its own, apart from the user data, and is stored at the tap,
    // before the post has gone out.
    EXPECT_EQ(file("user_time_data.json")["data_save_time"].asInt(), kNow);
    EXPECT_EQ(o->getSaveCoolDown(), 600);
    EXPECT_FALSE(o->getSettingButton(PopupOption::SAVE)->isTouchEnabled());
    advance(0.05);  // the post goes out on the next frame
    flush();
    const auto sent = sentTo("user_data_save.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("user_data="), std::string::npos);
    // Together with the 0.05 s above, 599.05 s have passed here, just short of 600; the next 2 s
    // bring it to 601.05 and past the limit.
    advance(599);
    EXPECT_FALSE(o->getSettingButton(PopupOption::SAVE)->isTouchEnabled()) << "off for 600 s";
    advance(2);
    EXPECT_TRUE(o->getSettingButton(PopupOption::SAVE)->isTouchEnabled());
}

// Pressing a slot must put the expected popup on top of the stack, and the popup's parent must be
// the layer named in the table. The coupon box is the one case here that lies over the hub; the
// others lie over the option screen itself.
TEST_F(SettingsScreensTest, TheButtonsOpenTheirBoxesOverTheRightLayer) {
    struct Case {
        bool community;
        int slot;
        int value;
        bool overHub;
    };
    const Case cases[] = {{false, PopupOption::BACKUP, C_POPUP_MGR::POPUP_SAVE, false},
                          {false, PopupOption::COUPON, C_POPUP_MGR::POPUP_COUPON, true},
                          {false, PopupOption::JOYSTICK, C_POPUP_MGR::POPUP_JOYSTICK_SETTING, false},
                          {false, PopupOption::LANGUAGE, C_POPUP_MGR::POPUP_LANGUAGE, false},
                          {true, 5, C_POPUP_MGR::POPUP_CREDIT, false}};
    // Canned before the loop so that a request to this address made while the boxes open finds an
    // answer.
    reply("user_data.php", "{}");
    for (const Case& c : cases) {
        PopupOption* o = openOptions();
        if (c.community) o->pressCommunity(c.slot);
        else o->pressSetting(c.slot);
        // The last entry of the popup list is the topmost popup, here the one the press has just
        // opened.
        Custom_Pop* top = mgr->getPopupList().back();
        EXPECT_EQ(top->getPopIndex(), c.value);
        // The cast gives both arms of the conditional the common type Node*, so either expected
        // parent can be compared with the actual one.
        EXPECT_EQ(top->getParentLayer(), c.overHub ? static_cast<Node*>(hub) : o) << c.value;
        // The box goes before the screen under it, since it may have that screen as its parent
        // layer.
        mgr->deletePopup(top);
        mgr->deletePopup(o);
    }
}

TEST_F(SettingsScreensTest, TheSupportMailIsBuiltAsTheBlockNoticeBuildsIt) {
    // The address carries characters that separate fields in a mail link. They have to come out
    // escaped, as %3F, %3D and %26, so that the cc and body in the setting stay part of the
    // address and do not become fields of the link.
    C_SETTINGS::init()->set(PopupBlock::kSupportMailSetting, "help+desk@thornwick.example?cc=x&body=y");
    Device::clearRecords();
    PopupOption* o = openOptions();
    o->pressCommunity(3);
    ASSERT_FALSE(Device::openedUrls().empty());
    const std::string url = Device::openedUrls().back().url;
    EXPECT_EQ(url, SupportMail::link("[Thorn Wick]", "UserId:G" + std::to_string(dm->getUserNumber())));
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // prefix.
    EXPECT_EQ(url.rfind("mailto:help+desk@thornwick.example%3Fcc%3Dx%26body%3Dy?subject=%5BThorn%20Wick%5D&body=", 0), 0u)
        << url;
    // The search starts one past the ampersand of the body field, so it finds a further field if
    // there is one. None may follow.
    EXPECT_EQ(url.find('&', url.find("&body=") + 1), std::string::npos) << "one body, the game's own";
    // The settings object is shared between tests, so the override is taken back here.
    C_SETTINGS::init()->resetOverrides();
}

// The gold is changed in memory without a write, which leaves the file behind on purpose. Whether
// the file's gold equals the one in memory after leaving then tells whether leaving wrote the
// save. Moving a slider applies the volume at once but does not count as a change, so the exit
// leaves the file as it was, while back writes it regardless.
TEST_F(SettingsScreensTest, ExitWritesOnlyAfterASwitchAndBackAlwaysWrites) {
    for (bool back : {false, true}) {
        PopupOption* o = openOptions();
        dm->addGold(5, false);
        const double gold = dm->getGold();
        o->getMusicSlider()->setValue(0.25f);
        // The event is raised by hand, with the value set just before, because the handler is what
        // takes the slider's value over.
        o->ValueChanged(o->getMusicSlider(), ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
        EXPECT_FLOAT_EQ(dm->getBgVolum(), 0.25f);
        EXPECT_FALSE(o->isChanged()) << "sliders are not switches";
        if (back) o->backScreen();
        else o->exitScreen();
        EXPECT_EQ(file()["gold"].asDouble() == gold, back) << (back ? "back" : "exit");
    }
}

// Each switch's words stand on its own tile, under its glyph: they had slid a row down, so the
// second row's tiles wore the first row's words and the last row's words lay under the panel.
TEST_F(SettingsScreensTest, EachCaptionStandsOnItsOwnTileInsideThePanel) {
    PopupOption* o = openOptions();
    // The member pointers let one loop run the same checks on both halves of the screen, whose
    // getters differ only in name.
    struct Side {
        const char* name;
        Node* panel;
        Sprite* (PopupOption::*frame)(int) const;
        Label* (PopupOption::*caption)(int) const;
        C_Button* (PopupOption::*button)(int) const;
        int shown;  // the community side's last tiles are empty
    } sides[] = {{"settings", o->getSettingsPanel(), &PopupOption::getSettingFrame, &PopupOption::getSettingCaption,
                  &PopupOption::getSettingButton, PopupOption::SLOTS},
                 {"community", o->getCommunityPanel(), &PopupOption::getCommunityFrame,
                  &PopupOption::getCommunityCaption, &PopupOption::getCommunityButton, 6}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        // World boxes bring panel, tiles, captions and buttons into one coordinate space, whatever
        // nodes they hang under.
        const Rect panel = side.panel->getWorldBoundingBox();
        const auto inside = [](const Rect& outer, const Rect& r) {
            // Half a point of slack absorbs rounding: a caption 0.4 outside its tile passes, one
            // 0.6 outside fails.
            return r.getMinX() >= outer.getMinX() - 0.5f && r.getMaxX() <= outer.getMaxX() + 0.5f &&
                   r.getMinY() >= outer.getMinY() - 0.5f && r.getMaxY() <= outer.getMaxY() + 0.5f;
        };
        for (int i = 0; i < side.shown; ++i) {
            const Rect tile = (o->*side.frame)(i)->getWorldBoundingBox();
            const Rect words = (o->*side.caption)(i)->getWorldBoundingBox();
            const Rect button = ((o->*side.button)(i))->getWorldBoundingBox();
            EXPECT_TRUE(inside(panel, tile)) << "tile " << i << " off the panel";
            EXPECT_TRUE(inside(tile, words)) << "caption " << i << " " << (o->*side.caption)(i)->getString();
            EXPECT_TRUE(inside(tile, button)) << "button " << i;
            EXPECT_FALSE(button.intersectsRect(words)) << "button " << i << " over its words";
            // A caption is held against each other shown tile of its side as well, since lying
            // inside its own tile does not rule out that a neighbour overlaps that tile.
            for (int j = 0; j < side.shown; ++j) {
                if (j == i) continue;
                EXPECT_FALSE((o->*side.frame)(j)->getWorldBoundingBox().intersectsRect(words)) << i << " on " << j;
            }
        }
    }
    const Node* note = o->getSettingsPanel()->getChildByName("description");
    ASSERT_NE(note, nullptr);
    for (int i = 0; i < PopupOption::SLOTS; ++i)
        EXPECT_FALSE(o->getSettingFrame(i)->getWorldBoundingBox().intersectsRect(note->getWorldBoundingBox()))
            << "the note under the switches lies on tile " << i;
    const Rect off = o->getOffMark(PopupOption::PUSH)->getWorldBoundingBox();
    // The mark has to touch the button, or it would not read as belonging to it, and yet stay off
    // the caption.
    EXPECT_TRUE(off.intersectsRect(o->getSettingButton(PopupOption::PUSH)->getWorldBoundingBox()));
    EXPECT_FALSE(off.intersectsRect(o->getSettingCaption(PopupOption::PUSH)->getWorldBoundingBox()))
        << "the off mark leaves the words readable";
}

// The lit tab is the page shown: on opening the settings page showed under a lit community tab.
TEST_F(SettingsScreensTest, TheLitTabFollowsThePageShown) {
    // The shipped tab pictures, as the game's title loads their page.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_sample_02.plist"));
    PopupOption* o = openOptions();
    // The tab's warm face left of its caption, against the unlit tab's slate.
    const auto lit = [](C_Button* tab) {
        // Reads one pixel of the drawn frame, 10 points in from the tab's left edge at half its
        // height. A tab counts as lit when red exceeds blue by more than 60; the sum is done in
        // int, so a high blue value cannot wrap round.
        const Rect r = tab->getWorldBoundingBox();
        const Color4B c = testing_support::framePixelAt(Vec2(r.getMinX() + 10, r.getMidY()));
        return c.r > c.b + 60;
    };
    for (const int page : {-1, 0, 1}) {  // as opened, then community, then settings again
        if (page >= 0) o->showTab(page == 1);
        // Both -1, the state as opened, and 1 stand for the settings page; 0 alone is the
        // community page.
        const bool settings = page != 0;
        ASSERT_EQ(o->getSettingsPanel()->isVisible(), settings) << page;
        EXPECT_EQ(lit(o->getSettingsTab()), settings) << page;
        EXPECT_EQ(lit(o->getCommunityTab()), !settings) << page;
    }
}

// The open screen is not told about the change: the language and the texts are replaced behind it,
// and it has to pick them up by itself within the next frame. The first check makes sure the
// caption held the earlier text, so the second one shows a real change.
TEST_F(SettingsScreensTest, CaptionsFollowANewLanguageOnTheNextFrame) {
    PopupOption* o = openOptions();
    EXPECT_EQ(o->getSettingCaption(0)->getString(), text("TEXT_POP_OPTION_2"));
    dm->setLangType(NAMEINFO::E_LANGUAGE_KOREAN);
    C_TEXT_MGR::init()->loadTextDataAll();
    advance(0.05);
    EXPECT_EQ(o->getSettingCaption(0)->getString(), "저장");
}

// ------------------------------------------------------------------------------ language

TEST_F(SettingsScreensTest, ChoosingKoreanStoresItReloadsTheTextsAndNewLabelsTakeItsFont) {
    // A copy of the name is kept, so it stays the English one for the comparison after the
    // language has changed.
    const std::string englishFont = dm->getFontList();
    auto* box = open<PopupLanguage>(C_POPUP_MGR::POPUP_LANGUAGE);
    ASSERT_NE(box, nullptr);
    // The tap makes the box close itself, so the extra reference keeps the object alive until
    // isOpen has been asked about it.
    box->retain();
    tapNode(box->getButton(1));
    EXPECT_FALSE(isOpen(box)) << "the box closes itself, alone on the stack";
    box->release();
    EXPECT_EQ(file()["languagetype"].asInt(), 1);
    EXPECT_EQ(text("TEXT_OPTION_SETTING"), "설정");
    EXPECT_NE(std::string(dm->getFontList()), englishFont);
    // The option screen is opened after the choice, so its labels are built under the new language
    // and must carry the new font.
    PopupOption* o = openOptions();
    EXPECT_EQ(o->getSettingCaption(0)->getFontName(), dm->getFontList());
}

// The eight buttons lie on the box, clear of the close button, and the rule underlines the title.
TEST_F(SettingsScreensTest, TheLanguageButtonsKeepToTheirBoxAndTheRuleToTheTitlesFoot) {
    auto* box = open<PopupLanguage>(C_POPUP_MGR::POPUP_LANGUAGE);
    ASSERT_NE(box, nullptr);
    // The helper returns the parts it finds outside, so an empty list is the pass and a failure
    // prints the culprits.
    EXPECT_EQ(testing_support::partsOutsideFrame(box->getBox()), std::vector<std::string>{});
    EXPECT_FALSE(testing_support::boxesMeet(box->getTitle(), box->getRule()))
        << testing_support::boxOf(box->getTitle()) << " " << testing_support::boxOf(box->getRule());
    for (int i = 0; i < PopupLanguage::kButtons; ++i)
        EXPECT_FALSE(testing_support::boxesMeet(box->getButton(i), box->getCloseButton())) << i;
}

TEST_F(SettingsScreensTest, TheChineseButtonsOnlySayTheLanguageIsNotReady) {
    const int language = dm->getLangType();
    auto* box = open<PopupLanguage>(C_POPUP_MGR::POPUP_LANGUAGE);
    for (int i : {4, 5}) tapNode(box->getButton(i));
    EXPECT_TRUE(isOpen(box));
    // Both buttons were tapped, yet one toast is showing: a second tap does not stack another one
    // with the same text.
    EXPECT_EQ(toastsShowing(text("TEXT_READY_UPDATE")), 1);
    EXPECT_EQ(dm->getLangType(), language);
    tapNode(box->getButton(6));
    EXPECT_TRUE(isOpen(box)) << "a blank button does nothing";
}

// ------------------------------------------------------------------------------ control layout editor

class JoystickEditorTest : public SettingsScreensTest {
protected:
    // Uses EXPECT because gtest's fatal ASSERT can stand only in functions that return void, and
    // this one returns the editor.
    PopupJoystickSetting* openEditor() {
        auto* e = open<PopupJoystickSetting>(C_POPUP_MGR::POPUP_JOYSTICK_SETTING);
        EXPECT_NE(e, nullptr);
        return e;
    }
    // Fills all eleven positions, so no control keeps a place from elsewhere. Positions beyond the
    // given list are spread along y 200 in steps of 40: control 3 goes to (120, 200) and control
    // 10 to (400, 200). An empty list spreads all of them, with control 0 at (0, 200).
    void storeLayout(const std::vector<Vec2>& at) {
        for (int i = 0; i < 11; ++i) dm->setJoystickPosition(i, i < static_cast<int>(at.size()) ? at[i] : Vec2(40.0f * i, 200));
    }
};

TEST_F(JoystickEditorTest, ResetStoresTheStandardLayoutAndRaisesTheFlag) {
    // The spread layout puts controls 0, 1 and 9 at (0, 200), (40, 200) and (360, 200), so each
    // position checked below differs from its start.
    storeLayout({});
    PopupJoystickSetting* e = openEditor();
    EXPECT_TRUE(dm->getBackKeyLock());
    tapNode(e->getResetButton());
    // No save button is tapped in between: reset writes the layout to the file by itself and
    // leaves the editor open.
    const Json::Value f = file();
    EXPECT_DOUBLE_EQ(f["joystick_pos_0_x"].asDouble(), 90);
    EXPECT_DOUBLE_EQ(f["joystick_pos_0_y"].asDouble(), 50);
    EXPECT_DOUBLE_EQ(f["joystick_pos_1_x"].asDouble(), 390);
    EXPECT_DOUBLE_EQ(f["joystick_pos_1_y"].asDouble(), 50);
    EXPECT_DOUBLE_EQ(f["joystick_pos_9_x"].asDouble(), 260);
    EXPECT_TRUE(dm->getJoystickPosChange());
    EXPECT_TRUE(isOpen(e));
}

// A drag moves the editor's own control and not the stored layout, so leaving without saving drops
// it. The change flag is raised all the same, and the back key, locked while the editor is open,
// is freed.
TEST_F(JoystickEditorTest, ADragLeftByTheExitKeepsTheOldLayout) {
    storeLayout({});
    const Vec2 before = dm->getJoystickPosition(0);
    PopupJoystickSetting* e = openEditor();
    e->touchBeganAt(before);
    e->touchMovedAt(before + Vec2(5, 5));
    // The end of a touch moves the control too: it lands 10 points from its start, not at the 5 of
    // the last move.
    e->touchEndedAt(before + Vec2(10, 10));
    EXPECT_EQ(e->getControl(0)->getPosition(), before + Vec2(10, 10));
    e->retain();
    e->exitEditor();
    EXPECT_FALSE(isOpen(e)) << "the editor closes itself, alone on the stack";
    e->release();
    EXPECT_EQ(dm->getJoystickPosition(0), before);
    // Control 0 starts at x 0 and was dragged by 10, so a stored drag would read 10 here.
    EXPECT_DOUBLE_EQ(file()["joystick_pos_0_x"].asDouble(), 0) << "nothing written";
    EXPECT_TRUE(dm->getJoystickPosChange());
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(JoystickEditorTest, TouchesPickTheLowestIndexAndATouchBesideAllArmsTheLastOne) {
    // Controls 0 and 1 share one place to force the overlap, and control 2 stands apart. The other
    // eight lie along y 200, away from the touches aimed at these three.
    storeLayout({{100, 100}, {100, 100}, {300, 100}});
    PopupJoystickSetting* e = openEditor();
    e->touchBeganAt({100, 100});
    EXPECT_EQ(e->getSelected(), 0) << "an overlap picks the lower index";
    e->touchEndedAt({100, 100});
    e->touchBeganAt({300, 100});
    EXPECT_EQ(e->getSelected(), 2);
    e->touchEndedAt({300, 100});
    // Far from every control: control 2 is armed but moves only once the finger reaches it.
    e->touchBeganAt({460, 250});
    EXPECT_TRUE(e->isMoving(2));
    // Still 155 points right of control 2 and 145 above it, so the armed control stays put. The
    // next move comes within 5 points of it, and from then on it follows the finger.
    e->touchMovedAt({455, 245});
    EXPECT_EQ(e->getControl(2)->getPosition(), Vec2(300, 100));
    e->touchMovedAt({305, 100});
    EXPECT_EQ(e->getControl(2)->getPosition(), Vec2(305, 100));
    e->touchEndedAt({305, 100});
    // The end of a touch must disarm each control; one left armed would go on following the next
    // touch.
    for (int i = 0; i < PopupJoystickSetting::kControls; ++i) EXPECT_FALSE(e->isMoving(i));
    tapNode(e->getSaveButton());
    EXPECT_DOUBLE_EQ(file()["joystick_pos_2_x"].asDouble(), 305);
}

// ------------------------------------------------------------------------------ review request

class ReviewTest : public SettingsScreensTest {
protected:
    // Opening the box locks the back key. Checking it here gives the tests that later expect the
    // key to be free a locked start.
    PopupReview* openReview() {
        auto* r = open<PopupReview>(C_POPUP_MGR::POPUP_REVIEW);
        EXPECT_NE(r, nullptr);
        EXPECT_TRUE(dm->getBackKeyLock());
        return r;
    }
};

// The last star tapped is the rating, so 5 followed by 3 counts as 3 and does not open the store
// page. The expected texts follow the rating: 1, 3 and 5 go with the keys ending in 203, 205 and
// 207.
TEST_F(ReviewTest, ConfirmWaitsForAStarAndOnlyFiveStarsOpenTheStorePage) {
    struct Case {
        std::vector<int> stars;
        const char* thanks;
        int storeCalls;
    };
    const Case cases[] = {{{5, 3}, "TEXT_MAIN_205", 0}, {{5}, "TEXT_MAIN_207", 1}, {{1}, "TEXT_MAIN_203", 0}};
    for (const Case& c : cases) {
        // Cleared for each case, so the store calls are counted per case and not added up over the
        // loop.
        platform::PlatformRecorder::instance().clear();
        PopupReview* r = openReview();
        // Confirm closes the box, and the pointer is still used afterwards, so a reference is held
        // until then.
        r->retain();
        tapNode(r->getConfirmButton());
        EXPECT_TRUE(isOpen(r)) << "confirm does nothing before a star";
        // Stars are numbered from 1 in the table while the buttons are indexed from 0.
        for (int n : c.stars) tapNode(r->getStarButton(n - 1));
        EXPECT_EQ(r->getRating(), c.stars.back());
        tapNode(r->getConfirmButton());
        EXPECT_FALSE(isOpen(r));
        r->release();
        EXPECT_EQ(activityCalls("setGoToGooglePlayStore"), c.storeCalls) << c.thanks;
        EXPECT_EQ(toastsShowing(text(c.thanks)), 1) << c.thanks;
        EXPECT_FALSE(dm->getBackKeyLock());
    }
}

// The box's places are taken from its size: in a box high enough the message stands clear of
// the confirm button and the star strip clear of the title's rule (in the shared 240 x 140 box
// the message lay on the button and the stars across the rule), and every part within the box.
TEST_F(ReviewTest, TheMessageStarsAndButtonEachKeepTheirOwnRoom) {
    PopupReview* r = openReview();
    advance(0.5);  // the box's pop-in has ended
    const eng::Node* box = r->getChildByName("review_box");
    ASSERT_NE(box, nullptr);
    // A box still growing would be measured at the wrong size, so the full scale is checked before
    // any places are compared.
    EXPECT_NEAR(box->getScale(), 1, 1e-3);
    std::vector<const eng::Node*> parts;
    for (const char* name : {"message", "confirm_button", "star_strip", "title_rule", "title"}) {
        // The parts are looked up by name, so renaming a node in the popup breaks this test. The
        // title comes last in the list because the overlap check below drops the last entry.
        parts.push_back(box->getChildByName(name));
        ASSERT_NE(parts.back(), nullptr) << name;
    }
    parts.pop_back();  // the title's line box reaches its rule, set 10 points under it from the top
    EXPECT_EQ(testing_support::partsMeeting(parts), std::vector<std::string>{});
    EXPECT_EQ(testing_support::partsOutsideFrame(box), std::vector<std::string>{});
    // Under the title's rule the stars, the message and the button, top to bottom.
    float above = box->getChildByName("title_rule")->getBoundingBox().getMinY();
    // Y grows upwards, so each part's top must lie at or under the bottom of the one before it.
    // The limit starts at the rule's lower edge and moves down with each part, which proves the
    // order as well as the gaps.
    for (const char* name : {"star_strip", "message", "confirm_button"}) {
        const eng::Rect b = box->getChildByName(name)->getBoundingBox();
        EXPECT_LE(b.getMaxY(), above + 0.5f) << name;
        above = b.getMinY();
    }
}

TEST_F(ReviewTest, TheCloseButtonFreesTheBackKeyWithoutAToast) {
    PopupReview* r = openReview();
    // Held because close takes the box off the stack, and isOpen is asked with the same pointer
    // afterwards.
    r->retain();
    r->close();
    EXPECT_FALSE(isOpen(r));
    r->release();
    EXPECT_FALSE(dm->getBackKeyLock());
    EXPECT_EQ(activityCalls("setGoToGooglePlayStore"), 0);
}

}  // namespace
}  // namespace screens_test

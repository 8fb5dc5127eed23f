// The boxes every screen leans on: the generic message box, the server wait box, the blocking
// server notices and the block notice.
#include <gtest/gtest.h>

#include <vector>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/system/PopupBlock.h"
#include "screens/system/PopupConnectError.h"
#include "screens/system/PopupLoading.h"
#include "screens/system/PopupNeedUpdate.h"
#include "screens/system/PopupRecover.h"
#include "screens/system/PopupServerCheck.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"
#include "ui/C_TEXTBOX.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace screens_test {
namespace {

// Opens the system popups by number and moves the clock or injects touches to see what they show,
// when they close and whether they free the back key. The wait boxes depend on a reply flag kept
// by the network client, which replyFlag sets before a box opens. The notices depend on block
// values in the data manager, which have to be set before the popup is created. Tests that end the
// app rebuild the whole fixture between cases, so each case starts with a running director and no
// opened links.
class SystemBoxesTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Link counts below are exact, and some tests call SetUp again in the middle, so the
        // record has to start empty each time.
        Device::clearRecords();
    }
    // Sends one request whose answer sets (a reply) or clears (a failure) the reply flag.
    void replyFlag(bool answered) {
        // Without a canned reply the request fails, and that is how the flag gets cleared.
        if (answered) reply("post_get_list.php", "post_no_data");
        client->onPostGiftBoxList(nullptr);
        // The flag changes only once the request has finished, so it is completed here before the
        // check.
        flush();
        ASSERT_EQ(client->isNetWork(), answered);
    }
    static std::string caption(PopupLoading* p) { return p->getTextbox()->getLabel()->getString(); }
    // Counts by the link's scheme, so store and community pages opened in the same test are left
    // out.
    static int mailsToSupport() {
        int n = 0;
        for (const auto& u : Device::openedUrls())
            if (u.url.rfind("mailto:", 0) == 0) ++n;
        return n;
    }
};

TEST_F(SystemBoxesTest, MessageBoxKeepsItsFirstPictureAndReportsOnlyTheEndOfATouch) {
    auto* box = dynamic_cast<PopupOk*>(mgr->createPopup(42, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
    ASSERT_NE(box, nullptr);
    box->showPopup(hub);
    Sprite* first = box->getBackgroundImage();
    Sprite* second = Sprite::createWithSpriteFrameName("00_box01.png");
    box->setBackgroundImage(second);
    // The first picture stays, and a later one is refused without being attached to any parent.
    EXPECT_EQ(box->getBackgroundImage(), first);
    EXPECT_EQ(second->getParent(), nullptr) << "the second picture is not added";

    // The last argument is the tag that the button hands to the callback; 7 is what the tap below
    // must deliver.
    ui::Button* b = box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, {0, -50}, "OK", 7);
    ASSERT_NE(b, nullptr);
    std::vector<int> tags;
    box->setCallBackFunc2([&](Ref*, int tag) { tags.push_back(tag); });
    const Vec2 at = InputInjector::centreOf(b);
    InputInjector::down(1, at);
    // A frame is run after each touch event, so that each phase has been handled before the next
    // one arrives.
    step(1);
    InputInjector::move(1, at + Vec2(1, 0));
    step(1);
    InputInjector::cancel(1, at);
    step(1);
    EXPECT_TRUE(tags.empty()) << "began, moved and cancelled report nothing";
    // A full tap ends inside the button and gives exactly one report, so the list holds a single
    // 7.
    InputInjector::tap(at);
    EXPECT_EQ(tags, std::vector<int>{7});
    EXPECT_TRUE(isOpen(box)) << "the box never closes itself";

    // Without a picture the offset is the button's window position.
    auto* bare = dynamic_cast<PopupOk*>(mgr->createPopup(42, nullptr, nullptr));
    ASSERT_NE(bare, nullptr);
    ui::Button* c = bare->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, {120, 60}, "x", 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getPosition(), Vec2(120, 60));
}

TEST_F(SystemBoxesTest, WaitBoxClosesShortlyAfterAReplyInItsFirstTick) {
    // The flag is already set when the box opens, so its first tick finds the reply and no waiting
    // time is needed.
    replyFlag(true);
    auto* box = open<PopupLoading>(47);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(0.1);
    EXPECT_EQ(caption(box), "Success");
    EXPECT_TRUE(isOpen(box));
    // 0.3 s after opening, the success text has had its moment and the box is gone, with the back
    // key free again.
    advance(0.2);
    EXPECT_FALSE(isOpen(box));
    EXPECT_FALSE(dm->getBackKeyLock());
}

// The checks follow one timeline, counted from opening: the waiting text at 4.75 s, no text at
// 4.85 s, the failure text at 5.0 s, still open at 5.55 s and closed by 5.65 s. The back key stays
// locked until the box closes, not just until the failure shows.
TEST_F(SystemBoxesTest, WaitBoxWithoutReplyFailsAfterFiveSecondsAndFreesTheBackKey) {
    replyFlag(false);
    auto* box = open<PopupLoading>(47);
    ASSERT_NE(box, nullptr);
    C_TEXTBOX* tb = box->getTextbox();
    advance(4.75);
    EXPECT_TRUE(tb->isVisible());
    EXPECT_EQ(caption(box), "Loading");
    advance(0.1);  // 4.85 s
    EXPECT_FALSE(tb->isVisible()) << "Loading is shown for 4.8 s";
    advance(0.15);  // 5.0 s: the five seconds are used up
    EXPECT_EQ(caption(box), "Fail");
    EXPECT_TRUE(tb->isVisible());
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(0.55);
    EXPECT_TRUE(isOpen(box));
    advance(0.1);
    EXPECT_FALSE(isOpen(box));
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(SystemBoxesTest, OneReplyClosesEveryWaitBox) {
    // A flag still set from an earlier reply would close both boxes at their first tick, so it is
    // cleared before they open.
    replyFlag(false);
    auto* a = open<PopupLoading>(47);
    auto* b = open<PopupLoading>(47);
    ASSERT_TRUE(a && b);
    advance(1);
    // One request is answered while both boxes wait. They watch the same flag of the client, so
    // neither needs a request of its own.
    reply("post_get_list.php", "post_no_data");
    client->onPostGiftBoxList(nullptr);
    flush();
    advance(0.4);
    EXPECT_FALSE(isOpen(a));
    EXPECT_FALSE(isOpen(b));
}

TEST_F(SystemBoxesTest, MaintenanceNoticeClosesOnTheTenthHiddenTapOnly) {
    // Raised beforehand so that the last check can show that closing the notice clears it.
    dm->setIsVersionPopup(true);
    auto* notice = open<PopupServerCheck>(68);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getHiddenClose(), nullptr);
    EXPECT_EQ(notice->getHiddenClose()->getPosition(), Vec2(465, 255));
    EXPECT_TRUE(dm->getBackKeyLock());
    // Touches beside the buttons change nothing.
    InputInjector::tap({20, 20});
    for (int i = 1; i <= 9; ++i) InputInjector::tap({465, 255});
    // The tap at (20, 20) is not in the count, so nine means the nine taps on the hidden button.
    EXPECT_EQ(notice->getTapCount(), 9);
    EXPECT_TRUE(isOpen(notice));
    EXPECT_TRUE(dm->getBackKeyLock());
    InputInjector::tap({465, 255});
    EXPECT_FALSE(isOpen(notice));
    EXPECT_FALSE(dm->getBackKeyLock());
    EXPECT_FALSE(dm->getIsVersionPopup());
}

TEST_F(SystemBoxesTest, NoticeButtonsOpenTheStoreOrEndTheApp) {
    auto* update = open<PopupNeedUpdate>(66);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->getTitle()->getString(), text("TEXT_MAIN_150"));
    // Each tap opens the store link once more, as the notice neither closes nor disables its
    // button.
    for (int i = 0; i < 3; ++i) tapNode(update->getButton());
    EXPECT_EQ(Device::openedUrls().size(), 3u);
    EXPECT_TRUE(isOpen(update)) << "the update notice never closes";
    EXPECT_FALSE(Director::getInstance()->isEnded());
    mgr->deletePopup(update);

    struct Case {
        int value;
        size_t urls;  // the maintenance notice opens the community page first
    };
    for (const Case& c : {Case{69, 0}, Case{68, 1}}) {
        // The first case has ended the app, and that state would carry over. Tearing down and
        // setting up in pairs keeps the calls balanced with the ones gtest makes around the test.
        TearDown();
        SetUp();
        // The number decides the class, so the popup is handled through the base that the notices
        // share.
        auto* n = dynamic_cast<C_NOTICE_POP*>(mgr->createPopup(c.value));
        ASSERT_NE(n, nullptr) << c.value;
        n->showPopup(hub);
        tapNode(n->getButton());
        EXPECT_TRUE(Director::getInstance()->isEnded()) << c.value;
        EXPECT_EQ(Device::openedUrls().size(), c.urls) << c.value;
    }
}

// The blue second line of every notice reads between the message and the buttons: laid a fixed
// way under the box's middle, it fell over the button's caption.
TEST_F(SystemBoxesTest, NoticeSecondLinesKeepClearOfTheButtonsAndTheMessage) {
    struct Case {
        int value;
        int blockType;
    };
    for (const Case& c : {Case{66, 0}, Case{68, 0}, Case{69, 0}, Case{70, 0}, Case{70, 2}, Case{70, 4}}) {
        SCOPED_TRACE("popup " + std::to_string(c.value) + " block type " + std::to_string(c.blockType));
        dm->setBlockType(c.blockType);
        // 90061 s is 1 day, 1 hour, 1 minute and 1 second, so no field of the timed text is zero.
        dm->setGameBlockTime(c.blockType == 2 ? 90061 : 0);
        auto* n = dynamic_cast<C_NOTICE_POP*>(mgr->createPopup(c.value));
        ASSERT_NE(n, nullptr);
        n->showPopup(hub);
        EXPECT_EQ(testing_support::labelsUnderButtons(n->getBox()), std::vector<std::string>{});
        // A notice may have no second line; the overlap checks apply only where there is one.
        if (n->getSecond()) {
            EXPECT_FALSE(testing_support::boxesMeet(n->getSecond(), n->getMessage()))
                << testing_support::boxOf(n->getSecond()) << " " << testing_support::boxOf(n->getMessage());
            EXPECT_FALSE(testing_support::boxesMeet(n->getSecond(), n->getButton()));
        }
        mgr->deletePopup(n);
    }
    // The recovery box is checked apart from the loop, through its own accessors for the second
    // line and the restore button.
    auto* recover = open<PopupRecover>(71);
    ASSERT_NE(recover, nullptr);
    EXPECT_EQ(testing_support::labelsUnderButtons(recover->getBox()), std::vector<std::string>{});
    EXPECT_FALSE(testing_support::boxesMeet(recover->getSecondLine(), recover->getRestoreButton()));
    EXPECT_EQ(testing_support::partsOutsideFrame(recover->getBox()), std::vector<std::string>{});
}

TEST_F(SystemBoxesTest, TimedBlockCountsDownToItsEnd) {
    // Builds the expected text from the same template and time format the notice is checked
    // against. The literal comparison right after it pins the format once, so the later checks
    // cannot all agree on a wrong text.
    auto format = [&](int s) {
        return C_TEXT_FORMAT::format(text("TEXT_MAIN_156"), {C_STATIC_CLASS::getInstance()->intToTimeFormat2(s)});
    };
    ASSERT_EQ(format(3), "Blocked for 00d 00:00:03");
    dm->setBlockType(2);
    dm->setGameBlockTime(3);
    auto* block = open<PopupBlock>(70);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getMessage()->getString(), format(3));
    for (int left : {2, 1, 0}) {
        advance(1);
        EXPECT_EQ(block->getMessage()->getString(), format(left));
    }
    // Zero is shown for a full second; the ending text replaces it one second later, four seconds
    // after opening.
    advance(1);
    EXPECT_EQ(block->getMessage()->getString(), text("TEXT_MAIN_158"));
    // Reaching the end does not close the notice or free the back key; the player still has to
    // leave through the button.
    advance(2);
    EXPECT_TRUE(isOpen(block));
    EXPECT_TRUE(dm->getBackKeyLock());

    mgr->deletePopup(block);
    // A block with no time left still opens with the zero text and changes to the ending text
    // after one second.
    dm->setGameBlockTime(0);
    block = open<PopupBlock>(70);
    EXPECT_EQ(block->getMessage()->getString(), format(0));
    advance(1);
    EXPECT_EQ(block->getMessage()->getString(), text("TEXT_MAIN_158"));

    // A block lifted while the notice is open stops the count where it stood.
    mgr->deletePopup(block);
    dm->setGameBlockTime(10);
    block = open<PopupBlock>(70);
    advance(1);
    // One second has gone by, so 9 are left. With the type cleared, three more seconds change
    // neither the text nor the remaining time in the data manager.
    dm->setBlockType(0);
    advance(3);
    EXPECT_EQ(block->getMessage()->getString(), format(9));
    EXPECT_EQ(dm->getGameBlockTime(), 9u);
}

// Each block type has its title, message and number of support mails in the table, and the button
// must end the app for each of them. Type 4 appears twice because its message also depends on
// whether the account is unknown. Types without a message are expected to show an empty label, not
// a missing one.
TEST_F(SystemBoxesTest, EveryBlockEndsTheAppAndIdentityErrorsWriteToSupportFirst) {
    struct Case {
        int type;
        bool unknownAccount;  // the server does not know the account (else another device holds it)
        const char* title;
        const char* message;  // null: no message
        int mails;
    };
    const Case cases[] = {
        {0, false, "TEXT_MAIN_154", nullptr, 0},
        {1, false, "TEXT_MAIN_154", nullptr, 0},
        {3, false, "TEXT_MAIN_154", "TEXT_MAIN_159", 0},
        {4, false, "TEXT_MAIN_222", "TEXT_MAIN_223", 1},
        {4, true, "TEXT_MAIN_222", "TEXT_MAIN_149", 1},
        {5, false, "TEXT_RECOVER_ERROR", "TEXT_RECOVER_ERROR_DESC", 1},
    };
    for (const Case& c : cases) {
        // The previous case ended the app and may have opened a mail link, so both are reset
        // before the next one.
        TearDown();
        SetUp();
        dm->setBlockType(c.type);
        dm->setIsAccountUnknown(c.unknownAccount);
        // A recognisable number, so that it can be found again in the mail link as UserId:G4321.
        dm->setUserNumber(4321);
        auto* block = open<PopupBlock>(70);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getTitle()->getString(), text(c.title)) << c.type;
        EXPECT_EQ(block->getMessage()->getString(), c.message ? text(c.message) : "") << c.type;
        EXPECT_EQ(block->getSecond()->getString(), text("TEXT_MAIN_157"));
        tapNode(block->getButton());
        EXPECT_TRUE(Director::getInstance()->isEnded()) << c.type;
        EXPECT_EQ(mailsToSupport(), c.mails) << c.type;
        if (c.mails) {
            // The table allows one mail in these cases, and it is the last link opened, so the
            // user number is looked for there.
            const std::string& url = Device::openedUrls().back().url;
            EXPECT_NE(url.find("UserId:G4321"), std::string::npos) << url;
        }
    }
}

}  // namespace
}  // namespace screens_test

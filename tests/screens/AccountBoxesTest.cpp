// The nickname box and the backup-code boxes: what they send, what they refuse, and what the
// server's answers leave in the store.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

#include "core/C_JSON_MGR.h"
#include "engine/visuals/Label.h"
#include "platform/ActivityBridge.h"
#include "screens/system/PopupBackup.h"
#include "screens/system/PopupChangeNickName.h"
#include "screens/system/PopupSave.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// Drives three account boxes through their real buttons and fields: one sends a new nickname, one
// uploads the save and copies a backup code, one restores from a typed code. Each test scripts the
// server's answer first, then types and taps, and flushes so the request and its reply go through.
// The checks then compare what was sent, which messages show, whether the box is still open and
// what the data manager holds. The data manager and the clipboard outlive a box, so leftovers from
// one box can reach the next, and some steps set them on purpose.
class AccountBoxesTest : public ScreenFixture {
protected:
    // Types into the box's field (the keyboard is opened 0.3 s after the box) and presses done.
    void typeName(PopupChangeNickName* box, const std::string& name) {
        box->getEditBox()->openKeyboard();
        // Emptied first, because typing adds to what the field holds; the newline after the name
        // is the done key.
        box->getEditBox()->setText("");
        InputInjector::type(name + "\n");
        step(1);
    }
    // The balance as written on disk, not the one in memory; pending saves must finish first or
    // the file could still hold the old amount.
    double savedDia() {
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/user_data.json");
        Json::Value v;
        Json::Reader().parse(in, v);
        return v["dia"].asDouble();
    }
};

TEST_F(AccountBoxesTest, TheFirstNameIsFreeAndLaterChangesCostFiveHundredDiamonds) {
    struct Case {
        bool named;
        double dia;
        bool closeBeforeReply;
        bool sent;
        double diaAfter;
    };
    const Case cases[] = {
        {false, 1000, false, true, 1000},  // the first name costs nothing
        {true, 499, false, false, 499},    // too few diamonds: refused before sending
        {true, 600, false, true, 100},
        {true, 600, true, true, 100},      // closing the box while waiting does not skip the fee
    };
    for (const Case& c : cases) {
        // Each row gets a fresh fixture. Tearing down before setting up keeps the pairs balanced
        // with the framework's own SetUp before the test and TearDown after it.
        TearDown();
        SetUp();
        reply("user_name_change.php", "possible_name");
        dm->setIsUserNameInsert(c.named);
        // Taking away the whole balance leaves zero, so the next line gives exactly the row's
        // amount.
        dm->minDia(dm->getDia(), false);
        dm->addDia(c.dia, false);
        auto* box = open<PopupChangeNickName>(106);
        ASSERT_NE(box, nullptr);
        advance(0.3);
        EXPECT_TRUE(box->getEditBox()->isEditing()) << "the keyboard opens by itself";
        typeName(box, "tester");
        EXPECT_EQ(box->getNameToSend(), "tester");
        // Replies are held back so that the box can be closed between the request and its answer.
        hold();
        tapNode(box->getOkButton());
        // With 499 diamonds the tap must send nothing; the flush comes before the count so that a
        // request still queued would show up.
        if (!c.sent) {
            release();
            flush();
            EXPECT_EQ(sentCount("user_name_change.php"), 0);
            EXPECT_EQ(toastsShowing(text("NOT_ENOUGH_DIA")), 1);
            EXPECT_DOUBLE_EQ(dm->getDia(), c.diaAfter);
            continue;
        }
        if (c.closeBeforeReply) tapNode(box->getCloseButton());
        release();
        flush();
        advance(0.2);
        EXPECT_EQ(sentCount("user_name_change.php"), 1) << c.dia;
        EXPECT_NE(sentTo("user_name_change.php")[0].find("change_name=tester"), std::string::npos);
        EXPECT_EQ(dm->getUserName(), "tester");
        EXPECT_TRUE(dm->getIsUserNameInsert());
        EXPECT_DOUBLE_EQ(dm->getDia(), c.diaAfter) << c.dia << " " << c.closeBeforeReply;
        // Only the rows that pay, 600 down to 100, have a changed balance to look for in the file.
        if (c.diaAfter != c.dia) {
            EXPECT_DOUBLE_EQ(savedDia(), c.diaAfter) << "the fee is written at once";
        }
        EXPECT_FALSE(isOpen(box));
        if (!c.closeBeforeReply) {
            EXPECT_FALSE(dm->getIsExchangeUserName()) << "the box took the verdict";
        }
    }
}

TEST_F(AccountBoxesTest, NamesAreCountedInBytesAndRefusalsKeepTheBoxWaiting) {
    auto* box = open<PopupChangeNickName>(106);
    ASSERT_NE(box, nullptr);
    typeName(box, "abcd");
    // Four bytes are too few, yet the two Korean letters below pass, being three bytes each in
    // UTF-8; a count of characters would refuse them.
    EXPECT_EQ(box->getNameToSend(), "");
    EXPECT_EQ(boxesShowing(hub, text("TEXT_MAIN_52")), 1);
    typeName(box, "가나");  // six bytes
    EXPECT_EQ(box->getNameToSend(), "가나");

    reply("user_name_change.php", "useing_name");
    tapNode(box->getOkButton());
    flush();
    advance(0.5);
    EXPECT_TRUE(isOpen(box));
    EXPECT_TRUE(box->isPolling());
    EXPECT_EQ(toastsShowing(text("TEXT_MAIN_144")), 1);
    EXPECT_NE(dm->getUserName(), "가나");

    reply("user_name_change.php", "possible_name");
    // The refused box still holds its name, so a second tap sends it again without retyping.
    tapNode(box->getOkButton());
    flush();
    advance(0.2);
    EXPECT_FALSE(isOpen(box));
    EXPECT_EQ(dm->getUserName(), "가나");

    // A verdict no box took (its box was closed first) does not close the next box early.
    dm->setIsExchangeUserName(true);
    // The player is named by now, so this change costs 500 diamonds and needs a balance to pay it.
    dm->addDia(1000, false);
    // With the reply held, only the leftover verdict could close the box during the next waits.
    hold();
    box = open<PopupChangeNickName>(106);
    advance(0.2);
    tapNode(box->getOkButton());
    advance(0.5);
    EXPECT_TRUE(isOpen(box));
    release();
    flush();
    advance(0.2);
    // The refused try, the accepted one and this box's own request make three.
    EXPECT_EQ(sentCount("user_name_change.php"), 3);
    EXPECT_FALSE(isOpen(box));
}

TEST_F(AccountBoxesTest, SaveBoxCopiesTheStoredCodeOnceOrTheFirstCodeThatArrives) {
    dm->setBackupCode("AB12CD34EF");
    auto* box = open<PopupSave>(76);
    ASSERT_NE(box, nullptr);
    advance(0.1);
    EXPECT_EQ(platform::ActivityBridge::instance().getClipboardText(), "AB12CD34EF");
    EXPECT_EQ(box->getEditBox()->getText(), "AB12CD34EF");
    // Waiting longer must not repeat the copy: still one message, and the box has stopped watching
    // for a code.
    advance(1);
    EXPECT_EQ(boxesShowing(hub, text("TEXT_MAIN_245")), 1);
    EXPECT_FALSE(box->isWatching());
    // The field cannot be changed: leaving it puts the code back.
    box->getEditBox()->openKeyboard();
    InputInjector::type("zz\n");
    step(2);
    EXPECT_EQ(box->getEditBox()->getText(), "AB12CD34EF");

    TearDown();
    SetUp();
    reply("get_data_bakup_code.php", "QW12ER34TY");
    reply("user_data_save.php", "user_data_save_complete");
    // Cleared so that the code copied above cannot pass for the new one.
    platform::ActivityBridge::instance().setClipboardText("");
    dm->resetBackupCode();  // a fresh install has no code yet
    box = open<PopupSave>(76);
    advance(0.5);
    EXPECT_TRUE(box->isWatching());
    tapNode(box->getButton());
    // One flush for the save upload, the next for the code request that follows it.
    flush();
    flush();
    advance(0.2);
    EXPECT_EQ(sentCount("user_data_save.php"), 1) << "the save is uploaded before a code is asked for";
    EXPECT_EQ(sentCount("get_data_bakup_code.php"), 1);
    EXPECT_EQ(std::string(dm->getBackupCode()), "QW12ER34TY");
    EXPECT_EQ(platform::ActivityBridge::instance().getClipboardText(), "QW12ER34TY");
}

TEST_F(AccountBoxesTest, RestoreSendsOnlyATenByteCodeAndShowsTheBlockAsItStands) {
    dm->setBlockType(2);
    // 90061 seconds is 86400 + 3600 + 60 + 1, shown as one day, one hour, one minute and one
    // second.
    dm->setGameBlockTime(90061);
    auto* box = open<PopupBackup>(75);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->getBlockLine()->getString().find("01d 01:01:01"), std::string::npos)
        << box->getBlockLine()->getString();
    advance(2);
    EXPECT_NE(box->getBlockLine()->getString().find("01d 01:01:01"), std::string::npos) << "not counted down";

    box->getEditBox()->openKeyboard();
    InputInjector::type("123456789\n");
    step(1);
    EXPECT_EQ(box->getCodeToSend(), "");
    EXPECT_EQ(boxesShowing(box, text("TEXT_MAIN_186")), 1);
    // Pressing done on nine bytes raised the first refusal; tapping the button raises a second and
    // still sends nothing.
    tapNode(box->getButton());
    EXPECT_EQ(boxesShowing(box, text("TEXT_MAIN_186")), 2);
    flush();
    EXPECT_EQ(sentCount("user_data_backup_01.php"), 0);
    EXPECT_TRUE(isOpen(box));

    box->getEditBox()->openKeyboard();
    // Nine backspaces clear the nine digits left in the field before the ten-byte code goes in.
    InputInjector::type("\b\b\b\b\b\b\b\b\b1234567890\n");
    step(1);
    EXPECT_EQ(box->getCodeToSend(), "1234567890");
    tapNode(box->getButton());
    flush();
    ASSERT_EQ(sentCount("user_data_backup_01.php"), 1);
    EXPECT_NE(sentTo("user_data_backup_01.php")[0].find("backup_code=1234567890"), std::string::npos);
    EXPECT_FALSE(isOpen(box));
}

}  // namespace
}  // namespace screens_test

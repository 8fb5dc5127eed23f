// The chat window's connection, lines and sending, against a real chat server.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Label.h"
#include "screens/chat/C_Chatting_Slot.h"
#include "screens/chat/ChatPayload.h"
#include "tests/screens/chat/ChatFixture.h"
#include "ui/C_Button.h"
#include "ui/C_SimpleChat_Slot.h"
#include "ui/C_SimplePop_Slot.h"

using namespace chat_test;

namespace {

class ChatWindow : public ChatFixture {
protected:
    // Delivers a server event to the window's client as if the server had sent it.
    static void inject(PopupChatting* w, const std::string& event, const std::string& data) {
        w->getClient()->injectEvent(event, data);
    }
    static std::vector<std::string> lineTexts(PopupChatting* w) {
        std::vector<std::string> out;
        for (C_Chatting_Slot* l : w->getLines()) out.push_back(l->getMessage());
        return out;
    }
    int chatToasts() const { return C_SIMPLECHAT_MGR::init()->getSlotListSize(); }
    // An empty result means either that no toast is listed or that the last one has no label.
    // Tests that need to tell these apart use chatToasts().
    std::string lastChatToast() const {
        auto& list = C_SIMPLECHAT_MGR::init()->getSlotList();
        return list.empty() || !list.back()->getLabel() ? "" : list.back()->getLabel()->getString();
    }
};

TEST_F(ChatWindow, ConnectsAfterOneSecondAndIdentifiesTwoSecondsLater) {
    dm->setMyCombatPowerRank(321);
    PopupChatting* w = openWindow();
    // Stops one frame short of a second at 60 frames per second. The single step that follows
    // supplies the last frame, which pins the connect to that exact frame.
    advance(59.0 / 60.0);
    EXPECT_EQ(w->getClient(), nullptr);
    step(1);
    ASSERT_NE(w->getClient(), nullptr);
    EXPECT_EQ(w->getClient()->getTag(), "Test Client");
    // The same one-frame margin applies here: nothing may be emitted before the two seconds are
    // full, and the next step must emit everything at once.
    advance(2.0 - 1.0 / 60.0);
    EXPECT_TRUE(emits().empty());
    step(1);
    // Level and costume are read from the data manager, so the expected values follow whatever
    // character the fixture starts with.
    const std::string level = std::to_string(dm->getLevel(dm->getCharacterType()));
    const std::string costume = std::to_string(dm->getCostumeSelectedNum(1));
    // The whole vector is compared, so the order counts too: the user's details go out first, then
    // the nickname, and the channel request comes last.
    EXPECT_EQ(emits(), (std::vector<std::string>{"setUserLevel=" + level, "setUserNum=1000123",
                                                 "setUserCostumeKey=" + costume, "setUserRank=321",
                                                 "setUserDeviceId=<hidden>", "setNickName=Hero", "channel=1"}));
    EXPECT_FALSE(w->getEditBox()->isTouchEnabled()) << "input waits for the server";
    ASSERT_TRUE(stepUntil([w] { return w->getEditBox()->isTouchEnabled(); }));
    EXPECT_EQ(w->getStatusLabel()->getString().find(kMyBackupId), std::string::npos);
}

TEST_F(ChatWindow, AShowBeforeTheTimedConnectStillLeavesOneConnection) {
    PopupChatting* w = openWindow();
    // Half a second is well before the timed connect at one second, so the show has to make the
    // connection itself.
    advance(0.5);
    w->showWindow();
    step(1);
    ASSERT_NE(w->getClient(), nullptr);
    eng::SIOClient* early = w->getClient();
    // Together with the wait before the show this passes the one-second mark, so the timed connect
    // has come due by the next check.
    advance(0.6);
    // The window's own timed connect stands down: replacing the shown one would drop the channel
    // switch queued on it, and the channel's lines would never come.
    EXPECT_EQ(w->getClient(), early);
    ASSERT_TRUE(stepUntil([w] { return w->getEditBox()->isTouchEnabled(); }));
    // The extra time lets a second client or a repeated switch turn up before they are counted.
    stepFor(0.3);
    EXPECT_EQ(eng::SocketIO::clients().size(), 1u);
    EXPECT_EQ(emits("switch_channel").size(), 1u);
}

TEST_F(ChatWindow, EnterChannelClearsAndAsksForTheBufferOnlyOnSuccess) {
    PopupChatting* w = readyWindow();
    // Only JSON true and the exact lower-case string "true" count as success. The number 1,
    // "TRUE", a missing member, an array and text that does not parse all count as failure.
    struct Case {
        const char* payload;
        bool success;
    } cases[] = {
        {R"({"success":true,"channel_number":"4"})", true},  {R"({"success":"true","channel_number":"4"})", true},
        {R"({"success":"false","channel_number":"4"})", false}, {R"({"channel_number":"4"})", false},
        {R"({"success":1,"channel_number":"4"})", false},   {R"({"success":"TRUE","channel_number":"4"})", false},
        {"not json", false},                                   {R"(["success"])", false},
    };
    for (const Case& c : cases) {
        // One line is put in before each case, so an empty list afterwards proves that the event
        // cleared it. The log is emptied next, so a buffer request found there belongs to this
        // case.
        inject(w, "mySaying", R"({"user_num":"5","user_saying":"kept"})");
        eng::SIOLog::instance().clear();
        inject(w, "enterChannel", c.payload);
        EXPECT_EQ(emits("setMessageBuffer"), c.success ? std::vector<std::string>{"setMessageBuffer=4"}
                                                       : std::vector<std::string>{})
            << c.payload;
        EXPECT_EQ(w->getLines().empty(), c.success) << c.payload;
    }
}

TEST_F(ChatWindow, BufferedLinesEndWithTheFirstElementNewestAtTheBottom) {
    PopupChatting* w = readyWindow();
    // The server lists the newest line first, while the window keeps the oldest first, so the
    // elements are added in reverse. c3 ends at height 0, c2 one line height up at 17 and c1 at
    // 34.
    inject(w, "chatMessageBuffer",
           R"([{"user_message":"c3","user_level":7},{"user_message":"c2"},{"user_message":"c1"}])");
    ASSERT_EQ(lineTexts(w), (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(w->getLines()[2]->getPositionY(), 0);
    EXPECT_EQ(w->getLines()[1]->getPositionY(), 17);
    EXPECT_EQ(w->getLines()[0]->getPositionY(), 34);
    EXPECT_EQ(w->getLines()[2]->getLevel(), 7);
    EXPECT_EQ(chatToasts(), 0) << "buffered lines raise no toast";

    // An empty array, a value that is not an array and text that does not parse must all leave the
    // three existing lines alone.
    for (const char* nothing : {"[]", "{}", "not json"}) {
        inject(w, "chatMessageBuffer", nothing);
        EXPECT_EQ(w->getLines().size(), 3u) << nothing;
    }
}

TEST_F(ChatWindow, TheNewestFortyLinesStay) {
    PopupChatting* w = readyWindow();
    // One line more than the limit is enough to show that the oldest is the one dropped.
    for (int i = 1; i <= 41; ++i) inject(w, "mySaying", R"({"user_saying":"line )" + std::to_string(i) + "\"}");
    ASSERT_EQ(w->getLines().size(), 40u);
    EXPECT_EQ(w->getLines().front()->getMessage(), "line 2");
    EXPECT_EQ(w->getLines().back()->getMessage(), "line 41");
    // The line count runs on over all lines added and does not shrink when an old one is dropped,
    // so it differs from the size of the list.
    EXPECT_EQ(w->getLineCount(), 41);
    // A dropped line must leave the scroll container as well as the list, or it would stay on
    // screen with nothing tracking it.
    EXPECT_EQ(w->getScrollView()->getInnerContainer()->getChildrenCount(), 40u);

    // A buffer of more than 40 adds only the 40 the list keeps.
    eng::SIOLog::instance().clear();
    std::string big = "[";
    // b0 is the newest of the 45 and b44 the oldest. The newest 40 are b0 to b39, so b39 ends at
    // the front, and the count rises from 41 to 41 + 40 = 81 because b40 to b44 are not added.
    for (int i = 0; i < 45; ++i) big += std::string(i ? "," : "") + R"({"user_message":"b)" + std::to_string(i) + "\"}";
    inject(w, "chatMessageBuffer", big + "]");
    ASSERT_EQ(w->getLines().size(), 40u);
    EXPECT_EQ(w->getLines().front()->getMessage(), "b39");
    EXPECT_EQ(w->getLines().back()->getMessage(), "b0");
    EXPECT_EQ(w->getLineCount(), 81);
}

TEST_F(ChatWindow, MissingMembersTakeTheDefaultsAndWrongTypesDoNotAbort) {
    PopupChatting* w = readyWindow();
    inject(w, "chatMessage", "{}");
    ASSERT_EQ(w->getLines().size(), 1u);
    C_Chatting_Slot* line = w->getLines()[0];
    EXPECT_EQ(line->getUserName(), "Guest");
    EXPECT_EQ(line->getLevel(), 1);
    EXPECT_EQ(line->getRank(), 9999);
    EXPECT_EQ(line->getUserNum(), 99999999);
    // The toast has its own default for a missing level, "Lv.00", while the line itself falls back
    // to level 1.
    EXPECT_EQ(lastChatToast(), "Lv.00 Guest : ");

    // Each member falls back by itself: the valid number 12 is kept although the others have the
    // wrong type. "1e9" is a string, but not a plain run of digits, so the rank takes its default.
    inject(w, "chatMessage",
           R"({"user_num":12,"level":{"a":1},"user_name":["x"],"user_saying":true,"user_ranking":"1e9"})");
    ASSERT_EQ(w->getLines().size(), 2u);
    line = w->getLines()[1];
    EXPECT_EQ(line->getUserNum(), 12);
    EXPECT_EQ(line->getLevel(), 1);
    EXPECT_EQ(line->getUserName(), "Guest");
    EXPECT_EQ(line->getMessage(), "");
    EXPECT_EQ(line->getRank(), 9999);
}

TEST(ChatPayloadReads, TypedReadsFallBackInsteadOfAborting) {
    Json::Value v;
    ASSERT_TRUE(ChatPayload::parse(
        R"({"s":"12","n":12.9,"neg":-3,"big":4294967296,"t":"x1","b":true,"o":{},"huge":"99999999999","sp":" 5"})", v));
    // A number's text is its whole part, so 12.9 reads as "12". An integer read needs the entire
    // string to be a number that fits an int: "x1" and " 5" fail on their characters, 4294967296
    // and 99999999999 on their size. Booleans and objects give the fallback in both reads.
    struct Case {
        const char* member;
        std::string text;
        int integer;
    } cases[] = {
        {"s", "12", 12},  {"n", "12", 12},       {"neg", "-3", -3},  {"big", "4294967296", -1}, {"t", "x1", -1},
        {"b", "fb", -1},  {"o", "fb", -1},       {"huge", "99999999999", -1}, {"sp", " 5", -1},  {"none", "fb", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatPayload::text(v, c.member, "fb"), c.text) << c.member;
        EXPECT_EQ(ChatPayload::integer(v, c.member, -1), c.integer) << c.member;
    }
    EXPECT_FALSE(ChatPayload::parse("{oops", v));
    // Reading a member from a value that is not an object gives the fallback too, so callers need
    // not check the type of the payload first.
    EXPECT_EQ(ChatPayload::text(Json::Value("str"), "s", "fb"), "fb");
}

TEST(ChatPayloadReads, CutKeepsWholeCharactersWithinTheServersLineLimit) {
    const std::string han = "\xed\x95\x9c";        // one three-byte character
    const std::string face = "\xf0\x9f\x98\x80";   // one four-byte character
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Two limits apply together, 34 characters and 136 bytes, and 34 four-byte characters use up
    // exactly 136. With one "a" in front, 33 of them make 133 bytes and another would make 137, so
    // the cut falls there. Broken sequences pass through unchanged while the text is within the
    // limits.
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"short", "hello", "hello"},
        {"34 characters stay", std::string(34, 'a'), std::string(34, 'a')},
        {"35 lose the last", std::string(35, 'a'), std::string(34, 'a')},
        {"ten megabytes", std::string(10 << 20, 'a'), std::string(34, 'a')},
        {"three-byte characters", times(han, 40), times(han, 34)},
        {"four-byte characters, 136 bytes", times(face, 40), times(face, 34)},
        {"the byte limit never splits a character", "a" + times(face, 40), "a" + times(face, 33)},
        {"a cut-off character at the end", "ab\xed\x95", "ab\xed\x95"},
        {"stray continuation bytes count one each", std::string(40, '\x80'), std::string(34, '\x80')},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatPayload::cut(c.in), c.out) << c.name;
    // The name limit is given for both bytes and characters, so 40 one-byte letters come out as
    // 30.
    EXPECT_EQ(ChatPayload::cut(std::string(40, 'n'), ChatPayload::kNameMaxBytes, ChatPayload::kNameMaxBytes),
              std::string(30, 'n'));
}

TEST_F(ChatWindow, HugeIncomingTextsAreCutToTheServersLimitsBeforeLayout) {
    PopupChatting* w = readyWindow();
    // Ten mebibytes go through the live and the buffered path, since each must shorten the text
    // before a label has to lay it out.
    const std::string huge(10 << 20, 'w');
    inject(w, "chatMessage", R"({"user_name":")" + huge + R"(","user_saying":")" + huge + R"("})");
    inject(w, "chatMessageBuffer", R"([{"user_name":")" + huge + R"(","user_message":")" + huge + R"("}])");
    ASSERT_EQ(w->getLines().size(), 2u);
    for (C_Chatting_Slot* line : w->getLines()) {
        EXPECT_EQ(line->getMessage(), std::string(34, 'w'));
        EXPECT_EQ(line->getUserName(), std::string(30, 'w'));
    }
    // With the default level the toast is 6 + 30 + 3 + 34 = 73 bytes long, so the bound of 100
    // leaves room but would catch an uncut name or message.
    EXPECT_LT(lastChatToast().size(), 100u);
    w->onError(w->getClient(), huge);
    const std::string status = w->getStatusLabel()->getString();
    EXPECT_NE(status.find(" received error with content: " + std::string(34, 'w')), std::string::npos);
    EXPECT_LT(status.size(), 120u);
    // This payload is not JSON, and the status label must still stay short when it arrives through
    // the channel event.
    inject(w, "channel", huge);
    EXPECT_LT(w->getStatusLabel()->getString().size(), 120u);
}

TEST_F(ChatWindow, BlockedSendersAreDroppedLiveAndBuffered) {
    dm->addChattingBlockList("Pest", "777");
    PopupChatting* w = readyWindow();
    inject(w, "chatMessage", R"({"user_num":"777","user_name":"Pest","user_saying":"spam"})");
    // The block is applied to each element, not to the buffer as a whole, so the line from 778
    // still comes through.
    inject(w, "chatMessageBuffer", R"([{"user_num":"777","user_message":"old spam"},{"user_num":"778","user_message":"ok"}])");
    EXPECT_EQ(lineTexts(w), (std::vector<std::string>{"ok"}));
    EXPECT_EQ(chatToasts(), 0);
}

TEST_F(ChatWindow, ABlockHidesTheSenderByItsParsedNumberAndALineWithoutOneStays) {
    dm->addChattingBlockList("Pest", "123");
    dm->addChattingBlockList("Five", "5");
    PopupChatting* w = readyWindow();
    // Blocks compare parsed numbers, not text: "0123" matches the stored "123" and "+5" matches
    // "5", while 124 differs and stays visible.
    struct Case {
        const char* line;
        bool shown;
    } cases[] = {
        {R"({"user_num":"0123","user_saying":"zero-led"})", false},
        {R"({"user_num":"+5","user_saying":"signed"})", false},
        {R"({"user_num":"123","user_saying":"plain"})", false},
        {R"({"user_num":"124","user_saying":"other"})", true},
        {R"({"user_saying":"nameless"})", true},
    };
    for (const Case& c : cases) {
        // Shown lines pile up over the cases, so each case is checked by how much the list grew
        // and not by its size.
        const size_t before = w->getLines().size();
        inject(w, "chatMessage", c.line);
        EXPECT_EQ(w->getLines().size(), before + (c.shown ? 1 : 0)) << c.line;
    }
    // The line without a number cannot be blocked: a tap on its block button stores nothing.
    C_Chatting_Slot* nameless = w->getLines().back();
    ASSERT_EQ(nameless->getMessage(), "nameless");
    EXPECT_FALSE(nameless->hasUserNum());
    const int stored = dm->getChattingBlockListTotalCount();
    nameless->getSettingsButton()->releaseUpEvent();
    nameless->getBlockButton()->releaseUpEvent();
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), stored);
    // Lines without a user number share the default 99999999. If the tap had blocked that number,
    // this line would be hidden along with any other that lacks one.
    inject(w, "chatMessage", R"({"user_saying":"still here"})");
    EXPECT_EQ(w->getLines().back()->getMessage(), "still here");
}

TEST_F(ChatWindow, SendingChecksLengthAndFilterThenSaysAndReportsRank) {
    dm->setMyCombatPowerRank(55);
    PopupChatting* w = readyWindow(false);
    eng::ui::EditBox* box = w->getEditBox();
    // A single letter is refused but stays in the box to be completed, while a single Hangul
    // syllable, three bytes long, is long enough. A filtered text is not sent, yet the box is
    // emptied.
    struct Case {
        std::string typed;
        bool sent;
        std::string left;  // the box's text afterwards
    } cases[] = {
        {"a", false, "a"},  {"ab", true, ""},  {"가", true, ""},
        {"you shithead", false, ""},  // a filter word inside a longer word
    };
    for (const Case& c : cases) {
        eng::SIOLog::instance().clear();
        // Clearing the message toasts before each case leaves only those of the last one, the
        // filtered text, for the check after the loop.
        C_SIMPLEPOP_MGR::init()->deleteAllSlot();
        box->setText(c.typed);
        w->editBoxReturn(box);
        if (c.sent)
            EXPECT_EQ(emits(), (std::vector<std::string>{"say=" + c.typed, "setUserRank=55"})) << c.typed;
        else
            EXPECT_TRUE(emits().empty()) << c.typed;
        EXPECT_EQ(box->getText(), c.left) << c.typed;
        EXPECT_TRUE(w->getPendingText().empty());
    }
    // The warning toast is the message toast, shown for a second.
    ASSERT_EQ(C_SIMPLEPOP_MGR::init()->getSlotListSize(), 1);
    EXPECT_EQ(C_SIMPLEPOP_MGR::init()->getSlotList()[0]->getLabel()->getString(), "비속어/금칙어 사용 경고!!!");

    // Sending the pending text alone, once editing ended, sends nothing more and empties the box.
    eng::SIOLog::instance().clear();
    // setText alone does not fill the pending text, which the loop above left empty, so onSend has
    // nothing to send here.
    box->setText("typed but not returned");
    w->onSend();
    EXPECT_TRUE(emits().empty());
    EXPECT_EQ(box->getText(), "");
    // Lines come back from the server as mySaying; the second, within a second, it dropped.
    ASSERT_TRUE(stepUntil([w] { return !w->getLines().empty(); }));
    stepFor(0.3);
    ASSERT_EQ(w->getLines().size(), 1u);
    EXPECT_EQ(w->getLines()[0]->getMessage(), "ab");
}

TEST_F(ChatWindow, TheSendButtonSendsWhatIsTypedAsEnterDoes) {
    dm->setMyCombatPowerRank(7);
    PopupChatting* w = readyWindow(false);
    eng::ui::EditBox* box = w->getEditBox();
    // The button is found by its node name, so renaming it in the frame makes the assert below
    // fail before a null pointer is used.
    auto* send = dynamic_cast<C_Button*>(w->getFrame()->getChildByName("chat_send"));
    ASSERT_NE(send, nullptr);
    struct Case {
        std::string typed;
        bool sent;
        std::string left;
    } cases[] = {{"a", false, "a"}, {"hello there", true, ""}};
    for (const Case& c : cases) {
        eng::SIOLog::instance().clear();
        box->setText(c.typed);
        // Releasing the button stands for the tap. No editBoxReturn comes first, so the button has
        // to take the text from the box by itself.
        send->releaseUpEvent();
        if (c.sent)
            EXPECT_EQ(emits(), (std::vector<std::string>{"say=" + c.typed, "setUserRank=7"})) << c.typed;
        else
            EXPECT_TRUE(emits().empty()) << c.typed;
        EXPECT_EQ(box->getText(), c.left) << c.typed;
        EXPECT_TRUE(w->getPendingText().empty());
    }
}

TEST_F(ChatWindow, ADeviceCheckForTheOwnAccountAsksTheGameServer) {
    PopupChatting* w = readyWindow();
    // The own account is matched by text, unlike the block list: "01000123" is the same number but
    // does not count. A neighbouring number, a payload that is a bare number and an object without
    // user_num are ignored too.
    for (const char* other : {R"({"user_num":"1000124","device_id":""})", R"({"user_num":"01000123"})", "1000123", "{}"})
        inject(w, "userDeviceIdCheck", other);
    // Requests travel outside the test's own calls, so a wrongly sent one gets time to arrive
    // before zero is expected.
    stepFor(0.2);
    EXPECT_EQ(requests("user_backup_id_check.php"), 0);
    inject(w, "userDeviceIdCheck", R"({"user_num":"1000123","device_id":"whatever"})");
    inject(w, "userDeviceIdCheck", R"({"user_num":1000123})");  // a number reads as its decimal text
    stepFor(0.2);
    // The count is a running total. It was zero before, so each of the two matching events has
    // made its own request.
    EXPECT_EQ(requests("user_backup_id_check.php"), 2);
}

TEST_F(ChatWindow, AfterACloseTheNextShowReconnectsAndAsksForTheSelectedChannel) {
    PopupChatting* w = readyWindow();
    Custom_Pop* list = mgr->createPopup(C_POPUP_MGR::POPUP_CHATTING_CHANNEL_LIST);
    // The popup's tag carries the chosen channel into the Ok callback, so the popup may be deleted
    // only after that call.
    list->setTagNum(3);
    w->popCallback_Ok(list);
    mgr->deletePopup(list);
    step(1);
    // Calling the close handler directly drops the client as a lost connection would, while the
    // window and its selected channel remain.
    w->onClose(w->getClient());
    EXPECT_EQ(w->getClient(), nullptr);
    eng::SIOLog::instance().clear();
    w->showWindow();
    step(1);
    ASSERT_NE(w->getClient(), nullptr);
    EXPECT_EQ(emits(), (std::vector<std::string>{"switch_channel=3"}));
    advance(1.1);
    std::vector<std::string> after;
    // The reply of a running server can land at a different place in the log on each run, so
    // buffer requests are left out to keep the indices below fixed.
    for (const std::string& e : emits())  // the server's answer to the switch may already be in
        if (e.rfind("setMessageBuffer", 0) != 0) after.push_back(e);
    // One channel switch and the seven identity messages make eight. The switch is at index 0, so
    // the identity runs from index 1, the level, to index 7, the channel.
    ASSERT_EQ(after.size(), 8u);
    EXPECT_EQ(after[1], "setUserLevel=" + std::to_string(dm->getLevel(dm->getCharacterType())));
    EXPECT_EQ(after[7], "channel=1");
    // The server keeps the switch: the identity step's channel 1 comes too late to undo it.
    ASSERT_TRUE(stepUntil([w] { return w->getEnteredChannel() == 3; }));
}

TEST_F(ChatWindow, ClosingTheWindowEndsTheConnection) {
    PopupChatting* w = readyWindow();
    (void)w;
    // The popup is gone from the manager after this, so w is not used again and the checks go
    // through the client registry and the manager.
    mgr->deleteAll();
    step(1);
    EXPECT_TRUE(eng::SocketIO::clients().empty());
    EXPECT_EQ(mgr->getChattingPopup(), nullptr);
    ASSERT_TRUE(stepUntil([this] {
        // The log is opened afresh on every poll, so text the server has written since the last
        // try is seen. Its "gone" entry shows that the connection ended on the server's side too.
        std::ifstream in(writable() + "/chat-server.log");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str().find(" gone: ") != std::string::npos;
    }));
}

TEST_F(ChatWindow, AFailedConnectShowsOneErrorAndWaitsForTheNextShow) {
    // The address has to be replaced before the window opens, because the timed connect starts on
    // its own a second later. It names a local port where no chat server is expected to listen.
    C_SETTINGS::init()->set("chat_server_test_url", "http://127.0.0.1:1");
    PopupChatting* w = openWindow();
    advance(1.0);
    ASSERT_TRUE(stepUntil([w] { return w->getClient() == nullptr; }));
    stepFor(0.3);
    // Five seconds is far longer than the first connect's delay of one second, so a retry on a
    // similar timer would show up here.
    advance(5);
    EXPECT_EQ(w->getClient(), nullptr) << "no reconnect on its own";
    EXPECT_NE(w->getStatusLabel()->getString().find("closed!"), std::string::npos);

    C_SETTINGS::init()->set("chat_server_test_url", "");
    w->showWindow();
    step(2);
    EXPECT_EQ(w->getClient(), nullptr) << "no address, no client";
}

}  // namespace

namespace {

TEST_F(ChatWindow, TheDiagnosticEndpointTalksToItsOwnPeer) {
    testing_support::NodePeer echo;
    std::string why;
    ASSERT_TRUE(echo.start(sourceDir(), "test-echo-server.js", {"0"}, why)) << why;
    // The port is asked from the running peer, so the peer has to be started before the setting
    // can be written.
    C_SETTINGS::init()->set("chat_endpoint_url", "ws://127.0.0.1:" + std::to_string(echo.port()) + "/testpoint");
    PopupChatting* w = readyWindow();
    const std::string status = w->getStatusLabel()->getString();
    // Disconnecting before an endpoint exists must only report that fact.
    w->onMenuTestEndpointDisconnectClicked();
    EXPECT_EQ(w->getStatusLabel()->getString(), "Socket.io Test Endpoint not initialized!");

    w->onMenuSIOEndpointClicked();
    ASSERT_NE(w->getEndpoint(), nullptr);
    EXPECT_EQ(w->getEndpoint()->getTag(), "Test Endpoint");
    // The status label holds just the latest message, so each answer is awaited before the next
    // click could overwrite it.
    ASSERT_TRUE(stepUntil([w] { return w->getStatusLabel()->getString() == "Test Endpoint connected!"; }));
    w->onMenuTestEventEndpointClicked();
    ASSERT_TRUE(stepUntil([w] {
        return w->getStatusLabel()->getString() ==
               "Test Endpoint received event echotest with data: {\"name\":\"myname\",\"type\":\"mytype\"}";
    }));
    w->onMenuTestMessageEndpointClicked();
    ASSERT_TRUE(stepUntil([w] {
        return w->getStatusLabel()->getString() == "Test Endpoint received message with content: Hello Socket.IO!";
    }));
    // A manual close takes effect within the call: the text and the null pointer are checked
    // without stepping any frames.
    w->onMenuTestEndpointDisconnectClicked();
    EXPECT_EQ(w->getStatusLabel()->getString(), "Test Endpoint manually closed!");
    EXPECT_EQ(w->getEndpoint(), nullptr);
    EXPECT_NE(w->getClient(), nullptr) << "the chat connection stays";

    w->onMenuTestClientDisconnectClicked();
    EXPECT_EQ(w->getStatusLabel()->getString(), "Test Client manually closed!");
    EXPECT_EQ(w->getClient(), nullptr);
    // A second disconnect finds no client and only changes the status text.
    w->onMenuTestClientDisconnectClicked();
    EXPECT_EQ(w->getStatusLabel()->getString(), "Socket.io Test Client not initialized!");
    (void)status;
}

}  // namespace

// Chat toasts: lines that arrive while the window is hidden, and item announcements.
#include <gtest/gtest.h>

#include "engine/visuals/Label.h"
#include "screens/chat/C_Chatting_Slot.h"
#include "engine/visuals/Sprite.h"
#include "tests/screens/chat/ChatFixture.h"
#include "ui/C_SimpleChat_Slot.h"

using namespace chat_test;

namespace {

class ChatToasts : public ChatFixture {
protected:
    // A toast without a label adds an empty string instead of being skipped, so the size of the
    // result still equals the number of listed toasts.
    static std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (C_SimpleChat_Slot* s : C_SIMPLECHAT_MGR::init()->getSlotList())
            out.push_back(s->getLabel() ? s->getLabel()->getString() : "");
        return out;
    }
};

TEST_F(ChatToasts, OnlyLiveLinesWhileHiddenRaiseOneToastAtATime) {
    PopupChatting* w = readyWindow();
    eng::SIOClient* c = w->getClient();
    c->injectEvent("chatMessage", R"({"level":"12","user_name":"Ann","user_saying":"hi"})");
    EXPECT_EQ(shown(), (std::vector<std::string>{"12 Ann : hi"}));
    advance(1.0);
    c->injectEvent("chatMessage", R"({"level":"3","user_name":"Bob","user_saying":"yo"})");
    // Only one second has passed, so the first toast has not timed out: the arrival of the second
    // took it off the list.
    EXPECT_EQ(shown(), (std::vector<std::string>{"3 Bob : yo"}));
    // The layer is counted apart from the manager's list, because a toast could be off the list
    // and still be drawn.
    int onScreen = 0;
    for (eng::Node* n : layer->getChildren()) onScreen += dynamic_cast<C_SimpleChat_Slot*>(n) != nullptr;
    EXPECT_EQ(onScreen, 1) << "the first toast left the screen at once";

    // Starting from an empty list means that a toast found below could only come from the next two
    // events.
    C_SIMPLECHAT_MGR::init()->deleteAllSlot();
    c->injectEvent("mySaying", R"({"user_saying":"mine"})");
    c->injectEvent("chatMessageBuffer", R"([{"user_message":"old"}])");
    EXPECT_TRUE(shown().empty());

    w->showWindow();
    c->injectEvent("chatMessage", R"({"user_saying":"seen"})");
    EXPECT_TRUE(shown().empty()) << "the open window shows the line itself";
    EXPECT_EQ(w->getLines().back()->getMessage(), "seen");
}

TEST_F(ChatToasts, ItemAnnouncementsToastWhetherShownOrNot) {
    PopupChatting* w = readyWindow(false);
    w->getClient()->injectEvent("chatItemPushMessage", "{}");
    // With no members, level and name are empty and both item values read 0. The two leading
    // spaces are the separators around the empty name.
    EXPECT_EQ(shown(), (std::vector<std::string>{"  : 0-0아이템을 획득하였습니다."}));
    w->getClient()->injectEvent("chatItemPushMessage",
                                R"({"level":"9","user_name":"Kit","item_type":3,"item_num":"42","user_num":"5"})");
    EXPECT_EQ(shown(), (std::vector<std::string>{"9 Kit : 3-42아이템을 획득하였습니다."}));

    // The server's own announcement reaches the sender's channel.
    w->onSetItemPushMessage();
    ASSERT_TRUE(stepUntil([] {
        auto s = C_SIMPLECHAT_MGR::init()->getSlotList();
        // The toast from the step above reads " : 3-42", so it cannot satisfy this search. The
        // empty check has to come first, since polling may begin with no toast listed.
        return !s.empty() && s.back()->getLabel()->getString().find(" : 1-1") != std::string::npos;
    }));
}

TEST_F(ChatToasts, ATakenOffToastNeverComesBack) {
    C_SIMPLECHAT_MGR* mgr = C_SIMPLECHAT_MGR::init();
    C_SimpleChat_Slot* first = mgr->createSlot();
    first->setSlot(layer, "", "first", 0, 2.0f);
    eng::Sprite* bar = first->getSlotBg();
    const float x = bar->getPositionX();
    C_SimpleChat_Slot* second = mgr->createSlot();
    // The move happens inside createSlot, before the second toast has any text or parent.
    EXPECT_EQ(bar->getPositionX(), x + 15) << "a new toast moves the listed ones right";
    second->setSlot(layer, "", "second", 0, 2.0f);
    mgr->deleteAllSlot();
    EXPECT_EQ(mgr->getSlotListSize(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    advance(1.0);
    C_SimpleChat_Slot* third = mgr->createSlot();
    third->setSlot(layer, "", "third", 0, 2.0f);
    // The third toast is now 2.5 s old and the removed ones would be 3.5 s old. One more second
    // takes the third past 2.95 s as well.
    advance(2.5);  // past the moment the removed toasts would have ended (2.95 s after they began)
    ASSERT_EQ(mgr->getSlotListSize(), 1);
    EXPECT_EQ(mgr->getSlotList()[0], third);
    advance(1.0);
    EXPECT_EQ(mgr->getSlotListSize(), 0) << "the kept toast still removes itself";

    // This slot was not made by the manager, so it is not in its list. Deleting it, or null, must
    // leave the list as it was.
    C_SimpleChat_Slot* stranger = C_SimpleChat_Slot::create();
    mgr->deleteSlot(stranger);
    mgr->deleteSlot(nullptr);
    EXPECT_EQ(mgr->getSlotListSize(), 0);
}

}  // namespace

// The channel and block lists over the chat window, the block-row manager, and the line cells.
#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "screens/chat/C_CHATTING_BLOCK_MGR.h"
#include "screens/chat/C_Chatting_Block_Slot.h"
#include "screens/chat/C_Chatting_Slot.h"
#include "screens/chat/PopupChattingBlockList.h"
#include "screens/chat/PopupChattingChannelList.h"
#include "tests/screens/chat/ChatFixture.h"
#include "ui/C_Button.h"

using namespace chat_test;

namespace {

class ChatLists : public ChatFixture {
protected:
    // A finger tap on the middle of a button.
    static void tap(eng::ui::Widget* w) {
        // Ends this helper alone: the failure is recorded, but the calling test runs on.
        ASSERT_NE(w, nullptr);
        const eng::Size s = w->getContentSize();
        // Converted from the widget's own space, so the tap still lands after its list has
        // scrolled.
        eng::InputInjector::tap(w->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    static C_Button* channelButton(PopupChattingChannelList* list, int i) {
        // Channels are numbered from 1 in the node names; null when the list has no such button.
        return dynamic_cast<C_Button*>(list->getPage()->getInnerContainer()->getChildByName("chat_channel_" + std::to_string(i)));
    }
    static std::vector<C_Chatting_Block_Slot*> rows(PopupChattingBlockList* list) {
        std::vector<C_Chatting_Block_Slot*> out;
        // The container may hold other nodes, so rows are picked by class. The pointers go stale
        // when the list rebuilds; call this again after each unblock.
        for (eng::Node* n : list->getPage()->getInnerContainer()->getChildren())
            if (auto* r = dynamic_cast<C_Chatting_Block_Slot*>(n)) out.push_back(r);
        return out;
    }
    C_Chatting_Slot* line(int userNum, const std::string& name, int level, int rank, const std::string& text = "hey") {
        C_Chatting_Slot* c = C_Chatting_Slot::create();
        c->setUserNum(userNum);
        c->setUserName(name);
        c->setLevel(level);
        c->setRank(rank);
        c->setMessage(text);
        c->setSlot(0);
        // The layer keeps the cell alive, so a test can make several and read them afterwards.
        layer->addChild(c);
        return c;
    }
};

TEST_F(ChatLists, PickingAChannelRelabelsAndSwitchesOnTheNextStep) {
    PopupChatting* w = readyWindow(false);
    // 7 comes twice because picking the current channel must send a switch too. Ending on 1 sets
    // up the check below that closing the list leaves the choice alone.
    for (int i : {2, 7, 7, 1}) {
        tap(w->getChannelButton());
        auto* list = dynamic_cast<PopupChattingChannelList*>(mgr->getPopupList().back());
        ASSERT_NE(list, nullptr);
        C_Button* b = channelButton(list, i);
        ASSERT_NE(b, nullptr);
        // Rows are 32 apart, counted down from the top: channel 1 sits at 210, channel 2 at 178,
        // channel 7 at 18.
        EXPECT_EQ(b->getPositionY(), 225 - (32 * (i - 1) + 15)) << i;
        if (i > 5) list->getPage()->jumpToBottom();  // the last rows lie below the 170-point view
        // Cleared after the list is open, so the log holds what this pick brings.
        eng::SIOLog::instance().clear();
        tap(b);
        EXPECT_EQ(w->getChannelLabel()->getString(), PopupChatting::channelLabel(i));
        EXPECT_EQ(w->getSelectedChannel(), i);
        EXPECT_EQ(emits("switch_channel"), (std::vector<std::string>{"switch_channel=" + std::to_string(i)}));
        // The one popup left is the chat window itself.
        EXPECT_EQ(mgr->getPopupNowCount(), 1) << "the list closed itself";
    }
    EXPECT_EQ(PopupChatting::channelLabel(3), std::string("CN:한국어"));
    // (Only the switches are compared: the server's answers to earlier ones may still come in.)

    tap(w->getChannelButton());
    auto* list = dynamic_cast<PopupChattingChannelList*>(mgr->getPopupList().back());
    eng::SIOLog::instance().clear();
    tap(list->getCloseButton());
    step(2);
    EXPECT_TRUE(emits("switch_channel").empty());
    EXPECT_EQ(w->getSelectedChannel(), 1);
    EXPECT_EQ(mgr->getPopupNowCount(), 1) << "closed without a report";

    // The switch goes on the window's next step; a tag that names no channel changes nothing.
    Custom_Pop* other = mgr->createPopup(C_POPUP_MGR::POPUP_CHATTING_CHANNEL_LIST);
    other->retain();  // never shown: nothing else keeps it across frames
    // The callback reads the picked channel from the popup's tag, so a tag set by hand stands in
    // for a tap on a row.
    other->setTagNum(5);
    w->popCallback_Ok(other);
    // Called directly, with no step run yet, the callback must not have sent anything.
    EXPECT_TRUE(emits("switch_channel").empty());
    step(1);
    EXPECT_EQ(emits("switch_channel"), (std::vector<std::string>{"switch_channel=5"}));
    eng::SIOLog::instance().clear();
    // 0 and 8 lie just outside the channels 1 to 7, and -1 is a plain negative; the 5 picked
    // before has to survive all three.
    for (int tag : {0, 8, -1}) {
        other->setTagNum(tag);
        w->popCallback_Ok(other);
        step(1);
        EXPECT_EQ(w->getSelectedChannel(), 5) << tag;
    }
    EXPECT_TRUE(emits("switch_channel").empty());
    mgr->deletePopup(other);
    // Balances the retain above, and comes last so the pointer is still good while the manager
    // removes the popup.
    other->release();
}

TEST_F(ChatLists, BlockRowsStackFromTheTopAndUnblockingRebuildsThem) {
    dm->addChattingBlockList("Ann", "11");
    dm->addChattingBlockList("Bob", "12");
    dm->addChattingBlockList("Cid", "13");
    auto* list = dynamic_cast<PopupChattingBlockList*>(mgr->createPopup(C_POPUP_MGR::POPUP_CHATTING_BLOCK_LIST));
    ASSERT_NE(list, nullptr);
    list->showPopup(layer);
    std::vector<C_Chatting_Block_Slot*> r = rows(list);
    ASSERT_EQ(r.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Rows of height 20 step down by 22, which leaves a gap of 2: 640, 618, 596.
        EXPECT_EQ(r[i]->getPosition(), eng::Vec2(15, 640 - 22 * i)) << i;
        EXPECT_EQ(r[i]->getSlot()->getContentSize(), eng::Size(150, 20));
    }
    EXPECT_EQ(list->getPage()->getInnerContainerSize().height, 660);
    EXPECT_EQ(r[1]->getNameLabel()->getString(), "Bob");

    tap(r[1]->getUnblockButton());
    // Unblocking rebuilds the rows, so the old pointers must not be used again. Cid moves up from
    // 596 to Bob's place at 618.
    r = rows(list);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->getNameLabel()->getString(), "Ann");
    EXPECT_EQ(r[1]->getNameLabel()->getString(), "Cid");
    EXPECT_EQ(r[1]->getPosition(), eng::Vec2(15, 618));
    EXPECT_FALSE(dm->isChattingBlock("12"));

    tap(r[0]->getUnblockButton());
    // The rows are fetched anew inside the call, because the tap before it has just replaced them.
    tap(rows(list)[0]->getUnblockButton());
    EXPECT_TRUE(rows(list).empty());
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 0);
    EXPECT_EQ(mgr->getPopupList().back(), list) << "the empty list stays open";
}

TEST_F(ChatLists, TheRowManagerSizesItsViewByEntries) {
    C_CHATTING_BLOCK_MGR* m = C_CHATTING_BLOCK_MGR::init();
    auto* view = eng::ui::ScrollView::create();
    view->setContentSize({192, 170});
    layer->addChild(view);
    // The manager works on a view it is given; it has to be set before resetPosition sizes it.
    m->setScrollView(view);
    dm->addChattingBlockList("Ann", "11");
    // Each entry adds 49 to the inner height: 6 give 294 and 7 give 343, both taller than the
    // 170-point view.
    for (int n : {6, 7}) {
        // Empties the list of the round before, or the second round would count 13 entries.
        m->deleteAll();
        for (int i = 0; i < n; ++i) {
            C_Chatting_Block_Slot* s = m->createSlot();
            s->setSlot(0);
            view->addChild(s);
        }
        m->resetPosition();
        EXPECT_EQ(view->getInnerContainerSize().height, n == 6 ? 294 : 343) << n;
        // x is half the view's width of 192 plus 4. Placed rows start 10 below the top and go down
        // by 20, so the second one is at height - 30: 264 for six entries, 313 for seven.
        EXPECT_EQ(m->getSlotArrary()[1]->getPosition(), eng::Vec2(96 + 4, view->getInnerContainerSize().height - 30));
    }
    C_Chatting_Block_Slot* gone = m->getSlotArrary()[0];
    // The entry is set to null and not removed, so the indexes of the others hold; code that walks
    // the array must expect nulls.
    m->deleteSlot(gone);
    EXPECT_EQ(m->getListSize(), 7) << "an empty entry keeps the place";
    EXPECT_EQ(m->getSlotArrary()[0], nullptr);
    m->resetPosition();
    // With entry 0 empty, entry 1 takes the first place: 333, up from 313. The height still counts
    // seven entries.
    EXPECT_EQ(m->getSlotArrary()[1]->getPosition(), eng::Vec2(100, 343 - 10)) << "empty entries are skipped";
    m->deleteAll();
    EXPECT_EQ(m->getListSize(), 0);
    // The manager is shared and still points at this test's view, so it is released before the
    // view goes.
    C_CHATTING_BLOCK_MGR::release();
}

TEST_F(ChatLists, LineCellsShowLevelRankAndWhoMayBeActedOn) {
    // Ranks 1 to 9998 are shown as numbers. The cases sit on both edges: 0 and 9999 just outside,
    // 10000 further out.
    struct Case {
        int rank;
        const char* rankText;
    } ranks[] = {{0, "-"}, {9999, "-"}, {1, "No.1"}, {9998, "No.9998"}, {10000, "-"}};
    for (const Case& c : ranks) {
        C_Chatting_Slot* l = line(5, "Ann", 5, c.rank);
        EXPECT_EQ(l->getRankText(), c.rankText) << c.rank;
        EXPECT_EQ(l->getLineLabel()->getString(), std::string("Ann(") + c.rankText + ") : hey");
    }
    // Levels are padded to two digits, and longer ones are not cut.
    EXPECT_EQ(line(5, "Ann", 5, 1)->getLevelText(), "Lv.05");
    EXPECT_EQ(line(5, "Ann", 100, 1)->getLevelText(), "Lv.100");

    // Some names get the orange colour and no settings button, and the match is case-sensitive:
    // "Master" is one of them, "master" an ordinary player. The player's own line, known by its
    // number, has no settings button either but keeps the ordinary colour.
    struct Who {
        int num;
        const char* name;
        bool settings;
        eng::Color4B colour;
    } who[] = {
        {5, "Master", false, {255, 156, 0, 255}},   {5, "master", true, {220, 220, 220, 255}},
        {5, "운영자", false, {255, 156, 0, 255}},    {5, "ThornWick", false, {255, 156, 0, 255}},
        {kMyNum, "Hero", false, {220, 220, 220, 255}},
    };
    for (const Who& c : who) {
        C_Chatting_Slot* l = line(c.num, c.name, 1, 1);
        EXPECT_EQ(l->getSettingsButton()->isVisible(), c.settings) << c.name;
        EXPECT_EQ(l->getLineLabel()->getTextColor(), c.colour) << c.name;
        for (C_Button* b : {l->getProfileButton(), l->getBlockButton(), l->getReportButton()}) EXPECT_FALSE(b->isVisible());
    }
    // The menu buttons at 0.75 sit side by side without overlap.
    C_Chatting_Slot* l = line(5, "Ann", 1, 1);
    // Starting at 0 also checks that the first button does not stick out to the left of the cell.
    float right = 0;
    for (C_Button* b : {l->getProfileButton(), l->getBlockButton(), l->getReportButton()}) {
        // The content size does not include the scale, so it is applied here; x is taken as the
        // button's middle.
        const float half = b->getContentSize().width * 0.75f / 2;
        EXPECT_GE(b->getPositionX() - half, right);
        right = b->getPositionX() + half;
    }
    EXPECT_EQ(right, 312);
}

TEST_F(ChatLists, TheSettingsMenuBlocksOnceAndReportsTheWholeLine) {
    PopupChatting* w = readyWindow(false);
    // Fed straight into the window's client, so the line is there at once and the server knows
    // nothing of it. Numbers come as strings in this event.
    w->getClient()->injectEvent("chatMessage", R"({"user_num":"4242","user_name":"Pest","user_saying":"buy gold","user_ranking":"7"})");
    ASSERT_EQ(w->getLines().size(), 1u);
    C_Chatting_Slot* l = w->getLines()[0];
    tap(l->getSettingsButton());
    EXPECT_TRUE(l->getBlockButton()->isVisible());
    EXPECT_TRUE(l->getReportButton()->isVisible());
    // The profile button stays hidden even with the menu open.
    EXPECT_FALSE(l->getProfileButton()->isVisible());
    tap(l->getSettingsButton());
    EXPECT_FALSE(l->getBlockButton()->isVisible());

    tap(l->getSettingsButton());
    tap(l->getReportButton());
    // Choosing an entry closes the menu, which is why settings is tapped again before blocking.
    EXPECT_FALSE(l->getReportButton()->isVisible());
    stepFor(0.2);
    ASSERT_EQ(requests("chatting_report.php"), 1);
    // The count of 1 asserted above makes sure the checks inside this loop do run.
    for (const auto& e : eng::HttpRequestLog::instance().entries())
        if (e.url.find("chatting_report.php") != std::string::npos) {
            EXPECT_NE(e.body.find("report_user_num=4242"), std::string::npos) << e.body;
            // Form encoding of "Pest(No.7) : buy gold": the report carries the name and rank with
            // the words, not the words alone.
            EXPECT_NE(e.body.find("report_chatting=Pest%28No.7%29+%3A+buy+gold"), std::string::npos) << e.body;
        }

    eng::SIOLog::instance().clear();
    tap(l->getSettingsButton());
    tap(l->getBlockButton());
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 1);
    EXPECT_EQ(dm->getChattingBlockListUserName(0), "Pest");
    EXPECT_EQ(dm->getChattingBlockListUserNum(0), "4242");
    step(1);
    // Blocking asks for the current channel again, on the next step, so that the server's answer
    // replaces the lines.
    EXPECT_EQ(emits("switch_channel"), (std::vector<std::string>{"switch_channel=1"}));
    // The injected line is not in the server's buffer, so it goes once the answer comes in; the
    // list may then be empty, hence the check before element 0.
    ASSERT_TRUE(stepUntil([w] { return w->getLines().empty() || w->getLines()[0]->getUserNum() != 4242; }));
    dm->addChattingBlockList("Pest", "4242");
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 1) << "blocking twice stores once";
}

}  // namespace

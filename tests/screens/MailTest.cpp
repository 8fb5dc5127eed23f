// The mail cell managers, the mailbox and its older twin, and the thanks gifts: what a claim
// sends and grants, which rows go, how the lists are laid out and when they are built.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_Notice_Slot.h"
#include "screens/mail/C_POST_MGR.h"
#include "screens/mail/PopupPost.h"
#include "screens/mail/PopupPost1.h"
#include "screens/rewards/C_ThanksPoint_Slot.h"
#include "screens/rewards/PopupThanks.h"
#include "tests/screens/MailLists.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/PopupOk.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// Runs the mailbox popups, their cell managers and the thanks popup against scripted server
// replies, then checks the requests sent, the currency held, the rows left and where they stand.
// Each test scripts its replies before the popup that asks for them opens, and calls flush() and
// advance() before it reads the lists. Gift rows live in a shared manager reached through
// C_POST_MGR::init(), so tests find, count and delete them there rather than through the popup.
// The thanks test works on the popup's own tiers and the points in the store instead.
std::string noticeList(int n) {
    Json::Value v;
    v["notice"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < n; ++i) {
        Json::Value e;
        e["list_no"] = i + 1;
        e["notice_short_desc"] = "short " + std::to_string(i);
        // Only the first entry gets the long text and the time. From the second on both members
        // are missing, which is what makes a row fall back to "no_desc" and "no data".
        if (i == 0) {
            e["notice_long_desc"] = "the whole notice";
            e["create_time"] = "2026-01-01";
        }
        v["notice"].append(e);
    }
    return Json::FastWriter().write(v);
}

class MailTest : public ScreenFixture {
protected:
    // Opens the mailbox over the hub with these lists on the server, and lets its lists build.
    PopupPost* openMailbox(const std::vector<Gift>& gifts, int notices = 1) {
        reply("notice_get_list.php", noticeList(notices));
        // No gifts is answered with the bare word, not with a list that has no entries.
        reply("post_get_list.php", gifts.empty() ? "post_no_data" : giftList(gifts));
        reply("membership_get_list.php", "post_no_data");
        auto* p = open<PopupPost>(35);
        // A popup that did not open comes back as null, and the caller's ASSERT_NE reports it;
        // without the guard setTab would crash first.
        if (p) p->setTab(0);
        flush();
        advance(0.5);
        return p;
    }
    // A gift row's position in its view.
    static std::vector<float> rowYs(const std::vector<C_Post_Slot*>& cells) {
        std::vector<float> out;
        // Cells without a parent are skipped, so the result can be shorter than the list. The
        // order is the list's own; nothing is sorted by height.
        for (C_Post_Slot* c : cells)
            if (c->getParent()) out.push_back(c->getSlot()->getPosition().y);
        return out;
    }
    // Returned by value, so a caller's loop runs over a snapshot of the pointers. The snapshot
    // does not keep the cells alive.
    std::vector<C_Post_Slot*> liveGiftCells() { return C_POST_MGR::init()->getSlotArrary(); }
    // Reads the diamonds from the save file rather than from memory. The wait comes first because
    // a save still being written would leave the older figure in the file. A missing file or
    // member reads as 0.
    double savedDia() {
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/user_data.json");
        Json::Value v;
        Json::Reader().parse(in, v);
        return v["dia"].asDouble();
    }
    // One number for each reward cell while a popup with index 154 is listed: 2 for the diamond
    // picture, 1 for gold, 0 for any other. The result is empty both when there is no such popup
    // and when it has no cells, so tests check rewardPopups() as well. Two such popups would list
    // the shared cells twice.
    static std::vector<int> rewardKinds() {
        std::vector<int> out;
        for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
            if (p->getPopIndex() == 154)
                for (C_Reward_Slot* c : C_REWARD_MGR::init()->getSlotArrary()) out.push_back(c->getIconFrame() == "03_Lobby_diamond.png" ? 2 : c->getIconFrame() == "03_Lobby_gold.png" ? 1 : 0);
        return out;
    }
    int rewardPopups() {
        int n = 0;
        for (Custom_Pop* p : mgr->getPopupList()) n += p->getPopIndex() == 154;
        return n;
    }
};

TEST_F(MailTest, GiftRowsStackFromTheTopAndCloseUpWhenOneGoes) {
    auto* view = ui::ScrollView::create();
    view->setContentSize(Size(392, 204));
    hub->addChild(view);
    C_POST_MGR* m = C_POST_MGR::init();
    m->setScrollView(view);
    struct Case {
        int cells;
        float inner;
    };
    // The inner height is 49 for each row but not below 294, which is six rows: one cell still
    // gives 294, six give 6 x 49 = 294 and seven give 343.
    for (const Case& c : {Case{1, 294}, Case{6, 294}, Case{7, 343}}) {
        // The manager is shared between the cases, so the cells of the case before have to go or
        // they would be counted again.
        m->deleteAll();
        for (int i = 0; i < c.cells; ++i) {
            C_Post_Slot* s = m->createSlot();
            s->m_nListNum = i + 1;
            s->setSlot(i);
            view->addChild(s);
        }
        m->resetPosition();
        EXPECT_EQ(view->getInnerContainerSize().height, c.inner) << c.cells;
        EXPECT_EQ(m->getListSize(), static_cast<unsigned>(c.cells));
        const std::vector<C_Post_Slot*> cells = m->getSlotArrary();
        ASSERT_EQ(cells[0]->getSlot()->getContentSize().height, 44);
        // The top row's centre is half its 44 height below the upper edge: 294 - 22 = 272, or 343
        // - 22 = 321 with seven rows.
        EXPECT_EQ(cells[0]->getSlot()->getPosition(), Vec2(200, c.inner - 22));
    }
    // One of seven goes: back to 294 and the rows below move up by one row.
    std::vector<C_Post_Slot*> cells = m->getSlotArrary();
    m->deleteSlot(cells[2]);
    m->resetPosition();
    EXPECT_EQ(view->getInnerContainerSize().height, 294);
    // Rows step down by 44, their own height, although the inner height counts 49 for each: 272,
    // 228 and so on to 52.
    EXPECT_EQ(rowYs(m->getSlotArrary()), (std::vector<float>{272, 228, 184, 140, 96, 52}));
    // The flag is set by hand so that the loop shows what clears it: it has to stay on while a row
    // is left and go off with the last one.
    dm->setIsPost(true);
    for (C_Post_Slot* c : m->getSlotArrary()) {
        m->deleteSlot(c);
        m->resetPosition();
        if (m->getListSize() > 0) {
            EXPECT_TRUE(dm->getIsPost());
        }
    }
    EXPECT_FALSE(dm->getIsPost()) << "the last row's removal puts the badge out";
    // A cell that is not listed changes nothing.
    m->deleteSlot(cells[2]);
    EXPECT_EQ(m->getListSize(), 0u);
}

TEST_F(MailTest, AMembershipRowLeavesItsPlaceUntilTheListIsEmptied) {
    auto* view = ui::ScrollView::create();
    view->setContentSize(Size(392, 204));
    hub->addChild(view);
    C_MEMBERSHIP_MGR* m = C_MEMBERSHIP_MGR::init();
    m->setScrollView(view);
    for (int i = 0; i < 7; ++i) {
        C_Membership_Slot* s = m->createSlot();
        s->setSlot(i);
        view->addChild(s);
    }
    m->deleteSlot(m->getSlotArrary()[0]);
    m->resetPosition();
    // Unlike the gift list, the deleted row keeps an empty place: the size still counts seven and
    // the height stays 7 x 49 = 343. Loops over this list therefore have to test for null.
    EXPECT_EQ(m->getListSize(), 7u);
    EXPECT_EQ(view->getInnerContainerSize().height, 343);
    std::vector<float> ys;
    for (C_Membership_Slot* c : m->getSlotArrary())
        if (c) ys.push_back(c->getSlot()->getPosition().y);
    // The empty place takes no room. The first remaining row stands at 343 - 22 = 321 and the
    // sixth at 321 - 5 x 46 = 91.
    EXPECT_EQ(ys, (std::vector<float>{321, 275, 229, 183, 137, 91})) << "46 apart, closed up";
    m->deleteAll();
    EXPECT_EQ(m->getListSize(), 0u);
    EXPECT_EQ(view->getInnerContainerSize().height, 343) << "an empty list lays nothing out";
}

TEST_F(MailTest, AGiftClaimSendsItsListNumberGrantsTheRowAndRemovesIt) {
    PopupPost* box = openMailbox({{3, 1, 1000}, {7, 2, 50}});
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isListBuilt());
    ASSERT_EQ(liveGiftCells().size(), 2u);
    // The mailbox was opened on tab 0, so the gift tab has to be brought up before a row's button
    // can be tapped.
    box->touchTab(1);
    const double dia = dm->getDia();
    reply("post_get_reward.php", "post_get_reward_complete");
    C_Post_Slot* row = C_POST_MGR::init()->findSlot(7);
    ASSERT_NE(row, nullptr);
    tapNode(row->getButton());
    flush();
    ASSERT_EQ(sentCount("post_get_reward.php"), 1);
    // The request carries the gift's list number, 7, not the row's place in the list, which is 1.
    EXPECT_NE(sentTo("post_get_reward.php")[0].find("list_no=7"), std::string::npos);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 50);
    EXPECT_DOUBLE_EQ(savedDia(), dia + 50) << "saved at once";
    EXPECT_EQ(rewardPopups(), 1);
    EXPECT_EQ(rewardKinds(), std::vector<int>{2}) << "one diamond cell";
    EXPECT_EQ(C_POST_MGR::init()->findSlot(7), nullptr) << "the claimed row went";
    EXPECT_NE(C_POST_MGR::init()->findSlot(3), nullptr);
    EXPECT_TRUE(dm->getIsPost());

    // A late answer whose row is gone grants once and removes nothing.
    client->onPostGiftBoxReward(box, 3);
    // The row is deleted between the request and flush(), so the answer arrives when there is no
    // row 3 to find.
    C_POST_MGR::init()->deleteSlot(C_POST_MGR::init()->findSlot(3));
    flush();
    EXPECT_EQ(C_POST_MGR::init()->getListSize(), 0u);
}

TEST_F(MailTest, MailThatCannotBeGrantedHereIsNotClaimedAndThePlayerIsTold) {
    // Kinds this device cannot grant: equipment packages, rune packages, the 200s, 500s and 600s,
    // and kinds it does not know; a full inventory is never the reason given.
    const int kinds[] = {7, 50, 53, 70, 73, 200, 500, 501, 600, 611, 4242};
    std::vector<Gift> gifts;
    for (int i = 0; i < static_cast<int>(std::size(kinds)); ++i) gifts.push_back({i + 1, kinds[i], 1});
    PopupPost* box = openMailbox(gifts);
    ASSERT_EQ(liveGiftCells().size(), std::size(kinds));
    box->touchTab(1);
    const std::string told = text("TEXT_POP_POST_64");
    for (C_Post_Slot* c : liveGiftCells()) {
        // Boxes from earlier rows may still be showing on the same layer, so each press is
        // measured as one more than before, not as a total of one.
        const int before = boxesShowing(c->getLayer(), told);
        // The button's release handler is called directly, so a row scrolled out of the view is
        // pressed just like a visible one.
        c->getButton()->releaseUpEvent();
        EXPECT_EQ(boxesShowing(c->getLayer(), told), before + 1) << "kind " << c->m_nGiftType;
    }
    flush();
    EXPECT_EQ(sentCount("post_get_reward.php"), 0);
    EXPECT_EQ(liveGiftCells().size(), std::size(kinds)) << "every such mail stays in the box";
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_GACHA_45")), 0);
}

TEST_F(MailTest, AnEmptyMailboxSaysSoInTheMiddleOfTheScreen) {
    // Scripted by hand because openMailbox always answers the notices with a list, even for a
    // count of 0, and this test needs the no-data word.
    reply("notice_get_list.php", "notice_no_data");
    reply("post_get_list.php", "post_no_data");
    reply("membership_get_list.php", "post_no_data");
    auto* p = open<PopupPost>(35);
    ASSERT_NE(p, nullptr);
    p->setTab(0);
    flush();
    advance(0.5);
    eng::Node* main = dm->getMainSceneLayer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(boxesShowing(main, text("TEXT_MAIN_149")), 0) << "an empty list is no unknown account";
    EXPECT_EQ(boxesShowing(main, text("TEXT_POP_POST_65")), 1) << "no notices";
    EXPECT_EQ(boxesShowing(main, text("TEXT_POP_POST_60")), 1) << "no membership rewards, shown 2.5 s in";
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (eng::Node* n : main->getChildren()) {
        if (n->getName() != "simple_popup") continue;
        const eng::Vec2 at = n->getPosition();
        // The comparisons are strict, so a box left at the origin or centred on an edge fails too.
        EXPECT_TRUE(at.x > 0 && at.x < win.width && at.y > 0 && at.y < win.height)
            << "a box at " << at.x << ", " << at.y << " on a " << win.width << " x " << win.height << " screen";
    }
}

TEST_F(MailTest, ReceiveAllPaysTheCurrencyTotalsAndEmptiesTheGiftTab) {
    struct Case {
        const char* reply;
        std::vector<int> kinds;
        double gold;
    };
    // The two gifts on the list add up to 500 gold, yet the first reply names 0 and 0 is expected:
    // the grant follows the totals in the reply, not the rows. With all totals at zero the reward
    // popup still opens, but without cells.
    const Case cases[] = {
        {R"({"gold":0,"diamond":0,"energy":0,"enhance_stone":0,"demonic_stone":0,"silver_key":0,"gold_key":0})", {}, 0},
        {R"({"gold":500,"diamond":20,"energy":0})", {1, 2}, 500},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh store and mailbox. The framework has already run SetUp once and
        // will run TearDown at the end, so calling them in this order keeps the pairs matched.
        TearDown();
        SetUp();
        PopupPost* box = openMailbox({{1, 1, 250}, {2, 1, 250}});
        ASSERT_EQ(liveGiftCells().size(), 2u);
        reply("post_get_reward_all.php", c.reply);
        box->touchTab(1);
        tapNode(box->getReceiveAllButton());
        flush();
        EXPECT_EQ(rewardPopups(), 1) << c.reply;
        EXPECT_EQ(rewardKinds(), c.kinds) << c.reply;
        // Compared with the bare total and not with a difference, which works because the store
        // starts each case without gold.
        EXPECT_DOUBLE_EQ(dm->getGold(), c.gold);
        EXPECT_EQ(liveGiftCells().size(), 0u);
        EXPECT_FALSE(dm->getIsPost());
    }
}

TEST_F(MailTest, TheReceiveAllButtonBelongsToTheGiftTab) {
    PopupPost* box = openMailbox({{1, 1, 1}});
    C_Button* all = box->getReceiveAllButton();
    EXPECT_FALSE(all->isVisible());
    tapNode(box->getTabButton(1));
    EXPECT_EQ(box->getCurrentTab(), 1);
    EXPECT_TRUE(all->isVisible());
    EXPECT_TRUE(all->isTouchEnabled());
    EXPECT_TRUE(box->getScrollView(1)->isVisible());
    EXPECT_FALSE(box->getScrollView(0)->isVisible());
    tapNode(box->getTabButton(0));
    EXPECT_FALSE(all->isVisible());
    // Being visible and taking touches are separate states, and both have to be off again once the
    // gift tab is left.
    EXPECT_FALSE(all->isTouchEnabled());
}

TEST_F(MailTest, TheEmptyMembershipListSpeaksOnlyOfItselfWhileTheGiftsTabHoldsAGift) {
    // The day's attendance gift waits on the gift tab; only the membership rewards, which this
    // screen shows no tab for, are empty.
    reply("notice_get_list.php", noticeList(1));
    reply("post_get_list.php", giftList({{4, 1, 10}}));
    reply("membership_get_list.php", "post_no_data");
    auto* box = open<PopupPost>(35);
    box->setTab(1);
    flush();
    // Three seconds go past the 2.5 s at which the membership message shows.
    advance(3);
    ASSERT_EQ(liveGiftCells().size(), 1u);
    eng::Node* main = dm->getMainSceneLayer();
    ASSERT_EQ(boxesShowing(main, text("TEXT_POP_POST_60")), 1) << "the membership list's empty answer, 2.5 s in";
    const std::string said = text("TEXT_POP_POST_60");
    EXPECT_NE(said.find("membership"), std::string::npos) << said;
    // The search is case sensitive, so both spellings of the first letter are listed.
    for (const char* wrong : {"mailbox", "Mailbox", "mail box"})
        EXPECT_EQ(said.find(wrong), std::string::npos) << said << ": the mailbox holds a gift";
}

TEST_F(MailTest, ASlowGiftReplyStillFillsItsTab) {
    reply("notice_get_list.php", noticeList(2));
    reply("post_get_list.php", giftList({{4, 1, 10}}));
    reply("membership_get_list.php", "post_no_data");
    // The gift reply is scripted but kept back, so the notices are answered while the gifts are
    // still outstanding.
    hold("post_get_list.php");
    auto* box = open<PopupPost>(35);
    flush();
    advance(1);
    EXPECT_FALSE(box->isListBuilt()) << "the notice reply alone does not build the lists";
    release("post_get_list.php");
    flush();
    advance(0.5);
    ASSERT_TRUE(box->isListBuilt());
    EXPECT_EQ(liveGiftCells().size(), 1u);
    // Two notices would need only 2 x 49 = 98, so the height stays at the six-row minimum.
    EXPECT_EQ(box->getScrollView(0)->getInnerContainerSize().height, 294);

    // A reply that never comes: the lists are built from what there is after 5 s.
    TearDown();
    SetUp();
    reply("notice_get_list.php", noticeList(1));
    hold("post_get_list.php");
    box = open<PopupPost>(35);
    flush();
    // The two steps close in on the limit: nothing is built at 4.4 s, and the lists are there once
    // the total reaches 5 s.
    advance(4.4);
    EXPECT_FALSE(box->isListBuilt());
    advance(0.6);
    EXPECT_TRUE(box->isListBuilt());
    release();
}

TEST_F(MailTest, NoticeRowsOpenTheirWholeTextAndMissingMembersShowTheDefaults) {
    PopupPost* box = openMailbox({}, 2);
    std::vector<C_Notice_Slot*> rows;
    // The container's children are plain nodes, so the cast picks out the notice rows and passes
    // over anything else.
    for (Node* n : box->getScrollView(0)->getInnerContainer()->getChildren())
        if (auto* r = dynamic_cast<C_Notice_Slot*>(n)) rows.push_back(r);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getSenderLabel()->getString(), "[ThornWick]");
    EXPECT_EQ(rows[1]->m_strLongDesc, "no_desc");
    EXPECT_EQ(rows[1]->m_strCreateTime, "no data");
    auto* notice = dynamic_cast<PopupOk*>(rows[0]->openNotice());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessageString()->getString(), "the whole notice");
    EXPECT_EQ(notice->getMessageString1()->getString(), "2026-01-01");
    advance(0.1);
    InputInjector::tap(notice->getBackgroundImage()->getPosition() + Vec2(0, -70));
    EXPECT_FALSE(isOpen(notice)) << "the mailbox closes the box";
    EXPECT_TRUE(isOpen(box));
}

TEST_F(MailTest, TheCountersFollowTheStoreWithinATenthOfASecond) {
    PopupPost* box = openMailbox({});
    // The gold goes straight into the store, not through the mailbox, so the label is right only
    // if the bar picks up the change by itself.
    dm->addGold(1234567, false);
    advance(0.1);
    EXPECT_EQ(box->getCurrencyBar().goldLabel->getString(), "1,234,567");
    EXPECT_EQ(plusTabs(box->getCurrencyBar()), (std::vector<int>{5, 4, 6}));
}

TEST_F(MailTest, OlderMailboxRowsStandTwoApartUntilAReceiptLaysThemOutAgain) {
    reply("notice_get_list.php", noticeList(1));
    reply("post_get_list.php", giftList({{1, 1, 5}, {2, 1, 5}, {3, 1, 5}}));
    reply("membership_get_list.php", "post_no_data");
    reply("post_get_reward.php", "ok");
    auto* box = eng::createWithInit<PopupPost1>();
    box->showPopup(hub);
    flush();
    advance(0.5);
    ASSERT_EQ(box->getGiftCells().size(), 3u);
    // The top row is at 294 - 22 = 272 as in the newer mailbox, but the first layout steps by 44 +
    // 2 = 46.
    EXPECT_EQ(rowYs(box->getGiftCells()), (std::vector<float>{272, 226, 180})) << "44-high rows 2 apart";
    client->onPostGiftBoxReward(box, 1);
    flush();
    // After the receipt the rows are read from the shared manager. Gift 1 is gone and the two that
    // remain stand at the manager's own spacing, 272 and 272 - 44 = 228.
    EXPECT_EQ(rowYs(liveGiftCells()), (std::vector<float>{272, 228})) << "then 44 apart";
    dm->addDia(321, false);
    step(1);
    // Exactly 321, so the claimed gift of type 1 added nothing to the diamonds.
    EXPECT_EQ(box->getBadgeLabel(0)->getString(), "321");
    box->closePopup();
}

TEST_F(MailTest, AConfirmedThanksTierTurnsToTakenWithinAFrame) {
    // Adding the difference brings the points to exactly 10 whatever they were: from 3 it adds 7.
    // The next checks need the threshold itself, not a value above it.
    dm->setPurchasePoint(10 - dm->getPurchasePoint(), false);
    auto* p = open<PopupThanks>(95);
    ASSERT_NE(p, nullptr);
    C_ThanksPoint_Slot* first = p->getTier(0);
    EXPECT_EQ(first->getThreshold(), 10);
    EXPECT_TRUE(first->isReached()) << "points exactly at the threshold";
    EXPECT_TRUE(first->getButton()->isTouchEnabled());
    EXPECT_FALSE(p->getTier(1)->isReached());
    EXPECT_EQ(p->getTier(1)->getButtonLabel()->getString(), text("TEXT_POP_THANKS_4"));
    EXPECT_EQ(p->getList()->getInnerContainerSize().height, 637);
    EXPECT_EQ(first->getSlot()->getPosition().y, 637 - first->getSlot()->getContentSize().height / 2) << "tier 1 at the top";

    reply("thanks_point_reward.php", "thanks_point_reward_complete");
    advance(0.2);
    tapNode(first->getButton());
    flush();
    ASSERT_EQ(sentCount("thanks_point_reward.php"), 1);
    // Tiers are counted from 0 on the popup but from 1 in the request and in the store's taken
    // flags, so tier 0 is sent as 1.
    EXPECT_NE(sentTo("thanks_point_reward.php")[0].find("reward_type=1"), std::string::npos);
    EXPECT_TRUE(dm->getIsGetThanksPointGift(1));
    // The store already knows the tier is taken once the answer is in; the button and its label
    // follow on the next frame.
    step(1);
    EXPECT_FALSE(first->getButton()->isTouchEnabled());
    EXPECT_EQ(first->getButtonLabel()->getString(), text("TEXT_POP_THANKS_5"));
}

}  // namespace
}  // namespace screens_test

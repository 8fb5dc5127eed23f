// The mailbox's rows: the icon of what a gift gives, the room check before equipment and rune
// mail is claimed, one claim per mail while its answer is out, and the notice box.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

#include "core/C_TEXT_MGR.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_NOTICES.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_Membership_Slot.h"
#include "screens/mail/C_Notice_Slot.h"
#include "screens/mail/C_POST_MGR.h"
#include "screens/mail/C_Post_Slot.h"
#include "screens/mail/PopupPost.h"
#include "tests/screens/MailLists.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/PopupOk.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// Checks the mailbox rows against scripted server answers, by two roads. One builds a single row
// straight on the hub, in no list, which is enough to look at its icon, its layout and the room
// check before a claim. The other scripts the list replies, opens the mailbox popup and taps rows
// held by the post manager, so a claim travels out and its answer comes back into the player's
// data. The inventories and the post manager outlive a single case, so a test sets the state it
// needs first and clears what the next case would see.
class MailRowsTest : public ScreenFixture {
protected:
    // Expectations built with text() follow whatever language is loaded, but the material toast
    // test spells " x3 received!" out, so it needs the English table.
    void SetUp() override {
        ScreenFixture::SetUp();
        // The English texts, whatever an earlier test left loaded.
        C_TEXT_MGR::init()->loadTextDataAll(2);
    }
    // The mailbox over the hub with these gifts (and one notice) on the server, its lists built.
    PopupPost* openMailbox(const std::vector<Gift>& gifts) {
        Json::Value notices;
        Json::Value e;
        e["list_no"] = 1;
        // The three texts differ so that the notice test can tell which field lands where: the row
        // shows the short one, the opened box the long one.
        e["notice_title"] = "unused";
        e["notice_short_desc"] = "short";
        e["notice_long_desc"] = "the whole notice";
        e["create_time"] = "2026-12-27 10:00:00";
        notices["notice"].append(e);
        // The replies are in place before the popup opens, so the list requests find their answers
        // at the flush below.
        reply("notice_get_list.php", Json::FastWriter().write(notices));
        reply("post_get_list.php", giftList(gifts));
        reply("membership_get_list.php", "post_no_data");
        auto* p = open<PopupPost>(35);
        flush();
        advance(0.5);
        // Tab 1 holds the gift rows and tab 0 the notices. A popup that did not open comes back as
        // null, which the callers assert on before they use it.
        if (p) p->touchTab(1);
        return p;
    }
    // A gift row of `type` on the hub, built but in no list.
    template <class Cell>
    Cell* row(int type) {
        // Works for gift and membership rows alike, since both have these fields. The type is
        // filled in before setSlot, because the row is built there and its icon depends on the
        // type.
        Cell* c = Cell::create();
        c->setLayer(hub);
        c->m_nListNum = 1;
        c->m_nGiftType = type;
        c->m_nGiftValue = 1;
        c->setSlot(0);
        hub->addChild(c);
        return c;
    }
    // Exactly as many equipment and rune records as leave `freeItems` and `freeRunes` places in
    // the current hero's inventory and the rune inventory; both managers reloaded.
    void leave(int freeItems, int freeRunes) {
        const int hero = dm->getCharacterType();
        C_ITEM_MGR* im = C_ITEM_MGR::init();
        C_STONE_MGR* sm = C_STONE_MGR::init();
        // Loading first puts the stored records in the array, so leftovers of an earlier case are
        // removed and do not add to the count below.
        im->loadItemData(hero, -1);
        for (C_ITEM* i : im->getItemArrary()) i->removeItem(hero, false);
        sm->loadStoneData(0);
        for (C_STONE* r : sm->getStoneArrary()) r->removeStone(false);
        // Works from the maximum downwards: with 100 places and 4 wanted free, 96 records are
        // saved. Asking for as many free places as the maximum saves none.
        const int items = dm->getInventoryMax(hero) - freeItems;
        for (int i = 1; i <= items; ++i) {
            C_ITEM item;
            item.nItemNum = i;
            // The number differs for each record, 501 for the first and 596 for the ninety-sixth,
            // so no two pieces of equipment share one. The runes do the same from 901.
            item.nUniqueNum = 500 + i;
            item.nCharacterType = hero;
            item.eType = static_cast<ITEM::E_ITEM_TYPE>(1);
            item.nNum = item.nLv = 1;
            item.saveItem(hero, false);
        }
        // The records were saved through local objects that are gone after each pass, so the
        // manager must load again before its array shows them.
        im->loadItemData(hero, -1);
        const int runes = dm->getStoneInventoryMax() - freeRunes;
        for (int i = 1; i <= runes; ++i) {
            C_STONE rune;
            rune.nStoneNum = i;
            rune.nStoneUniqueNum = 900 + i;
            rune.eType = 1;
            rune.eGrade = 1;
            rune.nLv = 1;
            rune.saveStone(false);
        }
        sm->loadStoneData(0);
    }
    // Counts over the whole hub, so a box left from an earlier claim would be counted too.
    int fullBoxes() { return boxesShowing(hub, text("TEXT_POP_GACHA_45")); }
    // Reads a value back from the save file, not from memory. Pending saves are waited for first,
    // or the file could still hold the old number. A missing key reads as 0.
    double saved(const char* key) {
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/user_data.json");
        Json::Value v;
        Json::Reader().parse(in, v);
        return v[key].asDouble();
    }
    // The manager's array can hold null entries, so its size is not the number of rows; this list
    // leaves them out.
    std::vector<C_Post_Slot*> liveRows() {
        std::vector<C_Post_Slot*> out;
        for (C_Post_Slot* c : C_POST_MGR::init()->getSlotArrary())
            if (c) out.push_back(c);
        return out;
    }
};

TEST_F(MailRowsTest, EachGiftTypeShowsItsIcon) {
    struct Case {
        int type;
        const char* frame;
        float scale;
    };
    // The edges of the ranges matter most here. Types 301 to 324 name their picture by type minus
    // 300, so 324 gives grocery_024, while 325 already falls back to the energy icon. Types 16 and
    // 19 count from 15, giving boost_01 and boost_04. Types 0, 50 and 999 take the same fallback,
    // which is also the proper icon of type 3.
    const Case cases[] = {{1, "03_Lobby_gold.png", 1.0f},       {2, "03_Lobby_diamond.png", 1.0f},
                          {3, "03_Lobby_energy.png", 1.0f},     {4, "upgrade_stone.png", 0.8f},
                          {5, "03_Lobby_mana_stone.png", 1.0f}, {11, "10_gacha_key_01.png", 1.0f},
                          {12, "10_gacha_key_02.png", 1.0f},    {16, "boost_01.png", 0.8f},
                          {19, "boost_04.png", 0.8f},           {301, "grocery_001.png", 1.5f},
                          {324, "grocery_024.png", 1.5f},       {325, "03_Lobby_energy.png", 1.0f},
                          {0, "03_Lobby_energy.png", 1.0f},     {50, "03_Lobby_energy.png", 1.0f},
                          {999, "03_Lobby_energy.png", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        C_Post_Slot* r = row<C_Post_Slot>(c.type);
        ASSERT_NE(r->getIcon(), nullptr);
        EXPECT_EQ(r->getIcon()->getFrameName(), c.frame);
        EXPECT_FLOAT_EQ(r->getIcon()->getScale(), c.scale);
        EXPECT_FLOAT_EQ(r->m_fIconScale, c.scale);
        EXPECT_EQ(r->getIcon()->getPosition(), Vec2(30, r->getSlot()->getContentSize().height / 2));
    }
    // The membership row shows gold whatever it gives.
    for (int type : {2, 301, 50}) EXPECT_EQ(row<C_Membership_Slot>(type)->getIcon()->getFrameName(), "03_Lobby_gold.png");
}

TEST_F(MailRowsTest, TheRowsLinesAndButtonSitInsideTheFrame) {
    C_Post_Slot* r = row<C_Post_Slot>(2);
    const Size s = r->getSlot()->getContentSize();
    EXPECT_EQ(s, Size(320, 44));
    // In a row of 320 by 44 this is the point (50, 29).
    EXPECT_EQ(r->getTitleLabel()->getPosition(), Vec2(s.width / 2 - 110, s.height / 2 + 7));
    // Empty because the helper gives the row no title; the other two texts come from the text
    // table.
    EXPECT_EQ(r->getTitleLabel()->getString(), "");
    EXPECT_EQ(r->getInfoLabel()->getString(), text("TEXT_POP_POST_42"));
    EXPECT_EQ(r->getButtonLabel()->getString(), text("TEXT_POP_POST_7"));
    const C_Button* b = r->getButton();
    EXPECT_EQ(b->getPosition(), Vec2(285, 22));
    // With the middle at 285 and the row 320 wide, the button may be at most 70 wide.
    EXPECT_LE(b->getPosition().x + b->getContentSize().width / 2, s.width) << "the receive button inside the row";
}

TEST_F(MailRowsTest, EquipmentAndRuneMailWaitsForRoom) {
    struct Case {
        int type, freeItems, freeRunes;
        bool box;
    };
    // 96 of 100 held leaves 4 free, and so on.
    const Case cases[] = {{50, 4, 50, true},  {50, 5, 50, false}, {53, 19, 50, true}, {73, 1, 50, true},
                          {70, 10, 50, false}, {150, 11, 50, true}, {200, 1, 50, false}, {200, 0, 50, true},
                          {600, 50, 1, false}, {601, 50, 4, true}, {501, 50, 4, true},   {500, 50, 2, false},
                          {2, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.freeItems << " free places, "
                                        << c.freeRunes << " free rune places");
        leave(c.freeItems, c.freeRunes);
        C_Post_Slot* r = row<C_Post_Slot>(c.type);
        r->receive();
        EXPECT_EQ(fullBoxes(), c.box ? 1 : 0);
        EXPECT_EQ(C_POST_MGR::init()->getSelectSlot() == r, !c.box) << "only a row with room is selected";
        // Without this wait the next case would count this box along with its own.
        advance(2);  // the box goes after 1.6 s
        // The manager keeps its selection between cases, so it is cleared before the next row is
        // built.
        C_POST_MGR::init()->setSelectSlot(nullptr);
    }
    EXPECT_EQ(sentCount("post_get_reward.php"), 0) << "no row of these is in the server's list";

    // Membership rewards check only the equipment packages: 70 needs no room, 50 does, runes never.
    leave(0, 0);
    row<C_Membership_Slot>(70)->receive();
    row<C_Membership_Slot>(601)->receive();
    // One check covers both claims above, made with no free place of either kind.
    EXPECT_EQ(fullBoxes(), 0);
    row<C_Membership_Slot>(50)->receive();
    EXPECT_EQ(fullBoxes(), 1);
}

TEST_F(MailRowsTest, AFullBoxIsTheTimedBoxInTheMiddleOfTheOwner) {
    leave(0, 50);
    row<C_Post_Slot>(200)->receive();
    Node* box = nullptr;
    for (Node* c : hub->getChildren())
        if (c->getName() == "simple_popup") box = c;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(200, 40));
    // The middle of the 480 x 270 screen.
    EXPECT_EQ(box->getPosition(), Vec2(240, 135));
    // The box may be destroyed during this advance, so the check below searches the hub again and
    // does not touch the old pointer.
    advance(1.7);
    EXPECT_EQ(fullBoxes(), 0) << "gone after 0.1 + 1 + 0.5 s";
}

TEST_F(MailRowsTest, AMailIsClaimedOnceWhileItsAnswerIsOut) {
    // Each gift is its list number, type and amount: mail 7 gives 50 diamonds, 8 and 9 give gold.
    // Only mail 7 can therefore change the diamond count.
    PopupPost* box = openMailbox({{7, 2, 50}, {8, 1, 10}, {9, 1, 20}});
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(liveRows().size(), 3u);
    // Noted now, because the row of mail 7 is gone by the time the place is compared.
    const float firstY = C_POST_MGR::init()->findSlot(7)->getSlot()->getPosition().y;
    const double dia = dm->getDia();
    reply("post_get_reward.php", "post_get_reward_complete");
    // Keeps the answer back until the release below, so the second tap falls while the first claim
    // is still open.
    hold("post_get_reward.php");
    C_Post_Slot* first = C_POST_MGR::init()->findSlot(7);
    tapNode(first->getButton());
    step(1);
    EXPECT_TRUE(client->isGiftClaimOpen(7));
    tapNode(first->getButton());
    step(1);
    // Another row is free meanwhile.
    tapNode(C_POST_MGR::init()->findSlot(8)->getButton());
    release("post_get_reward.php");
    flush();
    const std::vector<std::string> sent = sentTo("post_get_reward.php");
    // Three taps make two requests; a repeated claim of mail 7 would make it three.
    ASSERT_EQ(sent.size(), 2u) << "one request for each mail";
    EXPECT_NE(sent[0].find("list_no=7"), std::string::npos);
    EXPECT_NE(sent[1].find("list_no=8"), std::string::npos);
    EXPECT_FALSE(client->isGiftClaimOpen(7));
    // A grant paid twice would show as 100 more. The next check makes sure the saved file agrees
    // with memory.
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 50);
    EXPECT_DOUBLE_EQ(saved("dia"), dia + 50);
    EXPECT_EQ(C_POST_MGR::init()->findSlot(7), nullptr);
    ASSERT_EQ(liveRows().size(), 1u);
    // Mail 9 started third. With 7 and 8 claimed it moves up two places, to where the first row
    // stood.
    EXPECT_FLOAT_EQ(C_POST_MGR::init()->findSlot(9)->getSlot()->getPosition().y, firstY) << "the rows below move up";
    EXPECT_EQ(toastsShowing(text("TEXT_MAIN_64")), 0) << "no 'already paid' after the grant";
}

TEST_F(MailRowsTest, AFailedExchangeFreesTheRowForAnotherTry) {
    PopupPost* box = openMailbox({{4, 2, 5}});
    ASSERT_NE(box, nullptr);
    C_Post_Slot* r = C_POST_MGR::init()->findSlot(4);
    ASSERT_NE(r, nullptr);
    tapNode(r->getButton());  // no rule answers: the exchange fails
    flush();
    EXPECT_FALSE(client->isGiftClaimOpen(4));
    ASSERT_EQ(C_POST_MGR::init()->findSlot(4), r) << "the mail stays";
    reply("post_get_reward.php", "already_paid");
    tapNode(r->getButton());
    flush();
    // The second request proves the failure ended the claim. Had it stayed open, the second tap
    // would have been swallowed and the count would be 1.
    EXPECT_EQ(sentCount("post_get_reward.php"), 2);
    EXPECT_FALSE(client->isGiftClaimOpen(4)) << "a refusal ends the claim too";
}

TEST_F(MailRowsTest, AMaterialMailShowsTheMaterialToast) {
    PopupPost* box = openMailbox({{5, 301, 3}, {6, 50, 1}});
    ASSERT_NE(box, nullptr);
    // Type 301 is material 1, by type minus 300, and the mail carries 3 of it.
    const double before = dm->getGroceryValue(1);
    reply("post_get_reward.php", "post_get_reward_complete");
    tapNode(C_POST_MGR::init()->findSlot(5)->getButton());
    flush();
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(1), before + 3);
    const std::string expected = text("TEXT_GROCERY_1") + " x3 received!";
    // Pins the format the expected text above was written from, so a changed text table fails here
    // and not as a puzzling mismatch below.
    ASSERT_EQ(text("TEXT_POP_RAID_17"), "%s x%d received!");
    const auto& notices = client->getNotices()->notices();
    // Stops the test on an empty list, where back() would be undefined.
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().kind, "material_box");
    EXPECT_EQ(notices.back().text, expected + "|" + dm->getXmlGameData("grocery", 1, 12));
    EXPECT_EQ(boxesShowing(hub, expected), 1);

    // A package mail with room passes the check, yet the client sends nothing and it stays.
    tapNode(C_POST_MGR::init()->findSlot(6)->getButton());
    flush();
    // Still the one request of the material mail.
    EXPECT_EQ(sentCount("post_get_reward.php"), 1);
    EXPECT_NE(C_POST_MGR::init()->findSlot(6), nullptr);
}

TEST_F(MailRowsTest, TheNoticeBoxShowsTheWholeTextAndItsDate) {
    PopupPost* box = openMailbox({});
    ASSERT_NE(box, nullptr);
    box->touchTab(0);
    C_Notice_Slot* notice = nullptr;
    // The container may hold other nodes, so the row is found by its type.
    for (Node* n : box->getScrollView(0)->getInnerContainer()->getChildren())
        if (auto* r = dynamic_cast<C_Notice_Slot*>(n)) notice = r;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getSenderLabel()->getString(), "[ThornWick]");
    EXPECT_EQ(notice->getTextLabel()->getString(), "short");
    EXPECT_EQ(notice->getButton()->getPosition().x, notice->getSlot()->getContentSize().width / 2 + 130);

    tapNode(notice->getButton());
    auto* ok = dynamic_cast<PopupOk*>(mgr->getPopupList().back());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getBackgroundImage()->getFrameName(), "04_character_box_00.png");
    EXPECT_EQ(ok->getTitleString()->getString(), text("TEXT_POP_POST_2"));
    // The box lays its texts out over the window: title 60 above the middle, the message 2 above,
    // the second line 90 below; the notice moves them.
    EXPECT_EQ(ok->getTitleString()->getPosition(), Vec2(240, 135 + 60 + 10));
    EXPECT_EQ(ok->getMessageString()->getString(), "the whole notice");
    // The two shifts of 2 cancel out, leaving (120, 135). The anchor at the left edge makes the
    // text start at x 120 instead of being centred there.
    EXPECT_EQ(ok->getMessageString()->getPosition(), Vec2(240 - 120, 135 + 2 - 2));
    EXPECT_EQ(ok->getMessageString()->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(ok->getMessageString1()->getString(), "2026-12-27 10:00:00");
    // The date ends up at (360, 53), right of the middle and below the message.
    EXPECT_EQ(ok->getMessageString1()->getPosition(), Vec2(240 + 120, 135 - 90 + 8));
    advance(0.1);
    InputInjector::tap(ok->getBackgroundImage()->getPosition() + Vec2(0, -70));
    EXPECT_FALSE(isOpen(ok)) << "the mailbox's handler closes the box";
    EXPECT_TRUE(isOpen(box));
}

}  // namespace
}  // namespace screens_test

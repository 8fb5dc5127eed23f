// The arena hub: the opponent's copy with the start bar (tickets, another opponent, the refill
// countdown), the arena and tower rows, and what a refused start or opponent reply gives back.
#include <gtest/gtest.h>
#include <json/json.h>

#include "core/C_JSON_MGR.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/arena/PopupCompetition.h"
#include "screens/boss/C_ENTRY_CELL.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/ranking/RankingTestHelpers.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// The server clock is fixed so that countdown texts can be worked out exactly. Reset times in the
// tests are given relative to it.
constexpr int kNow = 1'700'000'000;

// A tutorial box that answers when told to, as the real one does once it is read.
class AnsweringBox : public Custom_Pop {
public:
    static AnsweringBox* create() { return eng::createWithInit<AnsweringBox>(); }
    // The tag has to be set before the callback runs, because the tag is what tells the listener
    // which button was pressed.
    void report(int tag) {
        setTagNum(tag);
        onCallBackFunc();
    }
};

class ArenaHubTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A builder that returns null keeps the tutorial box from standing over the hub. A test
        // that wants the box installs its own builder before it opens the hub.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
        C_ITEM_MGR::init();
        C_INVENTORY_MGR::init();
        dm->setServerTime(kNow);
        dm->setPvpNextResetTime(0);
        client->readJsonPvp(opponent());
    }
    void TearDown() override {
        // The builder is static and would outlive this test, so it is cleared here. The managers
        // then go in the reverse order of their setup, before the base fixture.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, nullptr);
        C_INVENTORY_MGR::release();
        C_ITEM_MGR::release();
        ScreenFixture::TearDown();
    }
    // The same text serves as the stored copy in SetUp and as a server reply in
    // ANewOpponentKeepsTheDiamondsSpent, where only the name tells the two opponents apart.
    static std::string opponent(const std::string& name = "Rival") {
        Json::Value v;
        v["user_name"] = name;
        v["user_level"] = 40;
        v["attack_power_now"] = 1234567;
        v["win"] = 3;
        v["lose"] = 1;
        v["rank_point"] = 1020;
        return Json::writeString(Json::StreamWriterBuilder(), v);
    }
    // setPvpEnterCount takes a change, not a total, so the difference is passed: with 10 stored
    // and n = 3 it gets -7.
    void setTickets(int n) { dm->setPvpEnterCount(n - dm->getPvpEnterCount()); }
    void setDia(double n) {
        dm->minDia(dm->getDia(), false);
        dm->addDia(n, false);
    }
    // The hub as the opponent reply opens it (the server clock as a reply left it).
    PopupCompetition* hubPopup() {
        // Set again at each opening, since a test may have advanced the clock with an earlier hub
        // and its next reset time is again relative to kNow.
        dm->setServerTime(kNow);
        return open<PopupCompetition>(C_POPUP_MGR::POPUP_COMPETITION);
    }
    Json::Value saved() {
        Json::Value v;
        Json::Reader().parse(testing_support::savedText(writable() + "/user_data.json"), v);
        return v;
    }
    int savedInt(const char* key) {
        const Json::Value v = saved();
        // -1 stands for a key that was not written, so an unsaved count cannot pass for a saved 0.
        return v.isMember(key) ? v[key].asInt() : -1;
    }
};

TEST_F(ArenaHubTest, NoTicketStartsNothing) {
    setTickets(0);
    PopupCompetition* h = hubPopup();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(textOf(h->getTicketLabel()), "( 0 / 10 )");
    tapNode(h->getStartButton());
    flush();
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_PVP_18")), 1);
    EXPECT_EQ(sentCount("pvp_battle_start"), 0);
    EXPECT_TRUE(isOpen(h));
}

TEST_F(ArenaHubTest, AStartSpendsATicketAndARefusalGivesItBack) {
    setTickets(3);
    reply("pvp_battle_start", "Find an opponent first.");
    // The refusal is held back so that the state between sending and answer can be checked: ticket
    // spent, hub closed, opponent's slot emptied.
    hold("pvp_battle_start");
    PopupCompetition* h = hubPopup();
    ASSERT_NE(h, nullptr);
    C_ITEM_MGR::getInstance()->createPvpItem(ITEM::WEAPON, 30, 4, 3, 10, 20, 30, 40, 50, 60);
    h->setEquipment();
    // Without this check the null slot expected after the start would also pass if the item had
    // never been placed.
    ASSERT_NE(C_INVENTORY_MGR::getInstance()->getPvpItemSlot(0), nullptr);
    tapNode(h->getStartButton());
    flush();
    // The ticket goes from 3 to 2 in memory and in the save file before the server has answered.
    EXPECT_EQ(dm->getPvpEnterCount(), 2);
    EXPECT_EQ(savedInt("pvp_enter_count"), 2);
    EXPECT_FALSE(isOpen(h));
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getPvpItemSlot(0), nullptr);
    EXPECT_EQ(sentCount("pvp_battle_start"), 1);
    release("pvp_battle_start");
    flush();
    EXPECT_EQ(dm->getPvpEnterCount(), 3);
    EXPECT_EQ(savedInt("pvp_enter_count"), 3);
    // Nothing may stay held after the refund, or the same ticket could be given back a second
    // time.
    EXPECT_EQ(client->getHeldPvpTickets(), 0);
}

TEST_F(ArenaHubTest, TheRefillCountdown) {
    // Full tickets, 50 endless and 10 mirror entries still count down: the endless test asks for 100.
    dm->resetCompetitionCount(0);
    dm->resetCompetitionCount(1);
    setTickets(10);
    // The time left is reset + 57600 - now, here 3661 seconds, which is 1 hour, 1 minute and 1
    // second.
    dm->setPvpNextResetTime(static_cast<unsigned>(kNow - 57600 + 3661));
    PopupCompetition* h = hubPopup();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(textOf(h->getCountdownLabel()), "01:01:01");
    advance(1.0);
    EXPECT_EQ(textOf(h->getCountdownLabel()), "01:01:00");
    mgr->deletePopup(h);

    // Over at opening: the reset date is asked for at once.
    setTickets(4);
    // Exactly 0 seconds left already counts as over. At opening the hub only sends the request and
    // keeps its 4 tickets, unlike the search screen, which refills there.
    dm->setPvpNextResetTime(static_cast<unsigned>(kNow - 57600));
    h = hubPopup();
    flush();
    EXPECT_EQ(sentCount("pvp_reset_date"), 1);
    EXPECT_EQ(textOf(h->getCountdownLabel()), text("TEXT_POP_PVP_19"));
    EXPECT_EQ(textOf(h->getTicketLabel()), "( 4 / 10 )");
    mgr->deletePopup(h);

    // Running out while open: the tickets refill whatever the server answers.
    dm->setPvpNextResetTime(static_cast<unsigned>(kNow - 57600 + 1));
    h = hubPopup();
    // One second is left at opening, so two steps of a second carry the countdown past zero with
    // the hub still open.
    advance(1.0);
    advance(1.0);
    EXPECT_EQ(textOf(h->getTicketLabel()), "( 10 / 10 )");
    EXPECT_EQ(textOf(h->getCountdownLabel()), text("TEXT_POP_PVP_19"));
    mgr->deletePopup(h);

    // No stored reset time: no countdown.
    setTickets(2);
    dm->setPvpNextResetTime(0);
    h = hubPopup();
    EXPECT_EQ(textOf(h->getCountdownLabel()), "");
}

TEST_F(ArenaHubTest, AnotherOpponentCostsFiftyDiamondsAndAFailedReplyGivesThemBack) {
    // One diamond short of the price of 50: the notice comes up and no confirmation box is made.
    setDia(49);
    PopupCompetition* h = hubPopup();
    ASSERT_NE(h, nullptr);
    tapNode(h->getChangeButton());
    EXPECT_EQ(boxesShowing(h, text("TEXT_MAIN_43")), 1);
    EXPECT_EQ(h->getConfirmation(), nullptr);
    mgr->deletePopup(h);

    setDia(50);
    h = hubPopup();
    tapNode(h->getChangeButton());
    Custom_Pop* box = h->getConfirmation();
    ASSERT_NE(box, nullptr);
    // The second button only closes the box.
    box->setTagNum(1);
    box->onCallBackFunc();
    EXPECT_FALSE(isOpen(box));
    EXPECT_EQ(dm->getDia(), 50);
    tapNode(h->getChangeButton());
    box = h->getConfirmation();
    // The reply has to be in place and held before the box is confirmed, because confirming sends
    // the request.
    reply("get_pvp_user_info", "post_no_data");
    hold("get_pvp_user_info");
    box->setTagNum(0);
    box->onCallBackFunc();
    flush();
    EXPECT_EQ(dm->getDia(), 0);
    EXPECT_EQ(saved()["dia"].asDouble(), 0);
    EXPECT_FALSE(isOpen(h));
    // The old opponent is dropped as soon as the request goes out, so a failed reply gives back
    // the diamonds but not the copy.
    EXPECT_TRUE(client->getJsonPvpCopy().isNull());
    EXPECT_EQ(sentCount("get_pvp_user_info"), 1);
    release("get_pvp_user_info");
    flush();
    EXPECT_EQ(dm->getDia(), 50);
    EXPECT_EQ(saved()["dia"].asDouble(), 50);
}

TEST_F(ArenaHubTest, ANewOpponentKeepsTheDiamondsSpent) {
    setDia(80);
    reply("get_pvp_user_info", opponent("Other"));
    PopupCompetition* h = hubPopup();
    tapNode(h->getChangeButton());
    Custom_Pop* box = h->getConfirmation();
    ASSERT_NE(box, nullptr);
    box->setTagNum(0);
    box->onCallBackFunc();
    flush();
    // 80 - 50 = 30, and no refund follows because the reply carried an opponent.
    EXPECT_EQ(dm->getDia(), 30);
    // The reply opens a new hub on top, so it is the last popup in the list.
    auto* next = dynamic_cast<PopupCompetition*>(mgr->getPopupList().back());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, h);
    EXPECT_NE(textOf(next->getPanel().getNameLine()).find("Other"), std::string::npos);
    EXPECT_EQ(dm->getLatestPvpUserName(), "Other");
}

TEST_F(ArenaHubTest, TheTutorialBoxAnswersWithoutSpending) {
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(AnsweringBox::create()); });
    // Enough to pay for another opponent, so an unchanged balance shows that nothing was bought
    // and not that the money was short.
    setDia(100);
    PopupCompetition* h = hubPopup();
    tapNode(h->getTabButton(0));
    auto* tut = dynamic_cast<AnsweringBox*>(mgr->getPopupList().back());
    ASSERT_NE(tut, nullptr);
    // Tag 0 is also the answer that confirms buying another opponent, so the hub must tell the
    // tutorial box from its own confirmation.
    tut->report(0);
    flush();
    EXPECT_FALSE(isOpen(tut));
    EXPECT_TRUE(isOpen(h));
    EXPECT_EQ(dm->getDia(), 100);
    EXPECT_EQ(sentCount("get_pvp_user_info"), 0);
}

TEST_F(ArenaHubTest, TabsAndTheirRows) {
    PopupCompetition* h = hubPopup();
    ASSERT_NE(h, nullptr);
    // Both tabs only bring up a notice and leave the opponent tab selected, hence the two notices
    // counted after the loop.
    for (int tab : {3, 4}) {
        tapNode(h->getTabButton(tab));
        EXPECT_EQ(h->getTab(), 0);
    }
    EXPECT_EQ(boxesShowing(h, text("TEXT_MAIN_101")), 2);
    tapNode(h->getTabButton(2));
    EXPECT_EQ(h->getTab(), 2);
    EXPECT_FALSE(h->getStartBar()->isVisible());
    EXPECT_TRUE(h->getList(2)->isVisible());
    // Rows stacked by their listed 47 points: two heights and 2 points apart.
    const float ys[3] = {252.5f, 156.5f, 60.5f};
    // The step between rows is 2 * 47 + 2 = 96, as in 252.5 - 156.5. Cells 0 and 1 are the arena
    // rows, so the tower rows start at cell 2.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(h->getCell(2 + k)->getPositionY(), ys[k]) << k;
    tapNode(h->getTabButton(0));
    EXPECT_TRUE(h->getStartBar()->isVisible());
}

TEST_F(ArenaHubTest, AnEndlessBattleRecountsBothArenaRows) {
    dm->resetCompetitionCount(0);
    PopupCompetition* h = hubPopup();
    ASSERT_NE(h, nullptr);
    // One entry is used while the hub is open and the flag is raised. The hub sees the flag on its
    // next step, rewrites the count from 50 to 49 and clears the flag.
    dm->setCompetitionCount(0, 1);
    dm->setIsPvpInfinityBattle(true);
    step();
    EXPECT_EQ(textOf(h->getCell(0)->getCountLabel()), "( 49 / 50 )");
    EXPECT_FALSE(dm->getIsPvpInfinityBattle());
}

}  // namespace
}  // namespace screens_test

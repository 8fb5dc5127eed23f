// The hub's back key and the results of the boxes it opens: the exit question with only the chat
// window open, closing the newest screen otherwise, the save and update sent on exit, the
// blocked account and the lock, and the tags the result handler knows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/C_JSON_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/net/FakeTransport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOk.h"

namespace scenes_test {
namespace {

// After runLobby() the popup stack already holds one entry, the chat window, so the counts below
// start from 1: a count of 2 means one box or screen stands over the chat, and 1 means the hub is
// back to its resting state.
class LobbyBackKeyTest : public LobbyFixture {
protected:
    C_POPUP_MGR* popups() const { return C_POPUP_MGR::getInstance(); }
    void back() { eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK); }
    // Looks at the newest popup alone and gives null when that is not a PopupOk, so a screen
    // opened over the question hides it from this helper.
    PopupOk* exitBox() const { return dynamic_cast<PopupOk*>(popups()->getLastPopup()); }
    // The exit box's button that reports `tag`.
    eng::Node* exitButton(int tag) const {
        // Searches the direct children of the box and wants both a Button and the tag, so another
        // kind of node with the same number is passed over. Null means no box on top or no such
        // button.
        PopupOk* box = exitBox();
        if (!box) return nullptr;
        for (eng::Node* child : box->getChildren())
            if (dynamic_cast<eng::ui::Button*>(child) && child->getTag() == tag) return child;
        return nullptr;
    }
    // A popup that reports `tag` to the hub's result handler, as the hub's boxes do.
    void report(Custom_Pop* popup, int tag) {
        // The handler is given nothing but the popup, so the tag has to be on it before the call.
        popup->setTagNum(tag);
        lobby->popCallback_Ok(popup);
    }
    Custom_Pop* openStandIn(int value) {
        standIn(value);
        Custom_Pop* p = popups()->createPopup(value);
        p->showPopup(lobby);
        return p;
    }
};

TEST_F(LobbyBackKeyTest, WithOnlyTheChatWindowOpenTheKeyAsksToLeave) {
    runLobby();
    ASSERT_EQ(popups()->getPopupNowCount(), 1);
    back();
    ASSERT_EQ(popups()->getPopupNowCount(), 2);
    // Has to stop the test on failure, since the title check below goes through this pointer.
    ASSERT_NE(exitBox(), nullptr);
    EXPECT_NE(exitButton(2000), nullptr);
    EXPECT_NE(exitButton(2001), nullptr);
    EXPECT_EQ(exitBox()->getTitleString()->getString(), dm->getTextData("TEXT_MAIN_155"));
    back();
    EXPECT_EQ(popups()->getPopupNowCount(), 1) << "a second back key closes the question";
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
}

TEST_F(LobbyBackKeyTest, OneScreenOpenIsClosedAndTheSkinCellsGo) {
    runLobby();
    openStandIn(C_POPUP_MGR::POPUP_CHARACTER);
    ASSERT_EQ(popups()->getPopupNowCount(), 2);
    back();
    EXPECT_EQ(popups()->getPopupNowCount(), 1);
    EXPECT_EQ(C_SKIN_MGR::getInstance()->getListSizeWarriorSlot(), 0);
    EXPECT_EQ(popups()->getChattingPopup(), lobby->getChatPopup()) << "the chat window stays";
}

TEST_F(LobbyBackKeyTest, TheNewestOfSeveralScreensClosesFirst) {
    runLobby();
    openStandIn(C_POPUP_MGR::POPUP_WORLD_MAP);
    Custom_Pop* list = openStandIn(C_POPUP_MGR::POPUP_STAGE_LIST);
    // Three popups are open here, the chat and two screens, and one press must take away exactly
    // one. The count alone would not tell which went, so the loop looks for the list's address;
    // the pointer is compared and not followed, as the popup may be gone.
    back();
    EXPECT_EQ(popups()->getPopupNowCount(), 2);
    for (Custom_Pop* p : popups()->getPopupList()) EXPECT_NE(p, list);
}

TEST_F(LobbyBackKeyTest, ExitWritesTheSaveSendsTheUpdateAndEnds) {
    runLobby();
    back();
    // Written once the question is already open, so a 7 found in the file after the tap points to
    // the exit itself as what wrote it.
    save->setIntegerForKey("unsaved_marker", 7, false);
    // Requests are compared with a count taken just before the tap, so those sent while the hub
    // started do not matter.
    const int updates = requestsTo("user_data_update.php");
    tapNode(exitButton(2000));
    EXPECT_EQ(saveFile()["unsaved_marker"].asInt(), 7);
    EXPECT_EQ(requestsTo("user_data_update.php"), updates + 1);
    EXPECT_FALSE(eng::Director::getInstance()->isEnded()) << "the upload has not left yet";
    settle();
    step(1);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded()) << "ended once the server answered";
}

TEST_F(LobbyBackKeyTest, ExitWaitsAFewSecondsAtMostForTheUploadsAnswer) {
    runLobby();
    // Atomic because the responder may wait on another thread while the test sets the flag. The
    // responder holds it by reference, so it must outlive every call still waiting.
    back();
    // From now on the server never answers (until the test lets it, to end cleanly).
    std::atomic<bool> answer{false};
    answerBeforeEachFrame(false);
    server->clearRules();
    server->setResponder([&answer](const eng::HttpTransfer&) {
        // This limit is in real time and ends the wait even if the flag is never set; the
        // advance() calls below move the game's time.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answer && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return eng::FakeTransport::failure("no answer");
    });
    tapNode(exitButton(2000));
    // The two steps bracket the wait: not ended at 2.5 seconds, ended by 3.5.
    advance(2.5);
    EXPECT_FALSE(eng::Director::getInstance()->isEnded()) << "still waiting";
    advance(1.0);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded()) << "no longer than the wait";
    // Let go before settle(), so that the held request can finish while the flag it reads still
    // exists.
    answer = true;
    settle();
}

TEST_F(LobbyBackKeyTest, CancelOnlyClosesTheQuestion) {
    runLobby();
    back();
    const int updates = requestsTo("user_data_update.php");
    tapNode(exitButton(2001));
    EXPECT_EQ(popups()->getPopupNowCount(), 1);
    EXPECT_EQ(requestsTo("user_data_update.php"), updates);
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
}

TEST_F(LobbyBackKeyTest, ABlockedAccountOrTheLockIgnoresTheKey) {
    struct Case { const char* name; int block; bool lock; bool handled; };
    // A chat block (1) still lets the key open the question, taking the count from 1 to 2. Blocks
    // 2 and 4, and the lock with no block at all, leave it at 1.
    for (const Case c : {Case{"chat block", 1, false, true}, Case{"game block", 2, false, false},
                         Case{"hard block", 4, false, false}, Case{"tutorial lock", 0, true, false}}) {
        runLobby();
        dm->setBlockType(c.block);
        dm->setBackKeyLock(c.lock);
        back();
        EXPECT_EQ(popups()->getPopupNowCount(), c.handled ? 2 : 1) << c.name;
        // Cleared so the next case's runLobby() does not start with a blocked account; the lock is
        // set afresh by each case.
        dm->setBlockType(0);
    }
}

TEST_F(LobbyBackKeyTest, OtherKeysDoNothing) {
    runLobby();
    eng::InputInjector::pressKey(eng::KeyCode::KEY_MENU);
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACKSPACE);
    EXPECT_EQ(popups()->getPopupNowCount(), 1);
}

TEST_F(LobbyBackKeyTest, ResultTagsTheHubHandles) {
    struct Case { const char* name; int tag; bool closes; };
    for (const Case c : {Case{"tutorial 1 ended", 1000, true}, Case{"tutorial 2 ended", 1001, true},
                         Case{"exit cancelled", 2001, true}, Case{"town home", 4, true}, Case{"unknown", 77, false}}) {
        runLobby();
        // Any start other than 0 would do: tag 4 must bring the position to 0, and the other tags
        // must leave the 3 alone.
        dm->setNowPosition(3);
        Custom_Pop* box = openStandIn(C_POPUP_MGR::POPUP_TUTORIAL);
        const int pings = requestsTo("test2.php");
        report(box, c.tag);
        EXPECT_EQ(popups()->getPopupNowCount(), c.closes ? 1 : 2) << c.name;
        EXPECT_EQ(requestsTo("test2.php"), pings + 1) << "every result pings the server: " << c.name;
        EXPECT_EQ(dm->getNowPosition(), c.tag == 4 ? 0 : 3) << c.name;
        EXPECT_FALSE(eng::Director::getInstance()->isEnded()) << c.name;
    }
}

TEST_F(LobbyBackKeyTest, TownRetryNeedsTenEnergy) {
    runLobby();
    // One short of the ten needed, and set before initDataAll() so the data is built from it.
    save->setDoubleForKey("power_roll", 9, false);
    dm->initDataAll();
    Custom_Pop* box = openStandIn(C_POPUP_MGR::POPUP_TUTORIAL);
    report(box, 0);
    EXPECT_EQ(popups()->getPopupNowCount(), 2) << "the box stays";
    // The message hangs on the hub as a child node and does not add to the popup count, which is
    // why that stays at 2.
    EXPECT_NE(lobby->getChildByName("simple_popup"), nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 1u);
}

TEST_F(LobbyBackKeyTest, TheTownModesNextStageStopsAtItsMapsLastRow) {
    // Map 0 has 60 stages and map 4 ten: past the last row there is no stage to build.
    struct Case { int map, stage; bool moves; };
    // Stage numbers run up to the row count itself: on map 0, 59 moves to 60 and 60 stays; on map
    // 4, 9 moves to 10 and 10 stays.
    for (const Case c : {Case{0, 59, true}, Case{0, 60, false}, Case{4, 9, true}, Case{4, 10, false}}) {
        SCOPED_TRACE(eng::stringFormat("map %d stage %d", c.map, c.stage));
        runLobby();
        // Plenty of energy, so that a refusal here comes from the map's end and not from the cost.
        save->setDoubleForKey("power_roll", 50, false);
        dm->initDataAll();
        dm->setSelectMapNum(c.map);
        dm->setSelectStageNum(c.stage);
        Custom_Pop* box = openStandIn(C_POPUP_MGR::POPUP_TUTORIAL);
        report(box, 5);
        EXPECT_EQ(dm->getSelectStageNum(), c.moves ? c.stage + 1 : c.stage);
        if (c.moves) continue;
        EXPECT_EQ(popups()->getPopupNowCount(), 2) << "the last stage keeps its box";
        EXPECT_NE(lobby->getChildByName("simple_popup"), nullptr) << "with its message";
    }
}

}  // namespace
}  // namespace scenes_test

// The hub's start-up and timers: what it writes and registers, the guide count it guarantees,
// the hidden chat window, the delayed tutorial, the review prompt, the badges, the freeze on
// fatal states and the guide box with its marker.
#include <gtest/gtest.h>

#include <functional>

#include "core/C_JSON_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "screens/quests/C_Quest_Tutorial_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace scenes_test {
namespace {

class LobbySetupTest : public LobbyFixture {
protected:
    // Values the hub reads at start-up, written to the save before it is built.
    void storeInt(const char* key, int v) { save->setIntegerForKey(key, v, true); }
    // Changes the save only; tests that need the hub to see the value call dm->initDataAll()
    // before runLobby().
    void storeBool(const char* key, bool v) { save->setBoolForKey(key, v, true); }
    // Counts entries equal to the whole text, so "61" does not match a tab entry such as "61 tab
    // 0".
    int logCount(const std::string& entry) const {
        int n = 0;
        for (const auto& e : StandInPopup::log()) n += e == entry;
        return n;
    }
};

TEST_F(LobbySetupTest, StartUpWritesTheSaveRegistersItsLayersAndAsksTheServer) {
    // Starts from a position other than 0, so the 0 found in the file below was written by the
    // hub's start-up.
    storeInt("now_game_position", 2);
    runLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(dm->getNowPosition(), 0);
    const Json::Value file = saveFile();
    EXPECT_EQ(file["now_game_position"].asInt(), 0) << "the guide-count step writes the file after the position";
    EXPECT_EQ(dm->getMainSceneLayer(), lobby);
    EXPECT_EQ(dm->getHub(), lobby);
    EXPECT_EQ(dm->getBgLayer(), lobby);
    EXPECT_EQ(dm->getGameSceneLayer(), lobby);
    EXPECT_EQ(dm->getUILayer(), lobby->getLobbyUILayer());
    EXPECT_EQ(dm->getLobbyUILayer(), lobby->getLobbyUILayer());
    EXPECT_EQ(dm->getLobbyCharacterLayer(), lobby->getLobbyCharacterLayer());
    EXPECT_EQ(dm->getSkill2Layer(), nullptr);
    EXPECT_EQ(dm->getGamePlayScene(), 1);
    EXPECT_FALSE(dm->getBackKeyLock());
    // At least one request to each; start-up may send more, and the test leaves that open.
    for (const char* script : {"user_data_update.php", "test2.php", "week", "rank"})
        EXPECT_GE(requestsTo(script), 1) << script;
    EXPECT_EQ(lobby->getSkillIconFormat(), "04_character_skill_%02d.png");
}

TEST_F(LobbySetupTest, AStageSceneHandsTheLayersBackToTheHub) {
    runLobby();
    // Only the UI and character slots are taken over here, and both must point at the hub's layers
    // again after the restore.
    eng::Layer* battle = eng::Layer::create();
    dm->setUILayer(battle);
    dm->setInGameCharacterLayer(battle);
    dm->restoreHubLayers();
    EXPECT_EQ(dm->getUILayer(), lobby->getLobbyUILayer());
    EXPECT_EQ(dm->getInGameCharacterLayer(), lobby->getLobbyCharacterLayer());
}

TEST_F(LobbySetupTest, AHubThatGoesLeavesNoLayerInTheStore) {
    runLobby();
    // An empty scene takes the hub's place, and the step lets the director make the switch and let
    // go of the old scene.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    step(1);
    // The server client holds the last layer a request named until the next request names one.
    C_SERVER_DATA_MANAGER::getInstance()->onPostUserDataUpdate(nullptr);
    // Requests still under way finish here, and the extra frame lets what they held be let go
    // before the slots are read.
    settle();
    step(1);
    // The test clears no slot itself, so the nulls must come from the hub's going; a slot left
    // behind would point at a destroyed layer.
    for (eng::Node* slot : {dm->getMainSceneLayer(), dm->getBgLayer(), dm->getGameSceneLayer(), dm->getUILayer(),
                            dm->getLobbyUILayer(), dm->getLobbyCharacterLayer()})
        EXPECT_EQ(slot, nullptr);
}

TEST_F(LobbySetupTest, TheHubRollsWithTheGamesSeededGenerator) {
    // A run started with a seed repeats: the hub's rolls come from the generator the seed sets.
    runLobby();
    eng::SkeletonNode* hero = lobby->getHeroSkeleton();
    ASSERT_NE(hero, nullptr);
    const char* const picks[4] = {"attack_01", "attack_02", "attack_03", "skill_attack_01"};
    // The roll is taken modulo 4: 2 gives attack_03, 7 leaves 3 and gives skill_attack_01, 0 gives
    // attack_01.
    for (int roll : {2, 7, 0}) {
        // Queued directly before the call, so no other roll of the hub can use it up.
        eng::queueRandom({roll});
        lobby->setSpineCharAni(0);
        EXPECT_EQ(hero->getCurrentAnimation(1), picks[roll % 4]) << roll;
        // An empty queue proves the roll was drawn from this generator; one drawn elsewhere would
        // leave the value behind.
        EXPECT_EQ(eng::queuedRandomLeft(), 0) << roll;
    }
}

TEST_F(LobbySetupTest, GuideCountIsRaisedToEight) {
    struct Case { int stored, expected; };
    // Eight is a floor, not a reset: 7 becomes 8, while 8 and 12 stay as they are.
    for (const Case c : {Case{0, 8}, Case{5, 8}, Case{7, 8}, Case{8, 8}, Case{12, 12}}) {
        storeInt("quest_tutorial_achieve_num", c.stored);
        dm->initDataAll();
        runLobby();
        EXPECT_EQ(dm->getQuest_Tutorial_AchieveNum(), c.expected) << c.stored;
        // The file is checked too, since a count raised only in memory would be lost at the next
        // start.
        EXPECT_EQ(saveFile()["quest_tutorial_achieve_num"].asInt(), c.expected) << c.stored;
    }
}

TEST_F(LobbySetupTest, ChatWindowIsBuiltHiddenAndCounts) {
    runLobby();
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    ASSERT_EQ(popups->getPopupNowCount(), 1);
    Custom_Pop* chat = lobby->getChatPopup();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(popups->getChattingPopup(), chat);
    EXPECT_EQ(chat->className(), "PopupChatting");
    EXPECT_FALSE(chat->isVisible());
    // Hidden is not enough: a window that still listened would take touches and keys meant for the
    // hub.
    EXPECT_FALSE(chat->isTouchEnabled());
    EXPECT_FALSE(chat->isKeyboardEnabled());
    EXPECT_EQ(popups->getLastPopup(), nullptr) << "the chat window alone is no screen to close";

    // The tap shows the window built at start-up instead of making another, so the count stays at
    // 1.
    tapButton("chatButton");
    EXPECT_TRUE(chat->isVisible());
    EXPECT_TRUE(chat->isTouchEnabled());
    EXPECT_TRUE(chat->isKeyboardEnabled());
    EXPECT_EQ(popups->getPopupNowCount(), 1);
}

TEST_F(LobbySetupTest, TutorialBoxIsAskedForThreeSecondsIn) {
    struct Case {
        const char* name;
        bool shown1, shown6, shown2;
        int expected;  // tutorial opened, 0 none
    };
    // Tutorial 1 comes first on a new save. Tutorial 2 is opened only once both 1 and 6 have been
    // seen, so with 1 alone seen nothing opens.
    for (const Case c : {Case{"fresh", false, false, false, 1}, Case{"after 1", true, false, false, 0},
                         Case{"after 1 and 6", true, true, false, 2}, Case{"all seen", true, true, true, 0}}) {
        // The flags are set again for each case, because the store is shared and the hub of the
        // case before may have changed them.
        dm->setIsTutorialPop(c.shown1, 1);
        dm->setIsTutorialPop(c.shown6, 6);
        dm->setIsTutorialPop(c.shown2, 2);
        dm->setTutorialPopNow(0);
        StandInPopup::log().clear();
        standIn(C_POPUP_MGR::POPUP_TUTORIAL);
        runLobby();
        // 2.9 s and then 0.2 s stand on either side of the three-second mark, so a box that comes
        // early fails as well as one that never comes.
        advance(2.9);
        EXPECT_EQ(logCount("61"), 0) << c.name;
        advance(0.2);
        EXPECT_EQ(logCount("61"), c.expected ? 1 : 0) << c.name;
        EXPECT_EQ(dm->getTutorialPopNow(), c.expected) << c.name;
    }
}

TEST_F(LobbySetupTest, ReviewPromptComesOncePerSaveBetweenLevelsTwentyAndThirty) {
    struct Case { int level; bool reviewed; bool prompted; };
    // Both ends are included: 20 and 30 prompt, 19 and 31 do not. A save that was already asked
    // stays silent even at 25.
    for (const Case c : {Case{19, false, false}, Case{20, false, true}, Case{30, false, true}, Case{31, false, false},
                         Case{25, true, false}}) {
        storeInt("character_01_level", c.level);
        storeBool("is_review", c.reviewed);
        dm->initDataAll();
        StandInPopup::log().clear();
        standIn(C_POPUP_MGR::POPUP_REVIEW);
        runLobby();
        advance(1.0);
        EXPECT_EQ(logCount("67"), 0) << "the prompt waits 2 s after the tick that asks";
        advance(4.0);
        EXPECT_EQ(logCount("67"), c.prompted ? 1 : 0) << c.level;
        // Prompting sets the flag. A level outside the range leaves it false, so the prompt can
        // still come later.
        EXPECT_EQ(dm->getIsReview(), c.reviewed || c.prompted) << c.level;
    }
    // A second hub on the same save does not ask again.
    StandInPopup::log().clear();
    storeInt("character_01_level", 22);
    storeBool("is_review", false);
    dm->initDataAll();
    runLobby();
    // Three seconds cover the tick that asks and the two-second wait after it.
    advance(3.0);
    ASSERT_EQ(logCount("67"), 1);
    // The store is not reloaded and the log not cleared between the two hubs, so a count still at
    // 1 means the second one asked for nothing.
    runLobby();
    advance(3.0);
    EXPECT_EQ(logCount("67"), 1);
}

TEST_F(LobbySetupTest, BadgesFollowTheLocalState) {
    struct Case { double energy; bool mail; bool adventureBadge; };
    // 5.0 is just enough for the adventure badge and 4.9 is not. The mail flag differs between the
    // two high-energy cases, so the badges are shown to be independent.
    for (const Case c : {Case{5.0, true, true}, Case{4.9, false, false}, Case{100, false, true}}) {
        save->setDoubleForKey("power_roll", c.energy, true);
        dm->initDataAll();
        // Recharge adds energy in steps of ten, so a single catch-up step would lift 4.9 over the
        // limit and show the badge.
        dm->setIsServerConnect(false);  // no recharge catch-up
        runLobby();
        // Set on the running hub: the badges must pick the change up within the next second.
        dm->setIsPost(c.mail);
        advance(1.0);
        EXPECT_EQ(button("adventureButton")->getIsNotify(), c.adventureBadge) << c.energy;
        EXPECT_EQ(button("mailButton")->getIsNotify(), c.mail) << c.energy;
    }
}

TEST_F(LobbySetupTest, MailIsAskedForOnlyWhileNoneIsKnown) {
    runLobby();
    // Start-up may already have asked for mail, so the test compares with this count and not with
    // 0.
    const int before = requestsTo("post_get_list.php");
    dm->setIsPost(true);
    // The same argument is passed in both calls, so only the mail flag can explain the different
    // result.
    lobby->checkPostNotification(60);
    EXPECT_EQ(requestsTo("post_get_list.php"), before);
    dm->setIsPost(false);
    lobby->checkPostNotification(60);
    EXPECT_EQ(requestsTo("post_get_list.php"), before + 1);
}

TEST_F(LobbySetupTest, FatalStatesFreezeTheHub) {
    struct Case {
        const char* name;
        std::function<void(C_DATA_MANAGER*)> set;
        bool frozen;
    };
    // Block type 4 freezes the hub while 2 does not, so a test for any type other than 0 would be
    // too wide. For the network flag it is true that freezes, whatever its name suggests.
    const Case cases[] = {
        {"nothing wrong", [](C_DATA_MANAGER*) {}, false},
        {"version popup", [](C_DATA_MANAGER* d) { d->setIsVersionPopup(true); }, true},
        {"blocked", [](C_DATA_MANAGER* d) { d->setBlockType(4); }, true},
        {"chat-blocked only", [](C_DATA_MANAGER* d) { d->setBlockType(2); }, false},
        {"update required", [](C_DATA_MANAGER* d) { d->setIsNeedUpdate(true); }, true},
        {"no network", [](C_DATA_MANAGER* d) { d->setIsNetworkConnect(true); }, true},
    };
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    for (const Case& c : cases) {
        // The four states are cleared before each case, since the store is shared and a state left
        // over would freeze the next hub.
        dm->setIsVersionPopup(false);
        dm->setBlockType(0);
        dm->setIsNeedUpdate(false);
        dm->setIsNetworkConnect(false);
        runLobby();
        // Applied after the hub is running, so the hub has to notice it in its own checks, within
        // the 0.6 s below.
        c.set(dm);
        advance(0.6);
        // The pause is read for the hub as a scheduler target, so the engine itself goes on
        // running.
        EXPECT_EQ(scheduler->isTargetPaused(lobby), c.frozen) << c.name;
    }
}

TEST_F(LobbySetupTest, ClocksAdvanceOncePerSecondOfHubTime) {
    runLobby();
    // Measured from here, because the start value depends on what the save holds.
    const int played = dm->getPlayTime();
    advance(3.0);
    EXPECT_EQ(dm->getPlayTime(), played + 3);
    EXPECT_FLOAT_EQ(lobby->getElapsedTime(), 3.0f);
}

TEST_F(LobbySetupTest, GuideBoxShowsTheCurrentQuestAndMarksItsClaim) {
    // Guide quest 9 (count 8) has a target of 1 in the shipped table.
    runLobby();
    C_Quest_Tutorial_Slot* guide = lobby->getQuestGuideSlot();
    ASSERT_NE(guide, nullptr);
    advance(1.0);
    EXPECT_EQ(guide->getGuideIndex(), 8);
    // The guide index counts from 0 and the table from 1, so index 8 reads row 9.
    EXPECT_EQ(guide->getTarget(), dm->getXmlGameInt("quest_tutorial", 9, 3));
    EXPECT_FALSE(guide->isAchieve());
    EXPECT_FALSE(guide->getGlow()->isVisible());
    eng::SkeletonNode* marker = lobby->getGuideMarker(1);
    EXPECT_TRUE(marker->isVisible());
    const float W = lobby->getLobbyUILayer()->getContentSize().width;
    // Measured from the right edge of the UI layer: on a width of 1000 the marker stands at (960,
    // 40).
    EXPECT_EQ(marker->getPosition(), eng::Vec2(W - 40, 40)) << "count 8 points at the adventure button";

    // Bringing the value up to the target is enough for the quest to count as achieved, but the
    // box shows it only after its next update.
    dm->setQuest_Tutorial_Value(8, guide->getTarget());
    advance(1.0);
    EXPECT_TRUE(guide->isAchieve());
    EXPECT_TRUE(guide->getGlow()->isVisible());
    EXPECT_TRUE(guide->getClaimButton()->isTouchEnabled());
    const eng::Size top = lobby->getTopLayer()->getContentSize();
    // The same marker moves to the top right, since claiming is now the next thing to do; the
    // second marker stays hidden.
    EXPECT_EQ(marker->getPosition(), eng::Vec2(top.width - 45, top.height - 95)) << "over the claim button";
    EXPECT_FALSE(lobby->getGuideMarker(2)->isVisible());

    // The quest remains achieved; the taken reward alone must turn the glow and the claim button
    // off.
    dm->setIsReward_Quest_Tutorial(8, true);
    advance(1.0);
    EXPECT_FALSE(guide->getGlow()->isVisible()) << "a taken reward does not glow";
    EXPECT_FALSE(guide->getClaimButton()->isTouchEnabled());
}

TEST_F(LobbySetupTest, GuideBoxHidesPastThirty) {
    // 31 is the first count past the limit. The box and both markers must go together, or a marker
    // would point at nothing.
    storeInt("quest_tutorial_achieve_num", 31);
    dm->initDataAll();
    runLobby();
    advance(1.0);
    EXPECT_FALSE(lobby->getQuestGuideSlot()->isVisible());
    EXPECT_FALSE(lobby->getGuideMarker(1)->isVisible());
    EXPECT_FALSE(lobby->getGuideMarker(2)->isVisible());
}

TEST_F(LobbySetupTest, PotionRanOutMessagesFollowTheConnection) {
    runLobby();
    dm->setIsVip(true);
    // The end lies 10 s in the past, so the difference would be -10; the time left is held at 0.
    dm->setVipTime(kServerTime - 10);
    dm->setIsServerConnect(true);
    dm->setServerTime(kServerTime);
    lobby->setVipTimeCheck();
    EXPECT_EQ(lobby->getVipTimeLeft(), 0);
    EXPECT_NE(lobby->getChildByName("simple_popup"), nullptr);
    // Moves the end 50 s ahead of the server time; the next check works the time left out again
    // from the stored end.
    dm->setVipTime(kServerTime + 50);
    lobby->setVipTimeCheck();
    EXPECT_EQ(lobby->getVipTimeLeft(), 50);
}

}  // namespace
}  // namespace scenes_test

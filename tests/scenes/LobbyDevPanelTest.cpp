// The developer panel of game mode 2: how it opens and closes, and what its buttons do to the
// saved progress, including the cloud copy of the backup id.
#include <gtest/gtest.h>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include <algorithm>

#include "platform/ActivityBridge.h"
#include "platform/PlayServices.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "ui/C_Button.h"

namespace scenes_test {
namespace {

// Tests build the hub with runLobby() first and open the panel before pressing, because the panel
// starts hidden. Presses go through the tap helpers, so the button wiring is tested along with the
// action.
class LobbyDevPanelTest : public LobbyFixture {
protected:
    void openPanel() { tapButton("devOpenButton"); }
    // Looks the button up again for each tap, so lobby must already be built; n is the number
    // getDevButton() takes.
    void press(int n, int times = 1) {
        for (int i = 0; i < times; ++i) tapNode(lobby->getDevButton(n));
    }
};

TEST_F(LobbyDevPanelTest, OpensAndClosesOverTheHub) {
    runLobby();
    ASSERT_NE(lobby->getDevPanel(), nullptr);
    EXPECT_FALSE(lobby->getDevPanel()->isVisible());
    EXPECT_TRUE(button("devOpenButton")->isVisible());
    openPanel();
    EXPECT_TRUE(lobby->getDevPanel()->isVisible());
    EXPECT_FALSE(button("devOpenButton")->isVisible());
    EXPECT_TRUE(button("devCloseButton")->isVisible());
    tapButton("devCloseButton");
    EXPECT_FALSE(lobby->getDevPanel()->isVisible());
    EXPECT_TRUE(button("devOpenButton")->isVisible());
}

TEST_F(LobbyDevPanelTest, LiveGameModeHasNoPanel) {
    C_SETTINGS::init()->set("game_mode", "1");
    runLobby();
    EXPECT_EQ(lobby->getDevPanel(), nullptr);
    EXPECT_EQ(button("devOpenButton"), nullptr);
}

TEST_F(LobbyDevPanelTest, EnergyButtonStopsAtTheStoreCap) {
    dm->setIsServerConnect(false);
    runLobby();
    openPanel();
    // Twenty presses only have to be enough to reach the cap. The exact comparison then fails if a
    // press can carry the energy past 10000.
    press(12, 20);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 10000);
}

TEST_F(LobbyDevPanelTest, StoryAllOpenAndAllLocked) {
    runLobby();
    openPanel();
    press(19);
    // Three sampled stage types; the star checks take both 0 and 39 as the last argument, so a
    // loop that stops early shows up.
    for (int t : {1, 12, 22}) {
        EXPECT_EQ(dm->getStageClearLatestNum(t), 30) << t;
        EXPECT_EQ(dm->getClearStageStar(t, 0, 0), 3) << t;
        EXPECT_EQ(dm->getClearStageStar(t, 0, 39), 3) << t;
        EXPECT_TRUE(dm->getIsClearStageStarMission03(t, 0, 40)) << t;
    }
    // 05 is not among the sampled types and is read from the file, so the button must cover more
    // than the samples and also write the save.
    EXPECT_EQ(saveFile()["stage_05_stage_clear_latest_num"].asInt(), 30);
    press(20);
    for (int t : {1, 12, 22}) {
        // All locked still leaves the latest number at 1, not 0.
        EXPECT_EQ(dm->getStageClearLatestNum(t), 1) << t;
        EXPECT_EQ(dm->getClearStageStar(t, 0, 5), 0) << t;
        EXPECT_FALSE(dm->getIsClearStageStarMission01(t, 0, 6)) << t;
    }
}

TEST_F(LobbyDevPanelTest, IntroResetAndMissionsComplete) {
    // Set to true first, so the false read after the press can only come from the button.
    dm->setIsIntroTutorial(true);
    runLobby();
    openPanel();
    press(0);
    EXPECT_FALSE(dm->getIsIntroTutorial());
    EXPECT_FALSE(saveFile()["is_intro_tutorial"].asBool()) << "the next loading scene starts the tutorial";
    press(21);
    // The count is 40 while the quest indices run from 0 to 39, so 39 is the last one.
    EXPECT_EQ(dm->getQuest_Tutorial_AchieveNum(), 40);
    for (int q : {0, 20, 39}) EXPECT_TRUE(dm->getIsReward_Quest_Tutorial(q)) << q;
    EXPECT_EQ(dm->getQuest_Tutorial_Value(39), 100);
}

TEST_F(LobbyDevPanelTest, ExperienceResetIsTheWarriorsWhoeverPlays) {
    // Hero 1 is in use and both heroes start at level 15. A reset aimed at the hero in use would
    // leave level 15 at index 0 and fail both checks.
    save->setIntegerForKey("character_type", 1, false);
    save->setIntegerForKey("character_01_level", 15, false);
    save->setIntegerForKey("character_02_level", 15, true);
    dm->initDataAll();
    runLobby();
    openPanel();
    press(3);
    EXPECT_EQ(dm->getLevel(0), 1);
    EXPECT_EQ(dm->getLevel(1), 15);
}

TEST_F(LobbyDevPanelTest, CloudSaveKeepsAtMostNineBytesOfTheBackupId) {
    struct Case { const char* id; const char* stored; };
    // Ids of 6, 9 and 14 bytes: below the limit, exactly at it, and above it, where the last five
    // bytes are dropped.
    for (const Case c : {Case{"ab12cd", "ab12cd"}, Case{"123456789", "123456789"}, Case{"ABCDEFGHIJKLMN", "ABCDEFGHI"}}) {
        platform::PlayServices::instance().signIn();
        dm->setBackupId(c.id);
        runLobby();
        openPanel();
        press(6);
        EXPECT_EQ(platform::PlayServices::instance().cloudContents()["key1"], c.stored) << c.id;
    }
}

TEST_F(LobbyDevPanelTest, CloudButtonsWantASignIn) {
    // Reset first, so the two toasts counted at the end come from the two presses below, one from
    // button 6 and one from button 7.
    platform::ActivityBridge::instance().reset();
    dm->setBackupId("123456789");
    runLobby();
    openPanel();
    press(6);
    press(7);
    EXPECT_EQ(platform::PlayServices::instance().cloudContents().count("key1"), 0u);
    const auto& toasts = platform::ActivityBridge::instance().toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "google play sign error"), 2);
}

}  // namespace
}  // namespace scenes_test

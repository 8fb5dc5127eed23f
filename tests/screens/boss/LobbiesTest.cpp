// The raid and tower lobbies: the raid's enter over the lobby, its difficulty selector, the
// currency "+" buttons, and the tower of floors.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "net/C_SERVER_NOTICES.h"
#include "scenes/SceneMakers.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "screens/boss/PopupRaid.h"
#include "screens/boss/PopupTower.h"
#include "tests/screens/boss/BossFixture.h"

using namespace eng;

namespace screens_test {
namespace {

// Pointers to popups stay usable through a test because the fixture keeps what it opened; each
// test checks open() for null first, since it gives null when the popup is not of the asked class.
class LobbiesTest : public BossFixture {};

TEST_F(LobbiesTest, EnterStartsTheActionRaidOverTheLobbyAndAFailedMakerIsOnlyNoted) {
    auto* lobby = open<PopupRaid>(C_POPUP_MGR::POPUP_RAID);
    ASSERT_NE(lobby, nullptr);
    // The counts below are totals, so notices left by opening the lobby are dropped first.
    client->getNotices()->clearNotices();
    lobby->pressEnter();
    EXPECT_EQ(client->getNotices()->count("scene"), 1);
    // Time for the scene change to run out; the stack then holds two scenes, the lobby's and the
    // raid's.
    advance(1.5);
    ASSERT_EQ(Director::getInstance()->getSceneStack().size(), 2u);
    auto* raid = dynamic_cast<RAID_SCENE_TEST*>(Director::getInstance()->getRunningScene()->getChildren().front());
    ASSERT_NE(raid, nullptr) << "the joystick raid of the stored stage";
    EXPECT_TRUE(isOpen(lobby)) << "the lobby stays under the raid";
    // The raid is ended and its scene popped, so the second enter below starts from the lobby
    // again.
    raid->gameOver(raid);
    Director::getInstance()->popScene();
    advance(0.1);

    // A maker that cannot build its scene: the notice is kept, nothing is pushed.
    SceneMakers::instance().add(PopupRaid::kRaidScene, [](const std::string&, std::string& e) {
        // A maker reports failure through its second argument and a null scene.
        e = "stand-in gone";
        // The cast gives the lambda the return type Scene*; the maker put back below names its
        // type instead.
        return static_cast<Scene*>(nullptr);
    });
    lobby->pressEnter();
    // Nothing cleared the notices in between: one from the raid that started, one from the maker
    // that failed.
    EXPECT_EQ(client->getNotices()->count("scene"), 2);
    EXPECT_FALSE(Director::getInstance()->isTransitionRunning());
    // The makers outlive the test, so the working one goes back in, or a later raid in this run
    // would meet the failing one. The checks since the swap are EXPECTs, which let a failed run
    // still get here.
    SceneMakers::instance().add(PopupRaid::kRaidScene, [](const std::string&, std::string&) -> Scene* {
        return RAID_SCENE_TEST::scene();
    });
}

TEST_F(LobbiesTest, TheDifficultySelectorStoresForTheSelectedTypeAndShowsAKnownName) {
    // 7 stands for an odd value in the save: the label must fall back to a name and not look up a
    // text for it.
    dm->setStageDifficulty(1, 7);
    auto* lobby = open<PopupRaid>(C_POPUP_MGR::POPUP_RAID);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getDifficultyLabel()->getString(), text("TEXT_DIFFICULTY_01")) << "an odd stored value shows the first name";
    lobby->openDifficultyList();
    // A second opening must leave the list open, not toggle it shut.
    lobby->openDifficultyList();
    EXPECT_TRUE(lobby->getDifficultyOption(2)->isVisible());
    // The type changes while the list is already open, so the press has to store under the type
    // selected at that moment, 4, and not under the one the lobby opened with.
    dm->setSelectStageType(4);
    lobby->pressDifficultyOption(1);
    // Options count from 0 and the text keys from 01: option 1 is stored as 1 and shown as
    // TEXT_DIFFICULTY_02.
    EXPECT_EQ(dm->getStageDifficulty(4), 1);
    EXPECT_FALSE(lobby->getDifficultyOption(1)->isVisible());
    EXPECT_EQ(lobby->getDifficultyLabel()->getString(), text("TEXT_DIFFICULTY_02"));
}

TEST_F(LobbiesTest, ThePlusButtonsOpenTheShopsCurrencyPages) {
    auto* lobby = open<PopupRaid>(C_POPUP_MGR::POPUP_RAID);
    ASSERT_NE(lobby, nullptr);
    // Compared as a vector, so the order of the buttons counts as well as their tabs.
    EXPECT_EQ(plusTabs(lobby->getCurrency()), (std::vector<int>{5, 4, 6}));
}

// Both lobbies share one panel: its five reward cells lie whole on the rewards plate.
TEST_F(LobbiesTest, TheRewardCellsLieOnTheirPlate) {
    C_ENTRY_LOBBY* lobbies[2] = {open<PopupRaid>(C_POPUP_MGR::POPUP_RAID), open<PopupTower>(C_POPUP_MGR::POPUP_TOWER)};
    for (C_ENTRY_LOBBY* lobby : lobbies) {
        ASSERT_NE(lobby, nullptr);
        Node* panel = lobby->getChildByName("panel");
        ASSERT_NE(panel, nullptr);
        const Node* plate = panel->getChildByName("rewards_plate");
        ASSERT_NE(plate, nullptr);
        // World boxes make plate and cells comparable whatever the position or scale of their
        // parents.
        const Rect p = plate->getWorldBoundingBox();
        for (int k = 0; k < 5; ++k) {
            const Node* cell = panel->getChildByName(stringFormat("reward_%d", k));
            ASSERT_NE(cell, nullptr) << k;
            const Rect c = cell->getWorldBoundingBox();
            // Two opposite corners are enough: with upright boxes, a plate that holds both holds
            // the whole cell.
            EXPECT_TRUE(p.containsPoint(c.origin) && p.containsPoint(Vec2(c.getMaxX(), c.getMaxY())))
                << lobby->className() << " reward " << k << " off its plate";
        }
    }
}

TEST_F(LobbiesTest, TheTowerOpensAtItsFirstFloorAndAFloorOpensItsStageEntry) {
    // The stage entry is replaced, so pressing a floor leaves its popup type in `asked`.
    standIn(C_POPUP_MGR::POPUP_KINGDOM_ENTER);
    auto* tower = open<PopupTower>(C_POPUP_MGR::POPUP_TOWER);
    ASSERT_NE(tower, nullptr);
    ui::ScrollView* floors = tower->getFloorList();
    // Floors are indexed from 0 and labelled from 1, so index 24 is "25F".
    EXPECT_EQ(tower->getFloorLabel(0)->getString(), "1F");
    EXPECT_EQ(tower->getFloorLabel(24)->getString(), "25F");
    // y grows upwards: higher floors lie higher in the list, and the highest one checked must
    // still fit in the inner container.
    EXPECT_GT(tower->getFloor(24)->getPositionY(), tower->getFloor(1)->getPositionY());
    EXPECT_LE(tower->getFloor(24)->getPositionY(), floors->getInnerContainerSize().height);
    // In view: the first floor inside the window of the list.
    const float y = floors->getInnerContainer()->getPositionY() + tower->getFloor(0)->getPositionY();
    // The container's offset plus the floor's own y is its place in the window. The first floor
    // lies low in the container, so a list scrolled to its top would have a negative offset and
    // push y below 0.
    EXPECT_GE(y, 0);
    EXPECT_LE(y, floors->getContentSize().height);
    // The index is turned into a stage number by adding one: floor 6 selects stage 7.
    tower->pressFloor(6);
    EXPECT_EQ(dm->getSelectStageNum(), 7);
    EXPECT_EQ(asked, std::vector<int>{C_POPUP_MGR::POPUP_KINGDOM_ENTER});
    tapNode(tower->getEnterButton());
    EXPECT_EQ(asked.size(), 1u) << "the tower's enter does nothing yet";
}

}  // namespace
}  // namespace screens_test

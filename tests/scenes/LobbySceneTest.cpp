// The hub registers its layers, ticks the store's clocks once a second and takes the hub
// restore after a battle; the boot scenes exist under the names the title scene opens.
#include "core/C_JSON_MGR.h"
#include "engine/core/Director.h"
#include "scenes/boot/Intro_Scene.h"
#include "scenes/boot/Loading_Scene.h"
#include "scenes/boot/Nick_Scene.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs the hub on the engine fixture with a store of its own, and reaches the scenes through their
// static scene() functions and child names, as a caller outside them would.
class LobbySceneTest : public testing_support::EngineFixture {
protected:
    // Both managers are released before use, so nothing from an earlier test remains. The JSON
    // manager reads its data before the data manager is created on top of it.
    void SetUp() override {
        EngineFixture::SetUp();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        C_JSON_MGR::init()->readJson(false);
        dm = C_DATA_MANAGER::init();
    }
    // The managers go before the engine is torn down, the reverse of how they were set up.
    void TearDown() override {
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        EngineFixture::TearDown();
    }
    // Gives null if the scene has no child of that name or the child is of another type. The one
    // step lets the director enter the scene before the hub is used.
    LOBBY_SCENE_01* runLobby() {
        eng::Scene* s = LOBBY_SCENE_01::scene();
        eng::Director::getInstance()->runWithScene(s);
        step(1);
        return dynamic_cast<LOBBY_SCENE_01*>(s->getChildByName("LOBBY_SCENE_01"));
    }
    C_DATA_MANAGER* dm = nullptr;
};

TEST_F(LobbySceneTest, RegistersItsLayers) {
    LOBBY_SCENE_01* lobby = runLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(dm->getMainSceneLayer(), lobby);
    EXPECT_EQ(dm->getHub(), lobby);
    EXPECT_EQ(dm->getUILayer(), lobby->getLobbyUILayer());
    EXPECT_EQ(dm->getLobbyUILayer(), lobby->getLobbyUILayer());
    EXPECT_EQ(dm->getInGameCharacterLayer(), lobby->getLobbyCharacterLayer());
    for (eng::Node* slot : {dm->getBgLayer(), dm->getLobbyBgLayer(), dm->getLobbyParallaxNode(), dm->getGameSceneLayer(),
                            dm->getSkill2Layer(), dm->getInGameBgLayer(), dm->getInGameParallaxNode()})
        EXPECT_NE(slot, nullptr);
    EXPECT_EQ(dm->getGamePlayScene(), 1);
}

TEST_F(LobbySceneTest, TicksTheClocksOnceASecond) {
    runLobby();
    // The server time is set after the hub is built, so three seconds of ticks lead from 500 to
    // 503; the play time starts at 0 in the new store.
    dm->setServerTime(500);
    advance(3.0);
    EXPECT_EQ(dm->getPlayTime(), 3);
    EXPECT_EQ(dm->getServerTime(), 503);
}

TEST_F(LobbySceneTest, TakesTheSlotsBackAfterABattle) {
    LOBBY_SCENE_01* lobby = runLobby();
    // The battle takes over two slots, and restoreHubLayers() has to put the hub's own layers back
    // in both.
    eng::Layer* battle = eng::Layer::create();
    dm->setUILayer(battle);
    dm->setInGameCharacterLayer(battle);
    dm->restoreHubLayers();
    EXPECT_EQ(dm->getUILayer(), lobby->getLobbyUILayer());
    EXPECT_EQ(dm->getInGameCharacterLayer(), lobby->getLobbyCharacterLayer());
}

TEST_F(LobbySceneTest, TellsThePlayerWhenAPotionRanOut) {
    LOBBY_SCENE_01* lobby = runLobby();
    dm->setIsServerConnect(true);
    dm->setServerTime(1000);
    dm->setIsVip(true);
    // The potion ends at 2000. At 1000 it still runs; at exactly 2000 it is already over, so the
    // end moment itself does not count as active.
    dm->setVipTime(2000);
    lobby->setVipTimeCheck();
    EXPECT_TRUE(dm->getIsVip());  // still running
    dm->setServerTime(2000);
    lobby->setVipTimeCheck();
    EXPECT_FALSE(dm->getIsVip());
    EXPECT_NE(lobby->getLobbyUILayer()->getChildByName("simple_popup"), nullptr);
}

TEST_F(LobbySceneTest, BootScenesHoldTheirLayer) {
    struct Case {
        const char* name;
        eng::Scene* (*make)();
    };
    // Plain function pointers let one loop build all three scenes without running them; the layer
    // must be there as soon as scene() returns, under its class name.
    for (const Case& c : {Case{"Intro_Scene", &Intro_Scene::scene}, Case{"Loading_Scene", &Loading_Scene::scene},
                          Case{"Nick_Scene", &Nick_Scene::scene}}) {
        eng::Scene* s = c.make();
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->getChildByName(c.name), nullptr) << c.name;
    }
}

}  // namespace

// Scene-layer registry, the hub restore after a battle, and the small run-state values.
#include "engine/core/Scene.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

class LayersTest : public StoreFixture {};

// The fake is both a layer and a hub, so it can be registered in the main scene slot and still be
// found as the hub. The order list records the sequence of calls, which the two counters cannot
// show.
struct FakeHub : eng::Layer, C_HUB_SCENE {
    int stats = 0, rebinds = 0;
    std::vector<std::string> order;
    void setStat() override { ++stats; order.push_back("setStat"); }
    void resetLayer() override { ++rebinds; order.push_back("resetLayer"); }
    void setVipTimeCheck() override {}
    void setExpTimeCheck() override {}
};

TEST_F(LayersTest, SlotsStartEmptyAndKeepTheLastRegistration) {
    using Get = eng::Node* (C_DATA_MANAGER::*)() const;
    using Set = void (C_DATA_MANAGER::*)(eng::Node*);
    struct Slot {
        const char* name;
        Set set;
        Get get;
    };
    const std::vector<Slot> slots = {
        {"main loading", &C_DATA_MANAGER::setMainLoadingSceneLayer, &C_DATA_MANAGER::getMainLoadingSceneLayer},
        {"main", &C_DATA_MANAGER::setMainSceneLayer, &C_DATA_MANAGER::getMainSceneLayer},
        {"game", &C_DATA_MANAGER::setGameSceneLayer, &C_DATA_MANAGER::getGameSceneLayer},
        {"bg", &C_DATA_MANAGER::setBgLayer, &C_DATA_MANAGER::getBgLayer},
        {"skill2", &C_DATA_MANAGER::setSkill2Layer, &C_DATA_MANAGER::getSkill2Layer},
        {"ui", &C_DATA_MANAGER::setUILayer, &C_DATA_MANAGER::getUILayer},
        {"joystick", &C_DATA_MANAGER::setJoystickLayer, &C_DATA_MANAGER::getJoystickLayer},
        {"lobby bg", &C_DATA_MANAGER::setLobbyBgLayer, &C_DATA_MANAGER::getLobbyBgLayer},
        {"lobby ui", &C_DATA_MANAGER::setLobbyUILayer, &C_DATA_MANAGER::getLobbyUILayer},
        {"lobby character", &C_DATA_MANAGER::setLobbyCharacterLayer, &C_DATA_MANAGER::getLobbyCharacterLayer},
        {"lobby parallax", &C_DATA_MANAGER::setLobbyParallaxNode, &C_DATA_MANAGER::getLobbyParallaxNode},
        {"in-game bg", &C_DATA_MANAGER::setInGameBgLayer, &C_DATA_MANAGER::getInGameBgLayer},
        {"in-game character", &C_DATA_MANAGER::setInGameCharacterLayer, &C_DATA_MANAGER::getInGameCharacterLayer},
        {"in-game parallax", &C_DATA_MANAGER::setInGameParallaxNode, &C_DATA_MANAGER::getInGameParallaxNode},
    };
    eng::Layer* a = eng::Layer::create();
    eng::Layer* b = eng::Layer::create();
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.name);
        // The earlier slots are already filled at this point, so an empty one also shows that no
        // two slots share their storage.
        EXPECT_EQ((dm->*s.get)(), nullptr);
        (dm->*s.set)(a);
        (dm->*s.set)(b);
        EXPECT_EQ((dm->*s.get)(), b);
    }
    // A reload leaves the registry alone.
    dm->initDataAll();
    for (const Slot& s : slots) EXPECT_EQ((dm->*s.get)(), b) << s.name;
}

TEST_F(LayersTest, HubRestoreAfterABattle) {
    // The hub lives on the stack, so the main slot has to be emptied at the end of the test,
    // before the store is left holding a dead pointer.
    FakeHub hub;
    eng::Layer* lobbyUI = eng::Layer::create();
    eng::Layer* lobbyChar = eng::Layer::create();
    eng::Layer* lobbyBg = eng::Layer::create();
    eng::Layer* lobbyParallax = eng::Layer::create();
    eng::Layer* battleUI = eng::Layer::create();
    dm->setMainSceneLayer(&hub);
    dm->setLobbyUILayer(lobbyUI);
    dm->setLobbyCharacterLayer(lobbyChar);
    dm->setLobbyBgLayer(lobbyBg);
    dm->setLobbyParallaxNode(lobbyParallax);
    // All five battle slots get the same node, one that no lobby slot holds, so a slot the restore
    // skips would still show it.
    for (auto set : {&C_DATA_MANAGER::setUILayer, &C_DATA_MANAGER::setSkill2Layer, &C_DATA_MANAGER::setInGameCharacterLayer,
                     &C_DATA_MANAGER::setInGameBgLayer, &C_DATA_MANAGER::setInGameParallaxNode})
        (dm->*set)(battleUI);
    dm->restoreHubLayers();
    EXPECT_EQ(dm->getUILayer(), dm->getLobbyUILayer());
    // The skill slot has no lobby twin of its own and goes back to the lobby's UI layer.
    EXPECT_EQ(dm->getSkill2Layer(), lobbyUI);
    EXPECT_EQ(dm->getInGameCharacterLayer(), dm->getLobbyCharacterLayer());
    // The battle's drops and camera steps find the lobby's street again.
    EXPECT_EQ(dm->getInGameBgLayer(), lobbyBg);
    EXPECT_EQ(dm->getInGameParallaxNode(), lobbyParallax);
    // The sequence is part of the rule: the hub's figures are set before its layers are bound
    // again.
    EXPECT_EQ(hub.order, (std::vector<std::string>{"setStat", "resetLayer"}));
    dm->setMainSceneLayer(nullptr);
}

// A main layer that is not a C_HUB_SCENE gives no hub. The restore must then leave out the two hub
// calls but still copy the lobby slots.
TEST_F(LayersTest, RestoreWithoutAHubOnlyMovesTheSlots) {
    eng::Layer* plain = eng::Layer::create();
    dm->setMainSceneLayer(plain);
    dm->setLobbyUILayer(plain);
    dm->restoreHubLayers();
    EXPECT_EQ(dm->getHub(), nullptr);
    EXPECT_EQ(dm->getUILayer(), plain);
}

// Values outside the range are pulled to the nearer end, 3.5 to 3 and -0.2 to 0, while both ends
// themselves pass unchanged.
TEST_F(LayersTest, SwingGaugeIsKeptBetweenZeroAndThree) {
    const std::vector<std::pair<float, float>> cases = {{3.5f, 3.0f}, {-0.2f, 0.0f}, {2.5f, 2.5f}, {3.0f, 3.0f}, {0.0f, 0.0f}};
    for (auto [in, out] : cases) {
        dm->setSwingGagePoint(in);
        EXPECT_FLOAT_EQ(dm->getSwingGagePoint(), out) << in;
    }
}

TEST_F(LayersTest, VolumesReadTheStoreOnEveryCall) {
    // A volume that was never stored reads as 0, which is why 0 after the reload means that the
    // 0.6 is gone.
    EXPECT_FLOAT_EQ(dm->getEffectVolum(), 0.0f);
    dm->setEffectVolum(0.6f);
    EXPECT_FLOAT_EQ(dm->getEffectVolum(), 0.6f);  // before the file is written
    reload();
    EXPECT_FLOAT_EQ(dm->getEffectVolum(), 0.0f);  // never flushed: lost with the restart
}

// A flush writes everything the store holds, not one key. Stop motion alone would stay in memory,
// but the review flag set after it flushes and takes it along, so swapping the two calls would
// lose it.
TEST_F(LayersTest, StopMotionWaitsForAFlushButReviewDoesNot) {
    dm->setIsStopMotion(true);
    dm->setIsReview(true);
    reload();
    EXPECT_TRUE(dm->getIsStopMotion());  // the review's flushing write carried it
    // No flushing write follows this one, so the reload brings back the earlier state.
    dm->setSwingModeOn(true);
    reload();
    EXPECT_FALSE(dm->getSwingModeOn());
}

}  // namespace

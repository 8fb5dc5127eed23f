// The hub's energy recharge: the catch-up of what was earned while the game was closed, the
// one-second countdown, the cap of 100 that recharge never passes (and never lowers), and a spend
// at full energy that starts a fresh interval instead of refilling at once.
#include <gtest/gtest.h>

#include "core/C_JSON_MGR.h"
#include "engine/visuals/Label.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"

namespace scenes_test {
namespace {

class LobbyEnergyTest : public LobbyFixture {
protected:
    // Energy, the full flag and the last recharge `sinceCharge` seconds ago, as the save holds
    // them when the hub is built; `connected` is what the last server-time ping found.
    void prepare(double energy, bool full, int sinceCharge, bool connected) {
        save->setDoubleForKey("power_roll", energy, false);
        save->setBoolForKey("power_charge_bool", full, false);
        save->setIntegerForKey("power_charge_time", kServerTime - sinceCharge, true);
        dm->initDataAll();
        dm->setServerTime(kServerTime);
        dm->setIsServerConnect(connected);
    }
    std::string countdown() const { return lobby->getEnergyTimeLabel()->getString(); }
    std::string energyText() const { return lobby->getEnergyLabel()->getString(); }
};

TEST_F(LobbyEnergyTest, CatchUpAndFirstTick) {
    struct Case {
        const char* name;
        double energy;
        bool full;
        int since;
        bool connected;
        double expectEnergy;
        int expectLeft;        // countdown after the first tick
        const char* expectLabel;
        bool expectFull;
    };
    const Case cases[] = {
        {"two whole intervals", 50, false, 1250, true, 70, 549, "09:09", false},
        {"three intervals reach the cap exactly", 75, false, 1800, true, 100, 0, "", true},
        {"above the cap stays", 120, true, 5000, true, 120, 0, "", true},
        {"less than an interval", 50, false, 100, true, 50, 499, "08:19", false},
        {"charge time in the future counts nothing", 50, false, -300, true, 50, 599, "09:59", false},
        {"no server: no catch-up", 50, false, 5000, false, 50, 599, "09:59", false},
    };
    for (const Case& c : cases) {
        prepare(c.energy, c.full, c.since, c.connected);
        runLobby();
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.expectEnergy) << c.name;
        EXPECT_EQ(lobby->getChargeTimeLeft(), c.expectLeft) << c.name;
        EXPECT_EQ(countdown(), c.expectLabel) << c.name;
        EXPECT_EQ(dm->getIsPowerCharge(), c.expectFull) << c.name;
    }
}

TEST_F(LobbyEnergyTest, CatchUpStampsTheChargeTimeAndWritesTheCap) {
    prepare(50, false, 1250, true);
    runLobby();
    EXPECT_EQ(dm->getPowerChargeTime(), kServerTime) << "restamped when steps were added";
    EXPECT_EQ(energyText(), "70");

    prepare(75, false, 1800, true);
    runLobby();
    EXPECT_DOUBLE_EQ(saveFile()["power_roll"].asDouble(), 100.0);
    EXPECT_TRUE(saveFile()["power_charge_bool"].asBool());
}

TEST_F(LobbyEnergyTest, IntervalRunningOutAddsTenUpToTheCap) {
    struct Case { double energy; double expect; bool full; };
    for (const Case c : {Case{50, 60, false}, Case{85, 95, false}, Case{95, 100, true}, Case{90, 100, true}}) {
        // One second left: the first tick runs it down, the next one recharges.
        prepare(c.energy, false, 599, true);
        runLobby();
        ASSERT_EQ(lobby->getChargeTimeLeft(), 0) << c.energy;
        lobby->updateTime(1.0f);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.expect) << c.energy;
        EXPECT_EQ(dm->getIsPowerCharge(), c.full) << c.energy;
        EXPECT_EQ(lobby->getChargeTimeLeft(), c.full ? 0 : 600) << c.energy << ": no countdown while full";
        EXPECT_DOUBLE_EQ(saveFile()["power_roll"].asDouble(), c.expect) << "written at each step";
    }
}

TEST_F(LobbyEnergyTest, FullEnergyTicksWithoutChange) {
    prepare(120, true, 0, true);
    runLobby();
    for (int i = 0; i < 700; ++i) lobby->updateTime(1.0f);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 120);
    EXPECT_EQ(countdown(), "");
}

TEST_F(LobbyEnergyTest, SpendAtFullStartsAFreshInterval) {
    prepare(100, true, 0, true);
    runLobby();
    ASSERT_TRUE(dm->getIsPowerCharge());
    // A stage entry 30 s before the hub ticks again: 5 spent, the moment stamped, the flag cleared.
    dm->minPowerRoll(5);
    dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime() - 30));
    dm->setIsPowerCharge(false);
    lobby->updateTime(1.0f);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 95) << "no recharge at once";
    EXPECT_EQ(lobby->getChargeTimeLeft(), 570);
    EXPECT_EQ(countdown(), "09:30");
    lobby->updateTime(1.0f);
    EXPECT_EQ(lobby->getChargeTimeLeft(), 569);
    for (int i = 0; i < 569; ++i) lobby->updateTime(1.0f);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 95);
    lobby->updateTime(1.0f);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 100) << "the interval's end recharges";
}

TEST_F(LobbyEnergyTest, SpendLongerThanAnIntervalAgoRechargesAtTheNextStep) {
    prepare(100, true, 0, true);
    runLobby();
    dm->minPowerRoll(5);
    dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime() - 700));
    dm->setIsPowerCharge(false);
    lobby->updateTime(1.0f);
    EXPECT_EQ(lobby->getChargeTimeLeft(), 0);
    lobby->updateTime(1.0f);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 100);
}

TEST_F(LobbyEnergyTest, TheHubTicksTheCountdownEverySecond) {
    prepare(50, false, 0, true);
    runLobby();
    ASSERT_EQ(lobby->getChargeTimeLeft(), 599);
    advance(10.0);
    EXPECT_EQ(lobby->getChargeTimeLeft(), 589);
    EXPECT_EQ(countdown(), "09:49");
}

}  // namespace
}  // namespace scenes_test

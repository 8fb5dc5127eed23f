// A fight pushed over the hub's running town battle: every kind that can be (the walkable town,
// a story stage, the kingdom, a boss fight, a raid, an arena, the timing-bar battle) starts with
// none of the town battle's units, shots or skills, leaves them alone while it runs, and hands
// them back whole when it leaves, by its own road or a bare pop: the same units in the same
// order, the town's hero still its battle's hero, and the battle going on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_UNIT_HANDLE.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "scenes/C_LEAVABLE_SCENE.h"
#include "scenes/SceneMakers.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "scenes/battle/C_BATTLE_LAYER.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/town/C_TOWN_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"

namespace scenes_test {
namespace {

struct Pushed {
    const char* name;
    const char* arg;
    // Leaves by its own road (C_LEAVABLE_SCENE) rather than a bare pop.
    bool ownRoad;
};
void PrintTo(const Pushed& p, std::ostream* os) { *os << p.name << (*p.arg ? " " : "") << p.arg; }

class FightOverTownBattleTest : public LobbyFixture, public ::testing::WithParamInterface<Pushed> {
protected:
    // The hub's town mode with map 0's stage 1 running and its first group out.
    C_TOWN_FIELD* townBattle() {
        if (!runLobby()) return nullptr;
        dm->setIsTutorialPop(true, 1);
        // The speed a player's save holds (the fights play at it and leave it as it is).
        dm->setGameSpeed(1.0f);
        lobby->buildTownField();
        C_TOWN_FIELD* f = lobby->getTownField();
        if (!f) return nullptr;
        settle();
        f->gameStart();
        EXPECT_EQ(f->startBattle(0, 1), "");
        for (int i = 0; i < 300 && !C_UNITMGR::init()->getMon(); ++i) step(1);
        return f;
    }
    static std::vector<C_UNIT*> listed(const C_UNITMGR::UnitList& list) { return {list.begin(), list.end()}; }
    static bool holdsAny(const C_UNITMGR::UnitList& list, const std::vector<C_UNIT*>& units) {
        return std::any_of(list.begin(), list.end(),
                           [&](C_UNIT* u) { return std::find(units.begin(), units.end(), u) != units.end(); });
    }
    // The scene the command channel's `scene push` makes, pushed as it pushes it, and the fade run out.
    eng::Node* push(const Pushed& p) {
        eng::Scene* s = nullptr;
        if (std::string(p.name) == "TEST_SCENE") {
            dm->setSelectStageType(1);
            dm->setSelectStageNum(1);
            dm->setStageDifficulty(1, 0);
            s = TEST_SCENE::scene();
        } else {
            std::string error;
            s = SceneMakers::instance().make(p.name, p.arg, error);
            EXPECT_TRUE(error.empty()) << error;
        }
        if (!s) return nullptr;
        eng::Director::getInstance()->pushSceneWithFade(s, 1.0f);
        advance(1.5);
        if (eng::Director::getInstance()->getRunningScene() != s) return nullptr;
        for (eng::Node* c : s->getChildren())
            if (dynamic_cast<C_BATTLE_LAYER*>(c)) return c;
        return nullptr;
    }
    void leave(eng::Node* layer, bool ownRoad) {
        auto* own = dynamic_cast<C_LEAVABLE_SCENE*>(layer);
        if (own && ownRoad) {
            own->leaveScene();
        } else {
            eng::Director::getInstance()->popScene();
        }
        for (int i = 0; i < 600 && runningLayer() != lobby; ++i) step(1);
        step(2);
    }
    // One kind pushed over a fresh hub's town battle and left.
    void pushOverTownBattleAndLeave(const Pushed& kind) {
        C_TOWN_FIELD* f = townBattle();
        ASSERT_NE(f, nullptr);
        C_UNITMGR* units = C_UNITMGR::init();
        ASSERT_NE(units->getMon(), nullptr) << "the town battle's first group";
        const std::vector<C_UNIT*> battle = listed(units->getUnitList()), residents = listed(units->getLobbyList());
        std::vector<C_UNIT_HANDLE> watched(battle.begin(), battle.end());
        watched.insert(watched.end(), residents.begin(), residents.end());
        C_UNIT* hero = f->getHero();
        ASSERT_NE(hero, nullptr);
        ASSERT_EQ(units->getBattleHero(), hero);

        eng::Node* above = push(kind);
        ASSERT_NE(above, nullptr);
        ASSERT_NE(above, lobby);
        units = C_UNITMGR::init();
        EXPECT_FALSE(holdsAny(units->getUnitList(), battle)) << "the fight above lists the town battle's units";
        EXPECT_FALSE(holdsAny(units->getLobbyList(), residents)) << "the fight above lists the town's residents";
        EXPECT_NE(units->getBattleHero(), hero);
        advance(3);
        for (const C_UNIT_HANDLE& h : watched) EXPECT_TRUE(h) << "a unit of the town went while the fight ran";
        if (auto* fight = dynamic_cast<C_AUTO_BATTLE_SCENE*>(above); fight && std::string(kind.name) == "KINGDOM_SCENE") {
            for (int i = 0; i < 100 && fight->getWaveNum() == 0; ++i) advance(0.1);
            EXPECT_GT(fight->getWaveNum(), 0) << "the kingdom's waves wait on no monster of the town";
        }

        leave(above, kind.ownRoad);
        ASSERT_EQ(runningLayer(), lobby);
        units = C_UNITMGR::init();
        EXPECT_EQ(listed(units->getUnitList()), battle) << "the town battle's units, in their order";
        EXPECT_EQ(listed(units->getLobbyList()), residents) << "the town's residents, in their order";
        EXPECT_EQ(units->getBattleHero(), hero);
        ASSERT_EQ(f->getHero(), hero);
        EXPECT_GT(hero->getHp(), 0);
        EXPECT_TRUE(f->isBattleRunning());
        // The battle goes on: its clock counts and its hero is still the one the monsters find.
        const float played = f->getPlayTime();
        advance(2);
        EXPECT_GT(f->getPlayTime(), played);
        EXPECT_EQ(units->getHero(), hero);
    }
};

TEST_P(FightOverTownBattleTest, StartsWithoutTheTownsUnitsAndHandsThemBackWhole) { pushOverTownBattleAndLeave(GetParam()); }

const Pushed kKinds[] = {
    {"LOBBY_SCENE", "", true},   {"TEST_SCENE", "", true},       {"KINGDOM_SCENE", "440", true},
    {"KINGDOM_SCENE", "1", false}, {"BOSS_WEEK_SCENE", "", true}, {"RAID_SCENE_TEST", "1", true},
    {"PVP_SCENE", "", true},     {"C_GAME_SCENE", "", false},
};
INSTANTIATE_TEST_SUITE_P(Kinds, FightOverTownBattleTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Pushed>& info) {
                             return std::string(info.param.name) + (info.param.ownRoad ? "_OwnRoad" : "_Popped") +
                                    (*info.param.arg ? std::string("_") + info.param.arg : "");
                         });

}  // namespace
}  // namespace scenes_test

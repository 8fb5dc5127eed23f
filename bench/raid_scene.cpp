// One frame of the raid fight as the engine runs it: the real RAID_SCENE with its top bar, skill
// and potion bars and ability panel, the hero and five pets against the raid boss built from the
// server's record, and the damage board of the five best and the player, re-sorted and placed
// again every frame (the fight does it once a second), through the director's whole step
// (update1 with the panel's refresh, the registries, actions, skeletons and the display refresh
// in draw). The end checks are stopped and the hero and the boss are healed each frame so that
// every frame measures the same fight. The figure to read is the frame's time against the
// 16.7 ms a 60-Hz frame has.
#include <benchmark/benchmark.h>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "bench/BenchFight.h"
#include "engine/core/Director.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/raid/RAID_SCENE.h"
#include "screens/boss/C_DAMAGE_SLOT_MGR.h"
#include "tests/support/EngineFixture.h"

namespace {
constexpr float kFrame = 1.0f / 60;
const char* const kBoss =
    R"({"mon_id":7001,"raid_mon_type":1,"hp":2000000,"hp_max":2000000,"attack_type":1,"mp":500,"mp_max":500,)"
    R"("atk_min":40,"atk_max":60,"atk_magic":50,"def":20,"def_magic":10,"crt":5,"crt_dmg":50,"acc":60,"die_def":100})";
const char* const kRanking =
    R"({"raid_rank":[{"user_name":"Ash","damage":900},{"user_name":"Elm","damage":700},)"
    R"({"user_name":"Oak","damage":500},{"user_name":"Yew","damage":300},{"user_name":"Fir","damage":100}]})";
}  // namespace

static void BM_RaidFrame(benchmark::State& state) {
    testing_support::TempDir dir;
    C_DATA_MANAGER* dm = bench_game::startFight(dir.path(), [](int j) { return j < 5; });
    dm->setRaidNum(0);
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    server->readJsonRaid(kBoss);
    eng::Scene* scene = RAID_SCENE::scene();
    auto* raid = dynamic_cast<RAID_SCENE*>(scene->getChildren().front());
    eng::Director* d = eng::Director::getInstance();
    d->runWithScene(scene);
    // The fight's own ranking request is answered first ("1", no board); the five best come after.
    bench_game::settleRequests();
    server->readJsonRankListRaid(kRanking);
    for (int i = 0; i < 60 * 5; ++i) d->step(kFrame);
    if (!raid->hasDamageBoard()) {
        state.SkipWithError("the damage board was not built");
        bench_game::stopManagers();
        return;
    }
    raid->unschedule(&C_AUTO_BATTLE_SCENE::checkClear);
    raid->unschedule(&C_AUTO_BATTLE_SCENE::checkFailed);
    C_DAMAGE_SLOT_MGR* board = C_DAMAGE_SLOT_MGR::getInstance();
    for (auto _ : state) {
        for (C_UNIT* u : {raid->getHero(), raid->getBossUnit()})
            if (u) u->setHpHeal(u->getMaxHp());
        board->updateDamage(raid->board());
        board->sortSlots(raid->board());
        board->resetPosition(raid->board());
        d->step(kFrame);
    }
    int pets = 0;
    for (int i = 0; i < 5; ++i) pets += raid->getPet(i) ? 1 : 0;
    state.counters["pets"] = pets;
    state.counters["board_rows"] = board->getListSize(raid->board());
    state.counters["units"] = static_cast<double>(C_UNITMGR::getInstance()->getUnitList().size());
    raid->gameOver(raid);
    bench_game::stopManagers();
}
BENCHMARK(BM_RaidFrame)->Unit(benchmark::kMicrosecond);

// One frame of the ranked arena as the engine runs it: the real PVP_SCENE with its top bar, skill
// and potion bars and ability panel, the player's hero and five pets against the stored opponent
// and its five pets, through the director's whole step (update1 with its four panel refreshes,
// the registries, actions, skeletons and the display refresh in draw). The end checks are
// stopped and both heroes are healed each frame so that every frame measures the same fight.
// The figure to read is the frame's time against the 16.7 ms a 60-Hz frame has.
#include <benchmark/benchmark.h>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "bench/BenchFight.h"
#include "engine/core/Director.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/arena/PVP_SCENE.h"
#include "tests/support/EngineFixture.h"

namespace {
constexpr float kFrame = 1.0f / 60;
const char* const kOpponent =
    R"({"user_name":"Rival","user_level":30,"rank_point":1100,"attack_power":1234,"hp":5000,"mp":500,)"
    R"("atk_min":50,"atk_max":60,"select_skill":[0,7,15],"select_skill_level":[1,2,3],"select_pet_count":5,)"
    R"("pet_type":[0,1,2,3,4],"pet_level":[3,4,5,6,7],"costume_type":2,"costume_payment":0,"guild_mark_no":1,)"
    R"("potion_ea":[1,1,1,1,1,1],"potion_level":[0,0,0,0,0,0]})";
}  // namespace

static void BM_RankedArenaFrame(benchmark::State& state) {
    testing_support::TempDir dir;
    bench_game::startFight(dir.path(), [](int j) { return j < 5; });
    C_SERVER_DATA_MANAGER::init()->readJsonPvp(kOpponent);
    eng::Scene* scene = PVP_SCENE::scene();
    auto* arena = dynamic_cast<C_ARENA_SCENE*>(scene->getChildren().front());
    eng::Director* d = eng::Director::getInstance();
    d->runWithScene(scene);
    for (int i = 0; i < 60 * 4; ++i) d->step(kFrame);
    arena->unschedule(&C_ARENA_SCENE::checkClear);
    arena->unschedule(&C_ARENA_SCENE::checkFailed);
    for (auto _ : state) {
        for (C_UNIT* u : {arena->getHero(), arena->getOpponent()})
            if (u) u->setHpHeal(u->getMaxHp());
        d->step(kFrame);
    }
    int pets = 0, theirs = 0;
    for (int i = 0; i < 5; ++i) {
        pets += arena->getPet(i) ? 1 : 0;
        theirs += arena->getOpponentPet(i) ? 1 : 0;
    }
    state.counters["pets"] = pets;
    state.counters["opponent_pets"] = theirs;
    state.counters["units"] = static_cast<double>(C_UNITMGR::getInstance()->getUnitList().size());
    arena->gameOver(arena);
    bench_game::stopManagers();
}
BENCHMARK(BM_RankedArenaFrame)->Unit(benchmark::kMicrosecond);

// Ten rounds of the endless arena over the lobby, each played as the game plays it with the
// straight-on restart ticked: the stored opponent is read, the arena pushed, the opponent felled,
// the win shown, and the arena pops itself back to the lobby to ask the (scripted) server for the
// next one. What is read: the wall time of the ten rounds, and whether the live object count,
// the lobby's node count and its open popups are back at the lobby's once the last arena has
// gone ("objects_left", "nodes_left", "popups_left" near 0), so rounds leave nothing behind.
#include <benchmark/benchmark.h>

#include "battle/units/C_UNIT.h"
#include "bench/BenchGame.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/arena/PVP_INFINITY_SCENE.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kRounds = 10;
const char* const kOpponent =
    R"({"user_name":"Rival","user_level":3,"rank_point":1000,"attack_power":12,"hp":50,"mp":50,)"
    R"("atk_min":1,"atk_max":2,"select_skill":[0,1,2],"select_skill_level":[1,1,1],"select_pet_count":2,)"
    R"("pet_type":[0,1],"pet_level":[1,1],"costume_type":0,"costume_payment":0,"guild_mark_no":1,)"
    R"("potion_ea":[1,1,1,1,1,1],"potion_level":[0,0,0,0,0,0]})";

int nodesUnder(eng::Node* n) {
    int k = 1;
    for (eng::Node* c : n->getChildren()) k += nodesUnder(c);
    return k;
}

eng::Node* front() {
    eng::Scene* s = eng::Director::getInstance()->getRunningScene();
    return s && !s->getChildren().empty() ? s->getChildren().front() : nullptr;
}

// Steps until `done` holds, at most `frames` frames; whether it came.
template <class Done>
bool stepUntil(Done done, int frames) {
    for (int n = 0; n < frames && !done(); ++n) eng::Director::getInstance()->step(kFrame);
    return done();
}

// Frames of the lobby running on its own.
void settle(float seconds) {
    for (int n = 0; n < static_cast<int>(seconds * 60); ++n) eng::Director::getInstance()->step(kFrame);
}
// One round: the stored opponent read, the arena pushed over the lobby and started, the opponent
// felled, and the arena gone again by its straight-on restart; false when a step never came.
bool playRound() {
    eng::Director* d = eng::Director::getInstance();
    C_SERVER_DATA_MANAGER::init()->readJsonPvpInfinity(kOpponent);
    eng::Scene* s = PVP_INFINITY_SCENE::scene();
    auto* arena = dynamic_cast<C_ARENA_SCENE*>(s->getChildren().front());
    if (!arena) return false;
    d->pushScene(s);
    if (!stepUntil([arena] { return arena->isStarted(); }, 60 * 5)) return false;
    if (C_UNIT* o = arena->getOpponent()) o->setDie();
    if (!stepUntil([] { return front() && front()->className() == "LOBBY_SCENE_01"; }, 60 * 20)) return false;
    settle(2);
    return true;
}
}  // namespace

static void BM_TenEndlessRounds(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::LogCapture::instance().setLimit(1000);
    testing_support::TempDir dir;
    bench_game::startManagers(dir.path());
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Director* d = eng::Director::getInstance();
    d->runWithScene(LOBBY_SCENE_01::scene());
    // Its entrance, the first day's attendance board (3.5 s in) and the guide's box are up.
    settle(8);
    dm->setIsAutoRestart_InfinityPvp(true, false);
    dm->resetCompetitionCount(0);
    // The first round fills the caches (textures, frames, skeleton data) that stay for the next;
    // the lobby's own boxes (the attendance board, the guide's) are closed so that nothing of
    // the lobby's changes the count meanwhile.
    playRound();
    C_POPUP_MGR::init()->deleteAll();
    settle(2);
    const long long lobby = static_cast<long long>(eng::Ref::liveObjectCount());
    const int lobbyNodes = nodesUnder(d->getRunningScene());
    const size_t lobbyPopups = C_POPUP_MGR::init()->getPopupList().size();
    int played = 0;
    for (auto _ : state)
        for (int round = 0; round < kRounds && playRound(); ++round) ++played;
    // The last round's toasts fade out first.
    settle(5);
    state.counters["rounds"] = played;
    state.counters["nodes_left"] = nodesUnder(d->getRunningScene()) - lobbyNodes;
    state.counters["popups_left"] =
        static_cast<double>(C_POPUP_MGR::init()->getPopupList().size()) - static_cast<double>(lobbyPopups);
    state.counters["lobby_objects"] = static_cast<double>(lobby);
    state.counters["objects_left"] = static_cast<double>(static_cast<long long>(eng::Ref::liveObjectCount()) - lobby);
    bench_game::stopManagers();
}
BENCHMARK(BM_TenEndlessRounds)->Unit(benchmark::kMillisecond)->Iterations(1);

// The ranking and arena screens: opening the lobby's overview and the hub's ranking window (two
// lists of 100 rows each, both lists already held by the client), opening the arena hub with an
// opponent of five pets, and one frame while a 100-row list moves under the finger, as a share
// of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <json/json.h>

#include "bench/BenchScreens.h"
#include "engine/ui/ScrollView.h"
#include "screens/arena/PopupCompetition.h"
#include "screens/ranking/PopupRanking.h"
#include "screens/ranking/PopupRankingAll.h"

using namespace eng;

namespace {

std::string list(const char* member) {
    Json::Value v;
    for (int i = 0; i < 100; ++i) {
        Json::Value r;
        r["user_name"] = "Bot_" + std::to_string(i + 1);
        r["user_level"] = 200 - i;
        r["user_exp"] = 1e6 - i;
        r["attack_power"] = Json::Int64(3'000'000'000LL - i);
        r["win"] = i;
        r["lose"] = 100 - i;
        r["rank_point"] = 2000 - i;
        v[member].append(r);
    }
    return Json::writeString(Json::StreamWriterBuilder(), v);
}

struct World : BenchScreens {
    World() {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
        C_DATA_MANAGER::getInstance()->setBgLayer(hub);
        C_SERVER_DATA_MANAGER* c = C_SERVER_DATA_MANAGER::getInstance();
        c->readJsonRankListLevel(list("level_rank"));
        c->readJsonRankListAttackPower(list("attack_power_rank"));
        c->readJsonRankListPvp(list("pvp_rank"));
        Json::Value copy;
        copy["user_name"] = "Rival";
        copy["select_pet_count"] = 5;
        for (int i = 0; i < 5; ++i) copy["pet_type"].append(i);
        copy["pet_level"] = copy["pet_type"];
        c->readJsonPvp(Json::writeString(Json::StreamWriterBuilder(), copy));
    }
    ~World() {
        C_POPUP_MGR::getInstance()->deleteAll();
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, nullptr);
    }
};

template <class T>
void openAndClose(benchmark::State& state, int value) {
    World w;
    for (auto _ : state) {
        T* p = w.open<T>(value);
        state.PauseTiming();
        benchmark::DoNotOptimize(p);
        C_POPUP_MGR::getInstance()->deletePopup(p);
        Director::getInstance()->step(1.0f / 60);
        state.ResumeTiming();
    }
}

}  // namespace

static void BM_RankingOverviewOpen(benchmark::State& state) { openAndClose<PopupRankingAll>(state, C_POPUP_MGR::POPUP_RANKING_ALL); }
BENCHMARK(BM_RankingOverviewOpen)->Unit(benchmark::kMillisecond);

static void BM_RankingWindowOpen(benchmark::State& state) { openAndClose<PopupRanking>(state, C_POPUP_MGR::POPUP_RANKING); }
BENCHMARK(BM_RankingWindowOpen)->Unit(benchmark::kMillisecond);

static void BM_ArenaHubOpenWithFivePets(benchmark::State& state) {
    openAndClose<PopupCompetition>(state, C_POPUP_MGR::POPUP_COMPETITION);
}
BENCHMARK(BM_ArenaHubOpenWithFivePets)->Unit(benchmark::kMillisecond);

// One frame while the window's filled level list moves under the finger.
static void BM_RankingListDragFrame(benchmark::State& state) {
    World w;
    auto* p = w.open<PopupRanking>(C_POPUP_MGR::POPUP_RANKING);
    p->setTab(0);
    for (int i = 0; i < 70; ++i) Director::getInstance()->step(1.0f / 60);
    BenchScreens::timeScrollFrames(state, p->getView(0));
}
BENCHMARK(BM_RankingListDragFrame)->Unit(benchmark::kMillisecond);

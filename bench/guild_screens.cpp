// The guild screens: opening the guild screen with 20 members and the ranking reply stored,
// opening the mark choice (100 mark buttons), in ms; and one frame (update and offscreen render)
// while the member page scrolls, as a share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <chrono>
#include <string>

#include "bench/BenchScreens.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/ScrollView.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/guild/PopupGuild.h"
#include "screens/guild/PopupGuildMark.h"

using namespace eng;

namespace {

std::string json(const Json::Value& v) { return Json::FastWriter().write(v); }

// The shared screen world with a guild of 20 members, 20 ranked guilds in the client's reply
// slots (no network) and the guild's hint already seen.
struct World : BenchScreens {
    C_SERVER_GUILD_MANAGER* guild = nullptr;
    World() {
        guild = C_SERVER_GUILD_MANAGER::init();
        C_GUILD_MGR::init();
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        dm->setTutorialPopNow(24);
        Json::Value info;
        info["guild_name"] = "Thorns";
        info["guild_master"] = dm->getUserName();
        info["guild_level"] = 3;
        info["guild_exp"] = 4200;
        info["list_no"] = 1;
        info["guild_mark_no"] = 37;
        info["guild_mem_cnt_now"] = 20;
        guild->readJsonGuildInfo(json(info));
        Json::Value members, ranks;
        for (int i = 0; i < 20; ++i) {
            Json::Value m;
            m["user_name"] = "Member" + std::to_string(i + 1);
            m["user_uuid"] = "key-" + std::to_string(i + 1);
            m["user_level"] = 50 + i;
            m["user_attack_power_now"] = 10000 * (i + 1);
            m["guild_contribution_point"] = 100 * i;
            members["guild_member_list"].append(m);
            Json::Value g;
            g["guild_name"] = "Guild" + std::to_string(i + 1);
            g["guild_master"] = "Master" + std::to_string(i + 1);
            g["guild_mark_no"] = 1 + i;
            g["guild_level"] = 20 - i;
            g["guild_contribution_point"] = 5000 - 100 * i;
            ranks["guild_rank"].append(g);
        }
        guild->readJsonGuildMemberList(json(members));
        guild->readJsonGuildRankList(json(ranks));
    }
    ~World() {
        C_GUILD_MGR::release();
        C_SERVER_GUILD_MANAGER::release();
    }
    // The guild screen as its opener leaves it: registered, refreshed, member rows built and the
    // ranking rows filled.
    PopupGuild* openScreen() {
        auto* s = open<PopupGuild>(C_POPUP_MGR::POPUP_GUILD);
        C_POPUP_MGR::getInstance()->setCheckPopup(s);
        s->setUpdate();
        C_GUILD_MGR::getInstance()->setGuildMemberSlot();
        s->updateRankListLevel(0);
        return s;
    }
};

}  // namespace

static void BM_GuildScreenOpen20Members(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        PopupGuild* s = w.openScreen();
        state.PauseTiming();
        benchmark::DoNotOptimize(C_GUILD_MGR::getInstance()->getGuildMemberListSize());
        C_POPUP_MGR::getInstance()->deletePopup(s);
        Director::getInstance()->step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GuildScreenOpen20Members)->Unit(benchmark::kMillisecond);

static void BM_GuildMarkChoiceOpen(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        auto* p = w.open<PopupGuildMark>(C_POPUP_MGR::POPUP_GUILD_MARK);
        state.PauseTiming();
        benchmark::DoNotOptimize(p->getMarkButton(100));
        C_POPUP_MGR::getInstance()->deletePopup(p);
        Director::getInstance()->step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GuildMarkChoiceOpen)->Unit(benchmark::kMillisecond);

// One frame with the member page moving: the frame's update and its offscreen render.
static void BM_GuildMemberPageScrollFrame(benchmark::State& state) {
    World w;
    PopupGuild* s = w.openScreen();
    Director* d = Director::getInstance();
    for (int i = 0; i < 30; ++i) d->step(1.0f / 60);
    auto renderer = SdlRenderer::createOffscreen(480, 270);
    RenderService::instance().renderFrame(*renderer);
    ui::ScrollView* view = s->getPage(0);
    const float span = view->getInnerContainerSize().height - view->getContentSize().height;
    float y = -span;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        y += 7;
        if (y > 0) y = -span;
        view->setInnerContainerPosition(Vec2(0, y));
        d->step(1.0f / 60);
        RenderService::instance().renderFrame(*renderer);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["rows"] = C_GUILD_MGR::getInstance()->getGuildMemberListSize();
    if (state.iterations()) state.counters["pct_of_16.7ms"] = 100.0 * seconds / state.iterations() / (1.0 / 60);
    renderer.reset();
}
BENCHMARK(BM_GuildMemberPageScrollFrame)->Unit(benchmark::kMillisecond);

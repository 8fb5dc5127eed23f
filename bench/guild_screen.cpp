// The guild screen with 20 members and a ranking of 20 guilds: opening it (the frame, its pages
// and boss cells, the member rows built from the member reply, the own-guild values and the
// ranking rows filled from the ranking reply), the member view of one member, the mark choice
// with its 100 mark buttons, and one frame
// (update and offscreen render) while the member page scrolls, as a share of a 60 Hz frame.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "bench/BenchScreens.h"
#include "engine/ui/ScrollView.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/guild/PopupGuild.h"
#include "screens/guild/PopupGuildMark.h"

using namespace eng;

namespace {

std::string text(const Json::Value& v) { return Json::FastWriter().write(v); }

std::string twentyMembers(const std::string& master) {
    Json::Value v;
    for (int i = 0; i < 20; ++i) {
        Json::Value e;
        e["list_no"] = i + 1;
        e["is_master"] = i == 0 ? 1 : 0;
        e["user_name"] = i == 0 ? master : "Member" + std::to_string(i);
        e["user_uuid"] = "key" + std::to_string(1000000000000 + i);
        e["user_level"] = 50 + i;
        e["user_attack_power_max"] = 10000 * (i + 1);
        e["contribution_point"] = 7 * i;
        e["latest_connect_time"] = "2026-12-28 00:00:00";
        v["guild_member_list"].append(e);
    }
    return text(v);
}

std::string twentyGuilds() {
    Json::Value v;
    for (int i = 0; i < 20; ++i) {
        Json::Value e;
        e["guild_name"] = "Guild" + std::to_string(i);
        e["guild_master"] = "Master" + std::to_string(i);
        e["guild_mark_no"] = 1 + i;
        e["guild_level"] = 30 - i;
        e["guild_contribution_point"] = 1000 - i;
        v["guild_rank"].append(e);
    }
    return text(v);
}

struct World : BenchScreens {
    C_SERVER_GUILD_MANAGER* guild = nullptr;
    World() {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        dm->setTutorialPopNow(24);
        guild = C_SERVER_GUILD_MANAGER::init();
        C_GUILD_MGR::init();
        Json::Value info;
        info["guild_name"] = "Thorns";
        info["guild_master"] = dm->getUserName();
        info["guild_level"] = 3;
        info["guild_exp"] = 4000;
        info["list_no"] = 1;
        info["guild_mark_no"] = 7;
        info["guild_mem_cnt_now"] = 20;
        guild->readJsonGuildInfo(text(info));
        guild->readJsonGuildMemberList(twentyMembers(dm->getUserName()));
        guild->readJsonGuildRankList(twentyGuilds());
    }
    ~World() {
        C_POPUP_MGR::getInstance()->deleteAll();
        C_GUILD_MGR::release();
        C_SERVER_GUILD_MANAGER::release();
    }
    // What the screen does from the factory to its filled pages.
    PopupGuild* openScreen() {
        auto* s = open<PopupGuild>(C_POPUP_MGR::POPUP_GUILD);
        C_POPUP_MGR::getInstance()->setCheckPopup(s);
        C_GUILD_MGR::getInstance()->setGuildMemberSlot();
        s->setUpdate();
        s->updateRankListLevel(0);
        return s;
    }
};

}  // namespace

static void BM_GuildScreenOpen20Members20Guilds(benchmark::State& state) {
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
BENCHMARK(BM_GuildScreenOpen20Members20Guilds)->Unit(benchmark::kMillisecond);

// One frame with the member page moving: the frame's update and its offscreen render.
static void BM_GuildMemberPageScrollFrame(benchmark::State& state) {
    World w;
    PopupGuild* s = w.openScreen();
    BenchScreens::timeScrollFrames(state, s->getPage(0));
    state.counters["rows"] = C_GUILD_MGR::getInstance()->getGuildMemberListSize();
}
BENCHMARK(BM_GuildMemberPageScrollFrame)->Unit(benchmark::kMillisecond);

// The mark choice over the guild: its grid of 100 mark buttons, the frame on the current mark.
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

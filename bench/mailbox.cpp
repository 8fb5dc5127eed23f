// The mailbox with 100 gift mails: building its rows from the gift reply (each row logs a line)
// over an empty log and over a full one, opening the box over a full log, and one frame (update
// and offscreen render) while the gift list scrolls, as a share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "bench/BenchLog.h"
#include "bench/BenchScreens.h"
#include "engine/ui/ScrollView.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_POST_MGR.h"
#include "screens/mail/PopupPost.h"

using namespace eng;

namespace {

std::string hundredGifts() {
    Json::Value v;
    for (int i = 0; i < 100; ++i) {
        Json::Value e;
        e["list_no"] = i + 1;
        e["post_title"] = "Gift " + std::to_string(i + 1);
        e["post_desc"] = "A present from the Thornwick team";
        e["gift_type"] = 1 + i % 5;
        e["gift_value"] = 100 * (i + 1);
        v["post"].append(e);
    }
    return Json::FastWriter().write(v);
}

// The shared screen world, with the 100 gifts in the client's reply slot (no network) and the
// mail lists' managers dropped at the end.
struct World : BenchScreens {
    World() { C_SERVER_DATA_MANAGER::getInstance()->readJsonPost(hundredGifts(), 1); }
    ~World() {
        C_POST_MGR::release();
        C_MEMBERSHIP_MGR::release();
    }
    PopupPost* openBox() { return open<PopupPost>(35); }
};

// Before each round: a log at its limit stays so by itself; an empty one is emptied again.
void logFor(benchmark::State& state, bool full, bool first) {
    if (full && first) bench::fillLogToItsLimit();
    if (!full) eng::LogCapture::instance().clear();
    state.SetLabel(full ? "full log" : "empty log");
}

}  // namespace

// The 100 rows built from the gift reply (notice rows from an empty notice reply); Arg 1 over a
// log at its limit.
static void BM_MailboxBuild100Gifts(benchmark::State& state) {
    World w;
    const bool full = state.range(0) == 1;
    logFor(state, full, true);
    for (auto _ : state) {
        state.PauseTiming();
        logFor(state, full, false);
        PopupPost* box = w.openBox();
        state.ResumeTiming();
        box->setList(0);
        state.PauseTiming();
        benchmark::DoNotOptimize(C_POST_MGR::getInstance()->getListSize());
        C_POPUP_MGR::getInstance()->deletePopup(box);
        Director::getInstance()->step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MailboxBuild100Gifts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening the box with its 100 gift rows over a log at its limit: the box and its rows (the frame
// that shows it and the closing left out). The target is 4 ms.
static void BM_MailboxOpen100GiftsFullLog(benchmark::State& state) {
    World w;
    logFor(state, true, true);
    for (auto _ : state) {
        PopupPost* box = w.openBox();
        box->setList(0);
        state.PauseTiming();
        C_POPUP_MGR::getInstance()->deletePopup(box);
        Director::getInstance()->step(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["log_lines"] = static_cast<double>(eng::LogCapture::instance().lines().size());
}
BENCHMARK(BM_MailboxOpen100GiftsFullLog)->Unit(benchmark::kMillisecond);

// One frame with the gift list moving: the frame's update and its offscreen render.
static void BM_MailboxScrollFrame100Gifts(benchmark::State& state) {
    World w;
    PopupPost* box = w.openBox();
    box->setList(0);
    box->touchTab(1);
    BenchScreens::timeScrollFrames(state, box->getScrollView(1));
    state.counters["rows"] = C_POST_MGR::getInstance()->getListSize();
}
BENCHMARK(BM_MailboxScrollFrame100Gifts)->Unit(benchmark::kMillisecond);

// The chat window's cost: a full window (40 lines) taking one more line each frame, and a
// channel's 40-line buffer built in one frame. No server: the lines are handed to the handlers.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "screens/chat/C_SIMPLECHAT_MGR.h"
#include "screens/chat/PopupChatting.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

namespace {

const std::string kData = std::string(THORNWICK_SOURCE_DIR) + "/data";
// About 16.667; the label in the first benchmark keeps four characters of its text, "16.6".
constexpr double kFrameMs = 1000.0 / 60.0;

// Owns the whole setting of one benchmark call: a temporary save directory, the managers, a
// running scene and the open chat window. The destructor takes it down again, so the next call
// starts from a new directory.
struct World {
    std::string dir;
    PopupChatting* window = nullptr;
    World() {
        eng::LogCapture::instance().setEcho(false);
        eng::LogCapture::instance().setLimit(1000);
        // mkdtemp overwrites the six X's in place, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/thornwick-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        auto* fu = eng::FileUtils::getInstance();
        fu->setWritablePath(dir);
        fu->setResourceRoot(kData);
        eng::Director::resetInstance();
        C_SETTINGS::init()->set("chat_server_test_url", "");  // no connection: lines come from here
        C_XML_MGR::init()->loadXmlDataAll();
        C_JSON_MGR* j = C_JSON_MGR::init();
        j->readJson(false);
        j->readTimeJson();
        C_DATA_MANAGER::init()->initDataAll();
        C_TEXT_MGR::init()->loadTextDataAll(2);
        C_POPUP_MGR::init();
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->step();
        window = dynamic_cast<PopupChatting*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CHATTING));
        window->showPopup(scene);
        // The window's first frame is spent here, outside the timed loops.
        eng::Director::getInstance()->step();
    }
    ~World() {
        // The popups go first, while the scene and the managers they were built over still exist;
        // `window` must not be used after this.
        C_POPUP_MGR::release();
        eng::Director::resetInstance();
        C_SIMPLECHAT_MGR::release();
        C_TEXT_MGR::release();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        C_SETTINGS::init()->resetOverrides();
        // With an error code, a failed removal is ignored instead of thrown; an exception leaving
        // a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// One chat message as JSON text, with the numbers in quotes: i = 7 says "line number 7 of the
// day".
std::string line(int i) {
    return R"({"user_num":"1000777","level":"42","user_name":"Talker","user_saying":"line number )" +
           std::to_string(i) + R"( of the day","user_ranking":"321"})";
}

void BM_FullWindowOneLineAFrame(benchmark::State& state) {
    World w;
    for (int i = 0; i < 40; ++i) w.window->mySaying(nullptr, line(i));
    int n = 40;
    for (auto _ : state) {
        // The rising number makes each line's text new. Building the string is part of the
        // measured time, as is the step.
        w.window->mySaying(nullptr, line(n++));
        eng::Director::getInstance()->step();
    }
    // The share of a 60 Hz frame: the reported time divided by 16.7 ms.
    state.SetLabel("of a " + std::to_string(kFrameMs).substr(0, 4) + " ms frame");
}
BENCHMARK(BM_FullWindowOneLineAFrame)->Unit(benchmark::kMillisecond);

void BM_FortyLineBufferInOneFrame(benchmark::State& state) {
    World w;
    // Built once, outside the timing. The comma is written before each entry but the first, which
    // keeps the array valid JSON. Its keys differ from those of line(): `user_level`, a bare
    // number, and `user_message`.
    std::string buffer = "[";
    for (int i = 0; i < 40; ++i)
        buffer += std::string(i ? "," : "") + R"({"user_num":"1000777","user_level":42,"user_ranking":"321",)" +
                  R"("user_name":"Talker","user_message":"buffered line )" + std::to_string(i) + "\"}";
    buffer += "]";
    for (auto _ : state) {
        // Each pass enters channel 1 again before handing over the buffer, so the time covers both
        // handlers and the frame that follows.
        w.window->enterChannel(nullptr, R"({"success":"true","channel_number":"1"})");
        w.window->chatMessageBuffer(nullptr, buffer);
        eng::Director::getInstance()->step();
    }
}
BENCHMARK(BM_FortyLineBufferInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

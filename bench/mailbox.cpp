// The mailbox with 100 gift mails: building its rows from the gift reply, and one frame (update
// and offscreen render) while the gift list scrolls, as a share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/C_JSON_MGR.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/ScrollView.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_POST_MGR.h"
#include "screens/mail/PopupPost.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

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

struct World {
    std::string dir;
    Scene* scene = nullptr;
    Layer* hub = nullptr;

    World() {
        char tmpl[] = "/tmp/thornwick-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        Director::resetInstance();
        LogCapture::instance().setEcho(false);
        auto* fu = FileUtils::getInstance();
        fu->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
        fu->setWritablePath(dir);
        Director* d = Director::getInstance();
        d->getView().setFrameSize({480, 270});
        d->getView().setDesignResolutionSize(480, 270, ResolutionPolicy::SHOW_ALL);
        // No network: the lists are put into the client's reply slots directly.
        HttpClient::setDefaultTransport(std::make_shared<FakeTransport>());
        C_XML_MGR::init()->loadXmlDataAll();
        C_TEXT_MGR::init()->loadTextDataAll(2);
        C_JSON_MGR::init()->readJson(false);
        C_DATA_MANAGER::init()->initDataAll();
        C_POPUP_MGR::init();
        C_SERVER_DATA_MANAGER::init()->readJsonPost(hundredGifts(), 1);
        scene = Scene::create();
        d->runWithScene(scene);
        d->step();
        hub = Layer::create();
        scene->addChild(hub);
        C_DATA_MANAGER::getInstance()->setMainSceneLayer(hub);
    }
    ~World() {
        HttpClient::destroyInstance();
        C_POST_MGR::release();
        C_MEMBERSHIP_MGR::release();
        C_POPUP_MGR::release();
        C_SERVER_DATA_MANAGER::release();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        Director::resetInstance();
        HttpClient::setDefaultTransport(nullptr);
        std::filesystem::remove_all(dir);
    }
    PopupPost* openBox() {
        auto* p = static_cast<PopupPost*>(C_POPUP_MGR::getInstance()->createPopup(35));
        p->showPopup(hub);
        return p;
    }
};

}  // namespace

// The 100 rows built from the gift reply (notice rows from an empty notice reply).
static void BM_MailboxBuild100Gifts(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        state.PauseTiming();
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
BENCHMARK(BM_MailboxBuild100Gifts)->Unit(benchmark::kMillisecond);

// One frame with the gift list moving: the frame's update and its offscreen render.
static void BM_MailboxScrollFrame100Gifts(benchmark::State& state) {
    World w;
    PopupPost* box = w.openBox();
    box->setList(0);
    box->touchTab(1);
    Director* d = Director::getInstance();
    for (int i = 0; i < 30; ++i) d->step(1.0f / 60);
    auto renderer = SdlRenderer::createOffscreen(480, 270);
    RenderService::instance().renderFrame(*renderer);
    ui::ScrollView* view = box->getScrollView(1);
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
    state.counters["rows"] = C_POST_MGR::getInstance()->getListSize();
    // Per cent of the 16.7 ms a frame has at 60 frames per second.
    if (state.iterations()) state.counters["pct_of_16.7ms"] = 100.0 * seconds / state.iterations() / (1.0 / 60);
    renderer.reset();
}
BENCHMARK(BM_MailboxScrollFrame100Gifts)->Unit(benchmark::kMillisecond);

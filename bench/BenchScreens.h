#pragma once
// What the screen benchmarks stand on: a quiet log, a fresh writable folder, a 480 x 270 view,
// no network, the shipped tables and English texts, the save store, the game-state store, the
// popup factory and the game-server client, and a running scene with a hub layer. Everything is
// dropped again, the folder removed, at the end.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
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
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

struct BenchScreens {
    std::string dir;
    eng::Scene* scene = nullptr;
    eng::Layer* hub = nullptr;

    BenchScreens() {
        char tmpl[] = "/tmp/thornwick-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        eng::Director::resetInstance();
        eng::LogCapture::instance().setEcho(false);
        auto* fu = eng::FileUtils::getInstance();
        fu->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
        fu->setWritablePath(dir);
        eng::Director* d = eng::Director::getInstance();
        d->getView().setFrameSize({480, 270});
        d->getView().setDesignResolutionSize(480, 270, eng::ResolutionPolicy::SHOW_ALL);
        eng::HttpClient::setDefaultTransport(std::make_shared<eng::FakeTransport>());
        C_XML_MGR::init()->loadXmlDataAll();
        C_TEXT_MGR::init()->loadTextDataAll(2);
        C_JSON_MGR::init()->readJson(false);
        C_DATA_MANAGER::init()->initDataAll();
        C_POPUP_MGR::init();
        C_SERVER_DATA_MANAGER::init();
        scene = eng::Scene::create();
        d->runWithScene(scene);
        d->step();
        hub = eng::Layer::create();
        scene->addChild(hub);
        C_DATA_MANAGER::getInstance()->setMainSceneLayer(hub);
    }
    ~BenchScreens() {
        eng::HttpClient::destroyInstance();
        C_POPUP_MGR::release();
        C_SERVER_DATA_MANAGER::release();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        eng::Director::resetInstance();
        eng::HttpClient::setDefaultTransport(nullptr);
        std::filesystem::remove_all(dir);
    }
    template <class T>
    T* open(int value) {
        auto* p = static_cast<T*>(C_POPUP_MGR::getInstance()->createPopup(value));
        p->showPopup(hub);
        return p;
    }
    // One frame a round of the screen standing open: the frame's update and its offscreen render,
    // after 30 frames that let the screen settle; `beforeFrame`, when given, opens each timed round.
    // Sets "pct_of_16.7ms", the per cent of a 60-Hz frame.
    static void timeFrames(benchmark::State& state, const std::function<void()>& beforeFrame = {}) {
        eng::Director* d = eng::Director::getInstance();
        for (int i = 0; i < 30; ++i) d->step(1.0f / 60);
        auto renderer = eng::SdlRenderer::createOffscreen(480, 270);
        eng::RenderService::instance().renderFrame(*renderer);
        double seconds = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            if (beforeFrame) beforeFrame();
            d->step(1.0f / 60);
            eng::RenderService::instance().renderFrame(*renderer);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        if (state.iterations()) state.counters["pct_of_16.7ms"] = 100.0 * seconds / state.iterations() / (1.0 / 60);
    }
    // timeFrames while `view` scrolls 7 points a frame (round to the start at the end), its span
    // read once the screen has settled.
    static void timeScrollFrames(benchmark::State& state, eng::ui::ScrollView* view) {
        bool started = false;
        float span = 0, y = 0;
        timeFrames(state, [view, &started, &span, &y] {
            if (!started) {
                started = true;
                span = view->getInnerContainerSize().height - view->getContentSize().height;
                y = -span;
            }
            y += 7;
            if (y > 0) y = -span;
            view->setInnerContainerPosition(eng::Vec2(0, y));
        });
    }
};

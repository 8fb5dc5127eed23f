#pragma once
// What the benchmarks of whole game scenes stand on: the managers the title starts over a fresh
// folder, a player past the tutorial with the stored control layout, a scripted server answering
// "1", the 960 x 540 frame on the 480 x 270 design and a fixed seed; and their release.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Random.h"
#include "engine/core/View.h"
#include "engine/files/FileUtils.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/visuals/VisualCaches.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/GameSingletons.h"

namespace bench_game {

// The managers the title starts, over a fresh folder, with a player past the tutorial.
inline void startManagers(const std::string& writable) {
    eng::Director::resetInstance();
    eng::resetVisualCaches();
    testing_support::dropGameSingletons();
    auto* fu = eng::FileUtils::getInstance();
    fu->setWritablePath(writable);
    fu->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
    C_SETTINGS::init()->resetOverrides();
    eng::HttpClient::destroyInstance();
    auto server = std::make_shared<eng::FakeTransport>();
    server->addReply("", 200, "1");
    eng::HttpClient::setDefaultTransport(server);
    eng::View& view = eng::Director::getInstance()->getView();
    view.setFrameSize(eng::Size(960, 540));
    view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
    eng::lockRandomSeed(5);

    testing_support::startTitleManagers();
    C_JSON_MGR* save = C_JSON_MGR::getInstance();
    save->setDoubleForKey("game_speed", 1.0, false);
    save->setIntegerForKey("selected_pet_number", 0, false);
    save->setBoolForKey("is_intro_tutorial", true, false);
    const float x[10] = {90, 390, 422, 443, 342, 336, 359, 301, 220, 260};
    const float y[10] = {50, 50, 95, 57, 24, 63, 95, 24, 50, 50};
    for (int n = 0; n < 10; ++n) {
        save->setDoubleForKey(eng::stringFormat("joystick_pos_%d_x", n).c_str(), x[n], false);
        save->setDoubleForKey(eng::stringFormat("joystick_pos_%d_y", n).c_str(), y[n], true);
    }
    C_DATA_MANAGER::getInstance()->initDataAll();
}

// Lets the requests sent so far be answered by the scripted server and their replies handled, so
// that a reply put in a slot afterwards is the last word there (at most ten seconds).
inline void settleRequests() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (eng::HttpClient::hasInstance() && eng::HttpClient::getInstance()->pendingCount() > 0 &&
           std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        eng::MainQueue::instance().drain();
    }
}

inline void stopManagers() {
    eng::Director::resetInstance();
    testing_support::dropGameSingletons();
    eng::HttpClient::destroyInstance();
    eng::HttpClient::setDefaultTransport(nullptr);
    eng::unlockRandomSeed();
}

}  // namespace bench_game

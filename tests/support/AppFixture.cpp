/*
 * Launches the real app inside a test and takes it down again, on top of the engine fixture's
 * temporary folder and pinned clock. SetUp clears settings, singletons and the request log and
 * puts a scripted transport in place of the game server; launch then builds the app, and the run
 * helpers step its frames. quit ends the app but leaves the writable folder alone, so a test can
 * launch again on the same save. TearDown goes through quit as well.
 */
#include "tests/support/AppFixture.h"

#include "tests/support/GameSingletons.h"

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_MGR.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/device/Device.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/visuals/TextureCache.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/AdMob.h"
#include "platform/Attribution.h"
#include "platform/PlayServices.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace app_test {

void AppFixture::SetUp() {
    EngineFixture::SetUp();
    C_SETTINGS::init()->resetOverrides();
    testing_support::dropGameSingletons();
    // The game server answers every request with an old version number: no notice opens.
    eng::HttpClient::destroyInstance();
    auto server = std::make_shared<eng::FakeTransport>();
    server->addReply("", 200, "1");
    eng::HttpClient::setDefaultTransport(server);
    eng::HttpRequestLog::instance().clear();
}

int AppFixture::requestsTo(const std::string& script) {
    int n = 0;
    // Each find result adds 0 or 1, so an address holding the script name twice still counts once.
    for (const auto& e : eng::HttpRequestLog::instance().entries()) n += e.url.find(script) != std::string::npos;
    return n;
}

void AppFixture::TearDown() {
    quit();
    C_SETTINGS::init()->resetOverrides();
    eng::Device::setLanguageCode("en");
    eng::HttpClient::destroyInstance();
    eng::HttpClient::setDefaultTransport(nullptr);
    // The base goes last because it deletes the writable folder, which should happen only after
    // the app and the singletons are gone.
    EngineFixture::TearDown();
}

// Language and frame size are set before the app starts, so its startup code already sees them. A
// failed ASSERT_TRUE returns from this method only: the calling test goes on unless it checks for
// the failure.
void AppFixture::launch(float frameWidth, float frameHeight, const std::string& language) {
    eng::Device::setLanguageCode(language);
    eng::Director::getInstance()->getView().setFrameSize({frameWidth, frameHeight});
    app = std::make_unique<LaunchHandler>();
    app->initGLContextAttrs();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    runFrames(1);
}

// Background texture loads are waited out before the director, the app and the singletons go. A
// second call, as from TearDown after a test has quit, finds app already null and resets it
// harmlessly.
void AppFixture::quit() {
    eng::TextureCache::getInstance()->waitForLoaderIdle();
    eng::Director::resetInstance();
    app.reset();
    testing_support::dropGameSingletons();
}

// Steps the director directly instead of through step(), so answerBeforeEachFrame has no effect on
// these frames.
void AppFixture::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        eng::TextureCache::getInstance()->waitForLoaderIdle();
        eng::Director::getInstance()->step(1.0f / 60.0f);
    }
}

// Rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20.
void AppFixture::run(double seconds) { runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

C_MAINLOADING* AppFixture::title() const {
    eng::Scene* s = eng::Director::getInstance()->getRunningScene();
    if (!s) return nullptr;
    for (eng::Node* child : s->getChildren())
        if (auto* t = dynamic_cast<C_MAINLOADING*>(child)) return t;
    return nullptr;
}

// Empty while there is no scene, during a transition or when the scene has no children; otherwise
// the class name of the first child.
std::string AppFixture::runningLayerName() const {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* s = d->getRunningScene();
    if (!s || d->isTransitionRunning() || s->getChildren().empty()) return "";
    return s->getChildren().front()->className();
}

}  // namespace app_test

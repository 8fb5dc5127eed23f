/*
 * Carries the application through its life. Launch goes from settings and plugins to the data and
 * server managers, then to screen geometry, and only then opens the first scene, because each
 * stage reads what earlier ones set up. Going to the background stops animation, attribution and
 * audio, and returning starts them again in the same order. The save store is flushed both on
 * entering the background and at termination, and only the latter reports the result to its
 * caller.
 */
#include "app/LaunchHandler.h"

#include <iostream>

#include "app/C_MAINLOADING.h"
#include "app/SaveFailureNotice.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_XML_MGR.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/AdMob.h"
#include "platform/Attribution.h"
#include "platform/PlayServices.h"
#include "state/C_DATA_MANAGER.h"

LaunchHandler::~LaunchHandler() { eng::AudioEngine::end(); }

void LaunchHandler::initGLContextAttrs() {
    // red, green, blue, alpha 8 bits, depth 24, stencil 8, multisampling 0: the desktop view
    // draws through SDL and has nothing to configure.
}

// Has to run before the rest of the launch, which reads these values back through
// C_SETTINGS::getInstance.
void LaunchHandler::registerSettings() {
    C_SETTINGS* s = C_SETTINGS::init();
    s->setDefault("attribution_app_token", "q7m2k9x4v1tz");
    s->setDefault("attribution_event_token", "b3n8r5w");
    // Bytes a server reply may hold; the largest real one (a save) is a few hundred kilobytes.
    s->setDefault("http_reply_limit", std::to_string(eng::HttpTransfer::kDefaultMaxReplyBytes));
}

// Each limit belongs to the larger step: a frame 1920 wide gets 2048/480, about 4.27; one of 480
// to 1023 gets 1024/480, about 2.13; a narrower one gets 1.
float LaunchHandler::contentScaleFor(float frameWidth) {
    if (frameWidth >= kMediumWidth) return kLargeWidth / kDesignWidth;
    if (frameWidth >= kSmallWidth) return kMediumWidth / kDesignWidth;
    return kSmallWidth / kDesignWidth;
}

// Examples: 960x640 (1.5) fixes the width, 1280x1024 (1.25) shows all, and 1920x1080 (1.78) fixes
// the height. Square and portrait frames also fall through to the fixed height.
eng::ResolutionPolicy LaunchHandler::policyFor(float frameWidth, float frameHeight) {
    const float aspect = frameWidth / frameHeight;
    if (aspect > 1.3f && aspect <= 1.6f) return eng::ResolutionPolicy::FIXED_WIDTH;
    if (aspect > 1.0f && aspect <= 1.3f) return eng::ResolutionPolicy::SHOW_ALL;
    return eng::ResolutionPolicy::FIXED_HEIGHT;
}

bool LaunchHandler::checkResources(std::string& error) { return C_XML_MGR::checkDataSet(error); }

bool LaunchHandler::applicationDidFinishLaunching() {
    registerSettings();
    SaveFailureNotice::install();
    // Plugin starts are fire-and-forget: a failure must not stop the launch.
    platform::PlayServices::instance().init();
    platform::AdMob::instance().init();

    C_SETTINGS* settings = C_SETTINGS::getInstance();
    platform::AttributionConfig config;
    config.appToken = settings->getString("attribution_app_token");
    config.environment = "sandbox";
    config.allowSuppressLogLevel = true;
    config.logLevel = 7;
    platform::Attribution::instance().configure(config);
    platform::Attribution::instance().trackEvent(settings->getString("attribution_event_token"));

    C_DATA_MANAGER::init()->setDeviceLanguage(eng::Device::getCurrentLanguageCode());
    // Zero or a negative number leaves the client's own limit in place; cast to size_t, a negative
    // one would turn into a huge limit.
    if (const int limit = settings->getInt("http_reply_limit"); limit > 0)
        eng::HttpClient::setDefaultMaxReplyBytes(static_cast<size_t>(limit));
    C_SERVER_DATA_MANAGER::init();

    eng::Director* director = eng::Director::getInstance();
    director->setClearColor(eng::Color4F(0.1f, 0.1f, 0.1f, 1.0f));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    eng::View& view = director->getView();
    const eng::Size frame = view.getFrameSize();
    // Scale and design size are settled before the first scene is created, since scenes are laid
    // out in design units.
    director->setContentScaleFactor(contentScaleFor(frame.width));
    view.setDesignResolutionSize(kDesignWidth, kDesignHeight, policyFor(frame.width, frame.height));

    director->runWithScene(C_MAINLOADING::scene());
    return true;
}

void LaunchHandler::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    platform::Attribution::instance().onPause();
    eng::AudioEngine::pauseAll();
    // A phone may end a game in the background without a word: write now.
    if (C_JSON_MGR* store = C_JSON_MGR::getInstance()) store->flush();
}

bool LaunchHandler::applicationWillTerminate() {
    // The observer goes first, so a failed last write is reported on stderr below and does not
    // also open a message box while the game is closing.
    SaveFailureNotice::uninstall();
    C_JSON_MGR* store = C_JSON_MGR::getInstance();
    // Having no store counts as success, because there is nothing to write.
    if (!store || store->flush()) return true;
    std::cerr << "thornwick: the save could not be written to " << eng::FileUtils::getInstance()->getWritablePath()
              << "; progress since the last good write is lost\n";
    return false;
}

void LaunchHandler::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    platform::Attribution::instance().onResume();
    eng::AudioEngine::resumeAll();
    // The version is asked for only when both managers exist, as the request needs the data
    // manager's UI layer.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        if (C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance())
            server->onPostCheckVersion(dm->getUILayer());
    }
}

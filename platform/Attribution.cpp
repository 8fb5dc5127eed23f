/*
 * Tracks whether attribution was configured, started and paused, and records the calls that change
 * this. The flags are independent: start() does not require configure(), and onResume() clears the
 * pause whether or not one was set.
 */
#include "platform/Attribution.h"

#include "platform/PlatformRecorder.h"

namespace platform {

Attribution& Attribution::instance() {
    static Attribution a;
    return a;
}

void Attribution::configure(const AttributionConfig& config) {
    // The whole config is copied, token included, so config() can return it; a second call
    // replaces the first.
    config_ = config;
    configured_ = true;
    // Tokens are build settings: record that one was given, never its value.
    PlatformRecorder::instance().record("attribution", "configure",
                                        config.environment + " log " + std::to_string(config.logLevel) +
                                            (config.appToken.empty() ? " (no app token)" : " (app token set)"));
}

void Attribution::start() {
    started_ = true;
    PlatformRecorder::instance().record("attribution", "start");
}

void Attribution::trackEvent(const std::string& eventToken) {
    // As with the app token, the record tells whether a token was given but not which.
    PlatformRecorder::instance().record("attribution", "trackEvent", eventToken.empty() ? "(no token)" : "(token set)");
}

void Attribution::onPause() {
    paused_ = true;
    PlatformRecorder::instance().record("attribution", "onPause");
}

void Attribution::onResume() {
    paused_ = false;
    PlatformRecorder::instance().record("attribution", "onResume");
}

}  // namespace platform

/*
 * Plays an ad as a timed wait: show() takes the next outcome from AdScript, tells the listener
 * that the ad started, and schedules a callback that reports how it finished. init() must come
 * first, but no separate load step is needed. The outcome is fixed when the ad starts, so outcomes
 * scripted while it plays go to later ads.
 */
#include "platform/UnityAds.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Scheduler.h"
#include "platform/AdScript.h"
#include "platform/PlatformRecorder.h"

namespace platform {

namespace {
void rec(const std::string& call, const std::string& detail = "") {
    PlatformRecorder::instance().record("unity_ads", call, detail);
}
}  // namespace

UnityAds& UnityAds::instance() {
    static UnityAds* s = new UnityAds();  // lives for the process
    return *s;
}

void UnityAds::init(const std::string& gameId, bool testMode) {
    // Records the test mode alone; the game id is left out of the record.
    rec("init", testMode ? "test mode" : "");
    initialised_ = true;
}

void UnityAds::show(const std::string& placement) {
    if (showing_ || !initialised_) {
        rec("show", placement + (showing_ ? " (ignored: already showing)" : " (not initialised)"));
        // The two refusals differ: without init() the listener gets error 1 through the main
        // queue, while a show during a running ad is merely recorded and the running ad goes on.
        if (!initialised_)
            eng::MainQueue::instance().post([this] {
                if (listener_) listener_->unityAdsDidError(1, "not initialised");
            });
        return;
    }
    showing_ = true;
    // Drawn after the refusals, so a refused show does not use up a scripted outcome.
    const AdOutcome outcome = AdScript::instance().nextOutcome();
    rec("show", placement);
    if (listener_) listener_->unityAdsDidStart(placement);
    auto finish = [this, placement, outcome](float) {
        // Cleared first, so the listener may call show() again from unityAdsDidFinish().
        showing_ = false;
        // Any outcome other than COMPLETED or SKIPPED is reported as ERROR.
        UnityAdsListener::FinishState state = outcome == AdOutcome::COMPLETED ? UnityAdsListener::COMPLETED
                                              : outcome == AdOutcome::SKIPPED  ? UnityAdsListener::SKIPPED
                                                                               : UnityAdsListener::ERROR;
        rec("finished", placement + (state == UnityAdsListener::COMPLETED ? " completed"
                                     : state == UnityAdsListener::SKIPPED ? " skipped"
                                                                          : " error"));
        if (listener_) listener_->unityAdsDidFinish(placement, state);
    };
    // The wait is at least 1/60 of a second, even when the scripted time is 0.
    eng::Director::getInstance()->getScheduler()->schedule(finish, this, "unity-show", 0, 0,
                                                            std::max(AdScript::instance().playSeconds(), 1.0f / 60.0f),
                                                            false);
}

void UnityAds::reset() {
    listener_ = nullptr;
    initialised_ = showing_ = false;
}

}  // namespace platform

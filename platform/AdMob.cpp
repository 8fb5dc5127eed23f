/*
 * Plays out a rewarded ad without a network: cache() marks a placement as loaded, show() uses that
 * load up, and a scheduled callback reports the ending drawn from AdScript. News of a load or of a
 * missing ad goes through the main queue, while the present-screen call is made directly inside
 * show(). The listener is looked up when news is delivered, so whoever is set at that moment hears
 * it.
 */
#include "platform/AdMob.h"

#include "engine/core/Director.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Scheduler.h"
#include "platform/AdScript.h"
#include "platform/PlatformRecorder.h"

namespace platform {

namespace {
void rec(const std::string& call, const std::string& detail = "") {
    PlatformRecorder::instance().record("admob", call, detail);
}
}  // namespace

AdMob& AdMob::instance() {
    static AdMob* s = new AdMob();  // lives for the process
    return *s;
}

void AdMob::init() { rec("init"); }

void AdMob::cache(const std::string& placement) {
    rec("cache", placement);
    // The placement counts as available at once, before the listener hears of it. Caching it twice
    // still pays for one show, since this is a set.
    cached_.insert(placement);
    eng::MainQueue::instance().post([this, placement] {
        if (listener_) listener_->adViewDidReceiveAd(placement);
    });
}

void AdMob::show(const std::string& placement) {
    if (showing_) {
        rec("show", placement + " (ignored: an ad is already showing)");
        return;
    }
    if (!isAvailable(placement)) {
        rec("show", placement + " (not loaded)");
        eng::MainQueue::instance().post([this, placement] {
            if (listener_) listener_->adViewDidFailToReceiveAdWithError(placement, "no ad loaded");
        });
        return;
    }
    // The load is spent here, so another show needs another cache(). Both refusals above return
    // before an outcome is drawn and leave the scripted queue untouched.
    cached_.erase(placement);
    showing_ = true;
    const AdOutcome outcome = AdScript::instance().nextOutcome();
    rec("show", placement);
    if (listener_) listener_->adViewWillPresentScreen(placement);
    auto finish = [this, placement, outcome](float) {
        // Cleared before the listener is called, so a show() made from inside its callbacks is not
        // refused as already showing.
        showing_ = false;
        switch (outcome) {
            case AdOutcome::COMPLETED:
                rec("completed", placement);
                if (listener_) listener_->reward(placement, "reward", 1);
                // Tested again because reward() may have removed the listener.
                if (listener_) listener_->adViewDidDismissScreen(placement);
                break;
            case AdOutcome::SKIPPED:
                rec("skipped", placement);
                if (listener_) listener_->adViewDidDismissScreen(placement);
                break;
            case AdOutcome::FAILED:
                rec("failed", placement);
                if (listener_) listener_->adViewDidFailToReceiveAdWithError(placement, "playback failed");
                break;
        }
    };
    // A scripted time of 0 becomes 1/60 of a second; 2 stays 2.
    eng::Director::getInstance()->getScheduler()->schedule(finish, this, "admob-show", 0, 0,
                                                            std::max(AdScript::instance().playSeconds(), 1.0f / 60.0f),
                                                            false);
}

void AdMob::reset() {
    listener_ = nullptr;
    cached_.clear();
    showing_ = false;
}

}  // namespace platform

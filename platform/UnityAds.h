/*
 * Declares a process-wide ad player and the listener it reports to. After init(), show() leads to
 * unityAdsDidStart() and later unityAdsDidFinish() with a finish state; before init() it leads to
 * unityAdsDidError().
 */
#pragma once
// Desktop stand-in for the second rewarded-video network (placement "Rewarded_Android").
#include <string>

#include "engine/core/Ref.h"

namespace platform {

class UnityAdsListener {
public:
    // A completed ad is the highest value, not zero; compare with the names rather than testing
    // for true or false.
    enum FinishState { ERROR = 0, SKIPPED = 1, COMPLETED = 2 };
    virtual ~UnityAdsListener() = default;
    virtual void unityAdsDidClick(const std::string& placement) {}
    virtual void unityAdsPlacementStateChanged(const std::string& placement, int oldState, int newState) {}
    virtual void unityAdsReady(const std::string& placement) {}
    virtual void unityAdsDidError(int error, const std::string& message) {}
    virtual void unityAdsDidStart(const std::string& placement) {}
    virtual void unityAdsDidFinish(const std::string& placement, FinishState state) {}
};

class UnityAds : public eng::Ref {
public:
    static UnityAds& instance();
    void init(const std::string& gameId, bool testMode);
    void setListener(UnityAdsListener* l) { listener_ = l; }
    UnityAdsListener* getListener() const { return listener_; }
    // The placement is not looked at: after init() any name is ready.
    bool isReady(const std::string& placement) const { return initialised_; }
    // Plays for the scripted time, then reports the scripted finish state (see AdScript).
    void show(const std::string& placement);
    bool isShowing() const { return showing_; }
    void reset();

private:
    // Not owned: a listener must be unset with setListener(nullptr) before it is destroyed.
    UnityAdsListener* listener_ = nullptr;
    bool initialised_ = false, showing_ = false;
};

}  // namespace platform

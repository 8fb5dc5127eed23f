#pragma once
// Desktop stand-in for the first rewarded-video network (placement "rewarded").
#include <set>
#include <string>

#include "engine/core/Ref.h"

namespace platform {

class AdMobListener {
public:
    virtual ~AdMobListener() = default;
    virtual void adViewDidReceiveAd(const std::string& name) {}
    virtual void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) {}
    virtual void adViewWillPresentScreen(const std::string& name) {}
    virtual void adViewDidDismissScreen(const std::string& name) {}
    virtual void adViewWillDismissScreen(const std::string& name) {}
    virtual void adViewWillLeaveApplication(const std::string& name) {}
    // A rewarded ad was watched to the end.
    virtual void reward(const std::string& name, const std::string& currency, double amount) {}
};

class AdMob : public eng::Ref {
public:
    static AdMob& instance();
    void init();
    void setListener(AdMobListener* l) { listener_ = l; }
    AdMobListener* getListener() const { return listener_; }
    // Loads an ad for the placement; the listener hears adViewDidReceiveAd next frame.
    void cache(const std::string& placement);
    bool isAvailable(const std::string& placement) const { return cached_.count(placement) > 0; }
    // Plays the ad for the scripted time, then reports as scripted (see AdScript).
    void show(const std::string& placement);
    bool isShowing() const { return showing_; }
    void reset();

private:
    AdMobListener* listener_ = nullptr;
    std::set<std::string> cached_;
    bool showing_ = false;
};

}  // namespace platform

// Registration of the store as the listener of the games-services and ad plugins, and the
// generic calls into the phone activity. The callbacks' grants and cloud-load handling belong
// to the listener group.
#include "platform/ActivityBridge.h"
#include "state/C_DATA_MANAGER.h"

void C_DATA_MANAGER::setPlayServicesListener() { platform::PlayServices::instance().setListener(this); }

void C_DATA_MANAGER::initAd() {
    platform::AdMob::instance().setListener(this);
    platform::AdMob::instance().cache("rewarded");
    platform::UnityAds::instance().setListener(this);
}

void C_DATA_MANAGER::jniVoid(const std::string& name) { platform::ActivityBridge::instance().callVoid(name); }
void C_DATA_MANAGER::jniBool(const std::string& name, bool v) { platform::ActivityBridge::instance().callBool(name, v); }
void C_DATA_MANAGER::jniInteger(const std::string& name, int v) {
    platform::ActivityBridge::instance().callInt(name, v);
}
void C_DATA_MANAGER::jniDouble(const std::string& name, double v) {
    platform::ActivityBridge::instance().callDouble(name, v);
}
void C_DATA_MANAGER::jniString(const std::string& name, const std::string& text) {
    platform::ActivityBridge::instance().callString(name, text);
}

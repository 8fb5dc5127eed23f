// Registration of the store as the listener of the games-services and ad plugins. The
// callbacks' grants and cloud-load handling belong to the listener group.
#include "state/C_DATA_MANAGER.h"

void C_DATA_MANAGER::setPlayServicesListener() { platform::PlayServices::instance().setListener(this); }

void C_DATA_MANAGER::initAd() {
    platform::AdMob::instance().setListener(this);
    platform::AdMob::instance().cache("rewarded");
    platform::UnityAds::instance().setListener(this);
}

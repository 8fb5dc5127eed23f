// Rewarded-ad counters, the free draws and a few shop flags.
#include <algorithm>

#include "engine/device/Device.h"
#include "platform/PlatformRecorder.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const int kAdsDailyMax = 25;
const int kFreeGachaPopup = 19;  // the free-draw animation popup of the factory
}  // namespace

void C_DATA_MANAGER::setAdsTime(int t) {
    m_nAdsTime = t;
    jSetInt("ads_time", t, true);
}

// Adds n to the running total instead of replacing it, and saves without asking for a flush.
void C_DATA_MANAGER::setAdsRewardCount(int n) {
    m_nAdsRewardCount += n;
    saveAdsRewardCount();
}
void C_DATA_MANAGER::saveAdsRewardCount() { jSetInt("ads_reward_count", m_nAdsRewardCount, false); }

// Adds n and stops at kAdsDailyMax: a count of 24 with n = 3 is saved as 25.
void C_DATA_MANAGER::setAdsDailyCount(int n) {
    m_nAdsDailyCount = std::min(m_nAdsDailyCount + n, kAdsDailyMax);
    saveAdsDailyCount();
}
void C_DATA_MANAGER::saveAdsDailyCount() { jSetInt("ads_daily_count", m_nAdsDailyCount, true); }
// Clears the saved value first and then loads the member from it, so both hold the same count.
void C_DATA_MANAGER::resetAdsDailyCount() {
    jSetInt("ads_daily_count", 0, false);
    m_nAdsDailyCount = jInt("ads_daily_count");
}

void C_DATA_MANAGER::setIsAds(bool on) { jSetBool("is_ads", on, true); }
bool C_DATA_MANAGER::getIsAds() const { return jBool("is_ads"); }

// The diamond is added before saveDia, so the save includes it. m_pUiLink must be set before this
// is called.
void C_DATA_MANAGER::setReward() {
    setIsAds(true);
    m_bAdsRewardSuccess = true;
    addDia(1, false);
    saveDia(true);
    m_pUiLink->playEffect("sounds/healing.mp3");
}
void C_DATA_MANAGER::setFail() {
    m_bAdsRewardFail = true;
    m_pUiLink->playEffect("sounds/miracle.mp3");
}

// Reaching 10 restarts the counter at zero and drops the surplus: 9 + 1 and 8 + 5 both give 0. The
// count is not saved here.
void C_DATA_MANAGER::addAdCount(int n) {
    const int next = m_nAdCount + n;
    m_nAdCount = next >= 10 ? 0 : next;
}

// The count has no member; it is read from the save and written back. With 19 saved and n = 1 it
// becomes 20 and passes the test for the extra report. reward_plus is set before the message box,
// so later calls skip that block. The key's spelling must match the one in
// getRewardAdsSuccessCount.
void C_DATA_MANAGER::setRewardAdsSuccessCount(int n) {
    const int count = jInt("reward_suess_count") + n;
    if (count > 19 && !jBool("reward_plus")) {
        jSetBool("reward_plus", true, true);
        eng::Device::showMessageBox("앱설치 알바 추가보상!!! ", "보상획득!");
        // The activity's install-reward report (signature "(Ljava/lang/String;)V").
        platform::PlatformRecorder::instance().record("activity", "igawAdbrixRT", "Reward_GoldSpoon");
    }
    jSetInt("reward_suess_count", count, true);
}
int C_DATA_MANAGER::getRewardAdsSuccessCount() const { return jInt("reward_suess_count"); }

// Types 10 to 15 become gacha types 1 to 6 and open the popup.
void C_DATA_MANAGER::freeGacha(int type) {
    if (type >= 10 && type <= 15) {
        setGachaType(type - 9);
        m_pUiLink->openPopup(getBgLayer(), kFreeGachaPopup);
    } else if (type >= 16 && type <= 19) {
        // Types 16 to 19 become gacha types 7 to 10, with no popup opened here.
        setGachaType(type - 9);
    }
    // Runs for every type, including those outside both ranges.
    m_pServerLink->onHttpPostUserDataAutoSave();
}

void C_DATA_MANAGER::setRemoveAds(bool on) { jSetBool("remove_Ads", on, true); }

// Uses the same keys as payment codes 301 to 303, so pass 2 and code 302 share
// pass_purchase_possible_02.
void C_DATA_MANAGER::setIsPassPurchase(int pass, bool on) {
    jSetBool(key("pass_purchase_possible_%02d", pass), on, true);
}
bool C_DATA_MANAGER::getIsPassPurchase(int pass) const { return jBool(key("pass_purchase_possible_%02d", pass)); }

double C_DATA_MANAGER::getPurchaseGoldDest(int row) { return static_cast<double>(getXmlGameInt("shop", row, 6)); }

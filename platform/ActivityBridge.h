#pragma once
// Desktop stand-in for the phone activity's static methods (clipboard, notifications, device
// id and description, toasts, store page, the third ad network, revenue reports). It keeps what
// it was asked so tests and the harness can look, and records every call. Tests remove a method
// to play an older activity that lacks it.
#include <set>
#include <string>
#include <vector>

namespace platform {

class ActivityBridge {
public:
    struct Push {
        std::string text;
        int seconds = 0;
        int id = 0;
    };
    struct LocalPush {
        std::string title, text;
        int milliseconds = 0;
    };
    struct Revenue {
        std::string a, b, c, d;
        int e = 0, f = 0;
    };

    static ActivityBridge& instance();
    // Every method present again, nothing kept.
    void reset();
    bool hasMethod(const std::string& name) const { return missing_.count(name) == 0; }
    void removeMethod(const std::string& name) { missing_.insert(name); }

    void setClipboardText(const std::string& text);
    std::string getClipboardText();
    void setClientPush(const std::string& text, int seconds, int id);
    void setIsPush(bool on);
    void setUUID(const std::string& uuid);
    std::string getUUID();
    std::string getDeviceInfo();
    void setToastMessage(const std::string& text);
    void setLocalPush(const std::string& title, const std::string& text, int milliseconds);
    void setGoToGooglePlayStore(const std::string& storeId);
    void openIronSourceRewardAd();
    void setSingularRevenue(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                            int e, int f);

    // A static method looked up by name and signature, as the store's generic activity calls do
    // it: "()V", "(Z)V", "(I)V", "(D)V" or "(Ljava/lang/String;)V". A method the activity has runs
    // (and is recorded as itself); any other name or signature does nothing. True when it ran.
    bool callVoid(const std::string& name);
    bool callBool(const std::string& name, bool v);
    bool callInt(const std::string& name, int v);
    bool callDouble(const std::string& name, double v);
    bool callString(const std::string& name, const std::string& v);

    const std::string& clipboard() const { return clipboard_; }
    const std::vector<Push>& pushes() const { return pushes_; }
    bool pushEnabled() const { return pushEnabled_; }
    const std::string& accountUuid() const { return accountUuid_; }
    const std::vector<std::string>& toasts() const { return toasts_; }
    const std::vector<LocalPush>& localPushes() const { return localPushes_; }
    const std::vector<std::string>& storeOpens() const { return storeOpens_; }
    int rewardAdsOpened() const { return rewardAds_; }
    const std::vector<Revenue>& revenues() const { return revenues_; }

private:
    std::set<std::string> missing_;
    std::string clipboard_;
    std::vector<Push> pushes_;
    bool pushEnabled_ = true;
    std::string accountUuid_;
    std::string deviceUuid_;
    std::vector<std::string> toasts_;
    std::vector<LocalPush> localPushes_;
    std::vector<std::string> storeOpens_;
    int rewardAds_ = 0;
    std::vector<Revenue> revenues_;
};

}  // namespace platform

#pragma once
// Calls into the phone activity's static methods, one per method. A method the activity lacks
// is skipped: setters do nothing, the string getters return "N / A". On the desktop the activity
// is the stand-in in platform/.
#include <string>

class InterfaceJNI {
public:
    static void setClipboardText(const std::string& text);
    static std::string getClipboardText();
    static void setClientPush(const std::string& text, int seconds, int id);
    static void setIsPush(bool on);
    static void setUUID(const std::string& uuid);
    static std::string getUUID();
    static std::string getDeviceInfo();
    static void setToastMessage(const std::string& text);
    static void setLocalPush(const std::string& title, const std::string& text, int milliseconds);
    static void setGoToGooglePlayStore(const std::string& storeId);
    static void openIronSourceRewardAd();
    static void setSingularRevenue(const std::string& a, const std::string& b, const std::string& c,
                                   const std::string& d, int e, int f);

    static constexpr const char* kNotAvailable = "N / A";
};

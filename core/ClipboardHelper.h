#pragma once
// What the game calls for the activity's services; each forwards to InterfaceJNI.
#include <string>

class ClipboardHelper {
public:
    static void copyStr(const std::string& text);
    // Schedules a reminder notification `seconds` from now under `id`.
    static void pushClient(const std::string& text, int seconds, int id);
    static void setIsPush(bool on);
    static void setUUID(const std::string& uuid);
    static std::string getUUID();
    static std::string getDeviceInfo();
    static void setToastMessage(const std::string& text);
    // One toast: `title`, a line break, then `text`.
    static void setToastMessage(const std::string& text, const std::string& title);
    static void setLocalPush(const std::string& title, const std::string& text, int milliseconds);
    static void setGoToGooglePlayStore(const std::string& storeId);
    static void openIronSourceRewardAd();
    static void setSingularRevenue(const std::string& a, const std::string& b, const std::string& c,
                                   const std::string& d, int e, int f);
};

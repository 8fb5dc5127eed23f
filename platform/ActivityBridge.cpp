/*
 * Answers on a desktop the calls the game makes to the phone's activity: what a call passes is
 * kept in a field and the call is noted with PlatformRecorder, while no push, advert or store page
 * is opened here. The call functions route a method name to the matching method and return false
 * when nothing ran. The state lives in one shared object, except that the device id also has a
 * file in the writable folder.
 */
#include "platform/ActivityBridge.h"

#include <sys/utsname.h>

#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "platform/PlatformRecorder.h"

namespace platform {

namespace {
const char* const kService = "activity";

void rec(const std::string& call, const std::string& detail = "") {
    PlatformRecorder::instance().record(kService, call, detail);
}
}  // namespace

ActivityBridge& ActivityBridge::instance() {
    static ActivityBridge bridge;
    return bridge;
}

// Assigning a fresh object resets the fields in one step. The device id's file stays, so the next
// getUUID reads the same id again.
void ActivityBridge::reset() { *this = ActivityBridge(); }

// The clipboard may hold a backup code and the uuid identifies the account: record that they
// were passed, never their values.
void ActivityBridge::setClipboardText(const std::string& text) {
    clipboard_ = text;
    rec("setClipboardText", std::to_string(text.size()) + " bytes");
}

std::string ActivityBridge::getClipboardText() {
    rec("getClipboardText");
    return clipboard_;
}

void ActivityBridge::setClientPush(const std::string& text, int seconds, int id) {
    pushes_.push_back({text, seconds, id});
    rec("setClientPush", "id " + std::to_string(id) + " after " + std::to_string(seconds) + " s: " + text);
}

void ActivityBridge::setIsPush(bool on) {
    pushEnabled_ = on;
    rec("setIsPush", on ? "on" : "off");
}

// Kept apart from the device id: getUUID does not return what is set here.
void ActivityBridge::setUUID(const std::string& uuid) {
    accountUuid_ = uuid;
    rec("setUUID", uuid.empty() ? "(empty)" : "(set)");
}

std::string ActivityBridge::getUUID() {
    rec("getUUID");
    if (deviceUuid_.empty()) {
        // One id per install, kept in the writable folder like a phone keeps its own.
        auto* fu = eng::FileUtils::getInstance();
        const std::string path = fu->getWritablePath() + "device_uuid.txt";
        deviceUuid_ = fu->getStringFromFile(path);
        // Only the length is tested, so an empty or cut-off text is replaced by a new id.
        if (deviceUuid_.size() != 36) {
            static const char* hex = "0123456789abcdef";
            deviceUuid_.clear();
            // Groups of 8-4-4-4-12: dashes at 8, 13, 18 and 23 plus 32 hex digits make the 36
            // characters tested above. Index 14, which opens the third group, is a fixed 4.
            for (int i = 0; i < 36; ++i) {
                if (i == 8 || i == 13 || i == 18 || i == 23) deviceUuid_ += '-';
                else if (i == 14) deviceUuid_ += '4';
                else deviceUuid_ += hex[eng::randomInt(0, 15)];
            }
            // Saved so that later runs find this id; during this run the field answers without the
            // file.
            fu->writeStringAtomically(deviceUuid_, path);
        }
    }
    return deviceUuid_;
}

std::string ActivityBridge::getDeviceInfo() {
    rec("getDeviceInfo");
    utsname u{};
    if (uname(&u) != 0) return "desktop";
    return std::string("desktop ") + u.sysname + " " + u.release + " " + u.machine;
}

void ActivityBridge::setToastMessage(const std::string& text) {
    toasts_.push_back(text);
    rec("setToastMessage", text);
}

// The delay is in milliseconds here but in seconds in setClientPush: a minute is 60000 here and 60
// there.
void ActivityBridge::setLocalPush(const std::string& title, const std::string& text, int milliseconds) {
    localPushes_.push_back({title, text, milliseconds});
    rec("setLocalPush", title + " after " + std::to_string(milliseconds) + " ms: " + text);
}

void ActivityBridge::setGoToGooglePlayStore(const std::string& storeId) {
    storeOpens_.push_back(storeId);
    rec("setGoToGooglePlayStore", storeId.empty() ? "(own page)" : storeId);
}

void ActivityBridge::openIronSourceRewardAd() {
    ++rewardAds_;
    rec("openIronSourceRewardAd");
}

void ActivityBridge::setSingularRevenue(const std::string& a, const std::string& b, const std::string& c,
                                        const std::string& d, int e, int f) {
    revenues_.push_back({a, b, c, d, e, f});
    rec("setSingularRevenue", a + " " + b + " " + c + " " + d + " " + std::to_string(e) + " " + std::to_string(f));
}

bool ActivityBridge::callVoid(const std::string& name) {
    // hasMethod must agree as well, so a name it does not know returns false and runs nothing.
    if (name != "openIronSourceRewardAd" || !hasMethod(name)) return false;
    openIronSourceRewardAd();
    return true;
}

bool ActivityBridge::callBool(const std::string& name, bool v) {
    if (name != "setIsPush" || !hasMethod(name)) return false;
    setIsPush(v);
    return true;
}

// The activity has no static method taking only an int or a double.
bool ActivityBridge::callInt(const std::string&, int) { return false; }
bool ActivityBridge::callDouble(const std::string&, double) { return false; }

bool ActivityBridge::callString(const std::string& name, const std::string& v) {
    if (!hasMethod(name)) return false;
    // Only methods taking a single string are listed; setLocalPush, for one, ends in the false
    // branch even if hasMethod knows it.
    if (name == "setClipboardText") setClipboardText(v);
    else if (name == "setUUID") setUUID(v);
    else if (name == "setToastMessage") setToastMessage(v);
    else if (name == "setGoToGooglePlayStore") setGoToGooglePlayStore(v);
    else return false;
    return true;
}

}  // namespace platform

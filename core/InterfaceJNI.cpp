/*
 * Forwards calls to the phone activity's bridge, each guarded by a look-up of the method's name.
 * Every wrapper gets its bridge pointer from method(), so the name string must match the call
 * beside it: a name the activity does not know turns a setter into a silent no-op and makes a
 * getter return kNotAvailable.
 */
#include "core/InterfaceJNI.h"

#include "platform/ActivityBridge.h"

namespace {
// The result is the shared bridge, not owned by the caller; null stands for a missing method.
platform::ActivityBridge* method(const char* name) {
    auto& a = platform::ActivityBridge::instance();
    return a.hasMethod(name) ? &a : nullptr;
}
}  // namespace

void InterfaceJNI::setClipboardText(const std::string& text) {
    if (auto* a = method("setClipboardText")) a->setClipboardText(text);
}

// kNotAvailable is not an empty string, so a caller must compare with it rather than test for
// empty.
std::string InterfaceJNI::getClipboardText() {
    auto* a = method("getClipboardText");
    return a ? a->getClipboardText() : kNotAvailable;
}

void InterfaceJNI::setClientPush(const std::string& text, int seconds, int id) {
    if (auto* a = method("setClientPush")) a->setClientPush(text, seconds, id);
}

void InterfaceJNI::setIsPush(bool on) {
    if (auto* a = method("setIsPush")) a->setIsPush(on);
}

void InterfaceJNI::setUUID(const std::string& uuid) {
    if (auto* a = method("setUUID")) a->setUUID(uuid);
}

std::string InterfaceJNI::getUUID() {
    auto* a = method("getUUID");
    return a ? a->getUUID() : kNotAvailable;
}

std::string InterfaceJNI::getDeviceInfo() {
    auto* a = method("getDeviceInfo");
    return a ? a->getDeviceInfo() : kNotAvailable;
}

void InterfaceJNI::setToastMessage(const std::string& text) {
    if (auto* a = method("setToastMessage")) a->setToastMessage(text);
}

// The time is in milliseconds here but in seconds in setClientPush; neither converts it.
void InterfaceJNI::setLocalPush(const std::string& title, const std::string& text, int milliseconds) {
    if (auto* a = method("setLocalPush")) a->setLocalPush(title, text, milliseconds);
}

void InterfaceJNI::setGoToGooglePlayStore(const std::string& storeId) {
    if (auto* a = method("setGoToGooglePlayStore")) a->setGoToGooglePlayStore(storeId);
}

void InterfaceJNI::openIronSourceRewardAd() {
    if (auto* a = method("openIronSourceRewardAd")) a->openIronSourceRewardAd();
}

// Named a1 because the bridge pointer a below would hide a parameter called a.
void InterfaceJNI::setSingularRevenue(const std::string& a1, const std::string& b, const std::string& c,
                                      const std::string& d, int e, int f) {
    if (auto* a = method("setSingularRevenue")) a->setSingularRevenue(a1, b, c, d, e, f);
}

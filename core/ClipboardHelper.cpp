/*
 * Passes each call straight on to InterfaceJNI and keeps no state, so what a call does and when it
 * takes effect is decided there.
 */
#include "core/ClipboardHelper.h"

#include "core/InterfaceJNI.h"

void ClipboardHelper::copyStr(const std::string& text) { InterfaceJNI::setClipboardText(text); }
void ClipboardHelper::pushClient(const std::string& text, int seconds, int id) { InterfaceJNI::setClientPush(text, seconds, id); }
void ClipboardHelper::setIsPush(bool on) { InterfaceJNI::setIsPush(on); }
void ClipboardHelper::setUUID(const std::string& uuid) { InterfaceJNI::setUUID(uuid); }
std::string ClipboardHelper::getUUID() { return InterfaceJNI::getUUID(); }
std::string ClipboardHelper::getDeviceInfo() { return InterfaceJNI::getDeviceInfo(); }
void ClipboardHelper::setToastMessage(const std::string& text) { InterfaceJNI::setToastMessage(text); }
// `title` comes second in the call but first in the toast, and two swapped strings still compile.
void ClipboardHelper::setToastMessage(const std::string& text, const std::string& title) {
    InterfaceJNI::setToastMessage(title + "\n" + text);
}
// The delay goes on unscaled: one minute is 60000 here but 60 in pushClient, and a 32-bit int of
// milliseconds ends just short of 25 days.
void ClipboardHelper::setLocalPush(const std::string& title, const std::string& text, int milliseconds) {
    InterfaceJNI::setLocalPush(title, text, milliseconds);
}
void ClipboardHelper::setGoToGooglePlayStore(const std::string& storeId) { InterfaceJNI::setGoToGooglePlayStore(storeId); }
void ClipboardHelper::openIronSourceRewardAd() { InterfaceJNI::openIronSourceRewardAd(); }
void ClipboardHelper::setSingularRevenue(const std::string& a, const std::string& b, const std::string& c,
                                         const std::string& d, int e, int f) {
    InterfaceJNI::setSingularRevenue(a, b, c, d, e, f);
}

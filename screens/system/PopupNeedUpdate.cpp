/*
 * Gives the store link setting a default, then builds the shared notice around it.
 */
#include "screens/system/PopupNeedUpdate.h"

#include "core/C_SETTINGS.h"
#include "engine/device/Device.h"

PopupNeedUpdate* PopupNeedUpdate::create() { return eng::createWithInit<PopupNeedUpdate>(); }

bool PopupNeedUpdate::onInit() {
    setName("PopupNeedUpdate");
    C_SETTINGS::init()->setDefault(kStoreUrlSetting, "https://play.google.com/store/apps/details?id=com.thornwick.game");
    buildNotice({"TEXT_MAIN_150", "TEXT_MAIN_151", "TEXT_MAIN_152", "TEXT_MAIN_153"}, [] {
        // The setting is read at each press, so the link in force at that moment opens.
        eng::Device::openURL(C_SETTINGS::init()->getString(kStoreUrlSetting));
    });
    return true;
}

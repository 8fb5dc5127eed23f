/*
 * Shows the shared notice with its four text keys; layout is left to buildNotice, and the button
 * ends the app.
 */
#include "screens/system/PopupConnectError.h"

#include "ui/C_SCREEN_PARTS.h"

PopupConnectError* PopupConnectError::create() { return eng::createWithInit<PopupConnectError>(); }

bool PopupConnectError::onInit() {
    setName("PopupConnectError");
    buildNotice({"TEXT_MAIN_224", "TEXT_MAIN_225", "TEXT_MAIN_157", "TEXT_MAIN_155"},
                [] { C_SCREEN_PARTS::endApplication(); });
    return true;
}

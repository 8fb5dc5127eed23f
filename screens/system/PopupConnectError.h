#pragma once
// The connection error: the game server could not be reached. Its button ends the app.
#include "screens/system/C_NOTICE_POP.h"

class PopupConnectError : public C_NOTICE_POP {
public:
    static PopupConnectError* create();
    bool onInit() override;
};

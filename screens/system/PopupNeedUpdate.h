#pragma once
// The update notice: the server has a newer version than this app. Its button opens the app's
// store page as often as it is pressed; the notice never closes.
#include "screens/system/C_NOTICE_POP.h"

class PopupNeedUpdate : public C_NOTICE_POP {
public:
    static PopupNeedUpdate* create();
    bool onInit() override;
    // Setting that holds the store link of the app.
    static constexpr const char* kStoreUrlSetting = "store_page_url";
};

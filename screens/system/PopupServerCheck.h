#pragma once
// The maintenance notice. Its button opens the maker's community page and ends the app; ten
// touches on the invisible top-right corner close it (the operators' way past maintenance).
#include "screens/system/C_NOTICE_POP.h"

namespace eng::ui { class Button; }

class PopupServerCheck : public C_NOTICE_POP {
public:
    static PopupServerCheck* create();
    bool onInit() override;
    static constexpr const char* kCommunityUrlSetting = "community_page_url";

    int getTapCount() const { return m_nTapCount; }
    eng::ui::Button* getHiddenClose() const { return m_pHiddenClose; }

private:
    void hiddenTap();
    int m_nTapCount = 0;
    eng::ui::Button* m_pHiddenClose = nullptr;
};

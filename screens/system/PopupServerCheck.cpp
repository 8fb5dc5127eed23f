/*
 * Builds the maintenance notice and lays an invisible button over the top-right corner of the
 * screen. The notice's own button leaves through the community page, while hiddenTap counts
 * touches on the invisible one and closes the notice when enough have come.
 */
#include "screens/system/PopupServerCheck.h"

#include "core/C_SETTINGS.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

PopupServerCheck* PopupServerCheck::create() { return eng::createWithInit<PopupServerCheck>(); }

bool PopupServerCheck::onInit() {
    setName("PopupServerCheck");
    m_nTapCount = 0;
    C_SETTINGS::init()->setDefault(kCommunityUrlSetting, "https://thornwick.example/community");
    buildNotice({"TEXT_SERVER_CHECK_TITLE_02", "TEXT_SERVER_CHECK_DESC_02", nullptr, "TEXT_MAIN_51"},
                [] {
                    // The page is opened first, because the next call ends the app.
                    eng::Device::openURL(C_SETTINGS::init()->getString(kCommunityUrlSetting));
                    C_SCREEN_PARTS::endApplication();
                });
    const eng::Size win = C_SCREEN_PARTS::winSize();
    m_pHiddenClose = eng::ui::Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    if (m_pHiddenClose) {
        m_pHiddenClose->setName("hidden_close");
        m_pHiddenClose->setPosition(eng::Vec2(win.width - 15, win.height - 15));
        m_pHiddenClose->setCascadeOpacityEnabled(true);
        // Opacity 0 hides the picture, yet the button still takes touches.
        m_pHiddenClose->setOpacity(0);
        m_pHiddenClose->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            // Counting only the end of a touch makes one touch add one, however many events it
            // sends.
            if (t == eng::ui::TouchEventType::ENDED) hiddenTap();
        });
        addChild(m_pHiddenClose);
    }
    return true;
}

void PopupServerCheck::hiddenTap() {
    // Nine touches return here; the tenth brings the count to 10 and goes on.
    if (++m_nTapCount < 10) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setIsVersionPopup(false);
    dm->setBackKeyLock(false);
    closeSelf();
}

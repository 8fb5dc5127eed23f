/*
 * Shows a one-button notice: show builds the box, wires its button to close it and puts it on
 * screen, falling back to the device's own message box when the game cannot carry it. showKeys
 * looks up both texts and passes them to show.
 */
#include "ui/C_NOTICE_BOX.h"

#include "core/C_TEXT_MGR.h"
#include "engine/core/Director.h"
#include "engine/device/Device.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOk.h"

Custom_Pop* C_NOTICE_BOX::show(const std::string& title, const std::string& message) {
    C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance();
    if (!mgr || !eng::Director::getInstance()->getRunningScene()) {
        eng::Device::showMessageBox(message, title);
        return nullptr;
    }
    auto* box = dynamic_cast<PopupOk*>(
        mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("popup_small_b.png")));
    if (!box) {
        eng::Device::showMessageBox(message, title);
        return nullptr;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    box->addButton("button_short_enhance.png", "", "", eng::ui::TextureResType::PLIST, {0, -58},
                   dm->getTextData("TEXT_OK"), 1);
    box->setTitleString(title);
    box->setMessageString(message);
    box->setCallBackFunc2([](eng::Ref* sender, int) {
        // getInstance builds no factory, so a press that comes after the factory is gone does
        // nothing.
        if (C_POPUP_MGR* m = C_POPUP_MGR::getInstance()) m->deletePopup(static_cast<Custom_Pop*>(sender));
    });
    box->showPopup(nullptr);
    return box;
}

Custom_Pop* C_NOTICE_BOX::showKeys(const char* titleKey, const char* messageKey) {
    // Has to come before the lookups below, the button text that show looks up included.
    if (C_TEXT_MGR::init()->size() == 0) C_TEXT_MGR::getInstance()->loadTextDataAll();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return show(dm->getTextData(titleKey), dm->getTextData(messageKey));
}

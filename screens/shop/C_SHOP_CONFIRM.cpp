/*
 * Assembles a two-button confirmation box from the caller's texts, colours and tags. It only shows
 * the box and passes the pressed button on; spending and closing are left to the caller's handler.
 */
#include "screens/shop/C_SHOP_CONFIRM.h"

#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOk.h"

Custom_Pop* C_SHOP_CONFIRM::open(eng::Node* layer, const Button& buy, const Button& cancel, const Line& title,
                                 const Line& message, const Line& message1, std::function<void(eng::Ref*)> onResult, int titleSlot) {
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The cast gives null both when no popup was made and when it is of another type, so one test
    // covers both.
    auto* box = dynamic_cast<PopupOk*>(
        pm->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("popup_small_b.png")));
    if (!box) return nullptr;
    // The callback's int is dropped; the handler gets just the sender. An empty onResult is
    // allowed.
    box->setCallBackFunc2([onResult](eng::Ref* s, int) {
        if (onResult) onResult(s);
    });
    box->showPopup(layer);
    const auto type = eng::ui::TextureResType::PLIST;
    box->addButton(buy.image, "", "", type, eng::Vec2(-30, -58), buy.label, buy.tag);
    box->addButton(cancel.image, "", "", type, eng::Vec2(30, -58), cancel.label, cancel.tag);
    const C_FONT_SIX sizes = dm->getFontSize();
    box->setTitleString(title.text);
    box->setFontSize_Title(static_cast<int>(sizes[titleSlot]));
    box->setColor_Title(title.colour);
    box->setMessageString(message.text);
    box->setFontSize_Msg(static_cast<int>(sizes[3]));
    box->setColor_Msg(message.colour);
    // The second message is optional: with empty text its size and colour are left alone too.
    if (!message1.text.empty()) {
        box->setMessageString1(message1.text);
        box->setFontSize_Msg1(static_cast<int>(sizes[2]));
        box->setColor_Msg1(message1.colour);
    }
    return box;
}

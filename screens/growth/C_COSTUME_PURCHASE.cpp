/*
 * Asks before a paid costume is bought and carries the purchase out once the answer is known.
 * confirm builds the box and puts the costume number into the buy button's tag; complete recovers
 * the number from that tag, buys the costume in the store and shows a short message.
 */
#include "screens/growth/C_COSTUME_PURCHASE.h"

#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/PopupOk.h"

Custom_Pop* C_COSTUME_PURCHASE::confirm(int costume, eng::Node* owner) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    auto* box = dynamic_cast<PopupOk*>(C_POPUP_MGR::init()->createPopup(
        C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("popup_small_b.png")));
    if (!box || !dm) return box;
    C_POPUP_OWNER::bindResult(box, owner);
    const auto frame = eng::ui::TextureResType::PLIST;
    // The tag alone carries the choice: costume 3 reports kFirstTag + 3, and complete subtracts
    // kFirstTag to get 3 back, so both must keep the same base.
    box->addButton("button_short_enhance.png", "", "", frame, eng::Vec2(-30, -58), dm->getTextData("TEXT_BUY"),
                   kFirstTag + costume);
    box->addButton("button_short_off.png", "", "", frame, eng::Vec2(30, -58), dm->getTextData("TEXT_CANCEL"), 0);
    const C_FONT_SIX sizes = dm->getFontSize();
    const eng::Color3B text(166, 161, 139);
    box->setFontName_Title(dm->getFontList());
    box->setFontName_Msg(dm->getFontList());
    box->setFontName_Msg1(dm->getFontList());
    box->setTitleString(dm->getTextData("TEXT_MAIN_238"));
    box->setFontSize_Title(static_cast<int>(sizes[3]));
    box->setColor_Title(text);
    box->setMessageString(dm->getTextData("TEXT_MAIN_239"));
    box->setFontSize_Msg(static_cast<int>(sizes[3]));
    box->setColor_Msg(text);
    box->setMessageString1(dm->getTextData("TEXT_MAIN_129"));
    box->setFontSize_Msg1(static_cast<int>(sizes[2]));
    box->setColor_Msg1(eng::Color3B(255, 187, 44));
    box->showPopup(dm->getMainSceneLayer());
    return box;
}

bool C_COSTUME_PURCHASE::complete(int tag) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // A tag outside the purchase range returns false before anything changes, so a caller can tell
    // it apart from a handled purchase.
    if (!isPurchaseTag(tag) || !dm) return false;
    dm->buyPurchaseCostume(tag - kFirstTag);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    dm->setSimplePopup(dm->getMainSceneLayer(), eng::Vec2(win.width / 2, win.height / 2), 200, 50,
                       dm->getTextData("TEXT_MAIN_123"), 2, 9, 0);
    return true;
}

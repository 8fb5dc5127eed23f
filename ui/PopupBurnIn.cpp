#include "ui/PopupBurnIn.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "ui/C_POPUP_MGR.h"

PopupBurnIn* PopupBurnIn::create() { return eng::createWithInit<PopupBurnIn>(); }

bool PopupBurnIn::onInit() {
    m_nTouchesLeft = 3;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Above the popup's own dim layer, so the screen is darkened twice.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 140), win.width, win.height), INT_MIN);
    // The layer's own swallowing listener (switched on by showPopup) feeds the handlers below;
    // a second listener on the same node would count every touch twice.
    return true;
}

void PopupBurnIn::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    if (auto* node = dynamic_cast<eng::Node*>(sender)) setTagNum(node->getTag());
    onCallBackFunc();
}

void PopupBurnIn::popCallback_Ok(eng::Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    eng::log("TagNum %d", popup ? popup->getTagNum() : 0);
}

bool PopupBurnIn::onTouchBegan(eng::Touch*, eng::Event*) {
    eng::log("touch");
    return true;
}

void PopupBurnIn::onTouchEnded(eng::Touch*, eng::Event*) {
    const int before = m_nTouchesLeft--;
    if (before <= 1)
        if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(this);
}

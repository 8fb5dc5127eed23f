#include "ui/C_PLAIN_POP.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"

void C_PLAIN_POP::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    if (auto* node = dynamic_cast<eng::Node*>(sender)) setTagNum(node->getTag());
    onCallBackFunc();
}

void C_PLAIN_POP::popCallback_Ok(eng::Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    eng::log("TagNum %d", popup ? popup->getTagNum() : 0);
}

void C_PLAIN_POP::closeSelf() {
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) {
        const auto& list = mgr->getPopupList();
        for (Custom_Pop* p : list)
            if (p == this) {
                mgr->deletePopup(this);
                return;
            }
    }
    // A popup built outside the factory (tests) still closes.
    closePopup();
}

void C_PLAIN_POP::closeChild(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    eng::log("TagNum %d", child ? child->getTagNum() : 0);
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(child);
}

void C_PLAIN_POP::openTutorialOnce(int step) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getIsTutorialPop(step)) return;
    dm->setTutorialPopNow(step);
    if (Custom_Pop* tut = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_TUTORIAL)) {
        tut->setCallBackFunc([this](eng::Ref* s) { popCallback_Ok(s); });
        tut->showPopup(dm->getMainSceneLayer());
    }
}

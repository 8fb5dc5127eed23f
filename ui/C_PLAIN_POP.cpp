/*
 * Passes a pressed widget's tag on as the popup's result, closes popups through the factory and
 * opens tutorial boxes. openTutorialOnce forwards to openTutorialOnceFor with itself as owner, and
 * the box's answer comes back to popCallback_Ok through a weak handle that shows whether the owner
 * still lives.
 */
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
                // deletePopup erases the entry from the list being walked and may free this popup,
                // so nothing but the return may follow it.
                mgr->deletePopup(this);
                return;
            }
    }
    // A popup built outside the factory (tests) still closes.
    closePopup();
}

void C_PLAIN_POP::closeChild(eng::Ref* sender) {
    // deletePopup ignores null, so a sender that is no popup is only logged, with tag 0.
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    eng::log("TagNum %d", child ? child->getTagNum() : 0);
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(child);
}

void C_PLAIN_POP::openTutorialOnce(int step) {
    openTutorialOnceFor(step, this, [](eng::Node* owner, eng::Ref* box) {
        static_cast<C_PLAIN_POP*>(owner)->popCallback_Ok(box);
    });
}

void C_PLAIN_POP::openTutorialOnceFor(int step, eng::Node* owner, std::function<void(eng::Node*, eng::Ref*)> result) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getIsTutorialPop(step)) return;
    // The step is stored before the box is made, so it is already set while the box is being
    // built.
    dm->setTutorialPopNow(step);
    Custom_Pop* tut = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_TUTORIAL);
    if (!tut) return;
    // The box answers when the player is done reading, and its opener may have closed by then.
    eng::WeakHandle<eng::Node> weak(owner);
    tut->setCallBackFunc([weak, result](eng::Ref* box) {
        if (eng::Node* o = weak.get()) {
            if (result) result(o, box);
            return;
        }
        eng::log("tutorial box answered after its screen closed");
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(dynamic_cast<Custom_Pop*>(box));
    });
    tut->showPopup(dm->getMainSceneLayer());
}

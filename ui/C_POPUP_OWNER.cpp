/*
 * Opens a child popup for a screen, routes its result to that screen's popCallback_Ok, and closes
 * the child again. The result travels as the child's tag number, read as 0 when the sender is not
 * a popup.
 */
#include "ui/C_POPUP_OWNER.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOpen.h"
#include "ui/Custom_Pop.h"

bool C_POPUP_OWNER::bindResult(Custom_Pop* child, eng::Node* owner) {
    if (!child || !dynamic_cast<C_POPUP_OWNER*>(owner)) return false;
    eng::WeakHandle<eng::Node> weak(owner);
    child->setCallBackFunc2([weak](eng::Ref* sender, int) {
        // A screen that has gone since the child opened hears nothing.
        if (auto* o = dynamic_cast<C_POPUP_OWNER*>(weak.get())) o->popCallback_Ok(sender);
    });
    return true;
}

Custom_Pop* C_POPUP_OWNER::openChild(int value, eng::Node* layer, eng::Node* owner) {
    Custom_Pop* child = openPopupOn(value, layer);
    if (child && owner) bindResult(child, owner);
    return child;
}

int C_POPUP_OWNER::resultTag(eng::Ref* child) {
    auto* c = dynamic_cast<Custom_Pop*>(child);
    const int tag = c ? c->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    return tag;
}

int C_POPUP_OWNER::closeChild(eng::Ref* child) {
    // The tag is read first because closing may free the child, after which the pointer must not
    // be used.
    const int tag = resultTag(child);
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(dynamic_cast<Custom_Pop*>(child));
    return tag;
}

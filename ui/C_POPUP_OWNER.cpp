#include "ui/C_POPUP_OWNER.h"

#include "engine/core/Node.h"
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

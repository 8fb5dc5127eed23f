#include "battle/units/C_BATTLE_NODES.h"

#include "engine/core/Node.h"

void C_BATTLE_NODES::detach(eng::Node* node, bool hide, bool childCleanup) {
    if (!node) return;
    // Kept alive to the end of the frame: an action of this very node may be running now.
    node->retain();
    if (hide) node->setVisible(false);
    node->removeAllChildrenWithCleanup(childCleanup);
    node->stopAllActions();
    node->unscheduleAllCallbacks();
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    node->autorelease();
}

void C_BATTLE_NODES::retire(eng::Node* owned) {
    if (!owned) return;
    owned->stopAllActions();
    owned->unscheduleAllCallbacks();
    owned->autorelease();
}

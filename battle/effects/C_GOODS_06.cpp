/*
 * Lays a looping card skeleton in the room and waits for the hero to touch it. Unlike the coin it
 * neither drifts nor hops: update1 only tests contact, so setCard must have made the skeleton.
 * setEffect then swaps the joystick for the card choice.
 */
#include "battle/effects/C_GOODS_06.h"

#include <climits>

#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

void C_GOODS_06::setCard(eng::Vec2 pos) {
    m_pSkeleton = eng::SkeletonNode::createWithFiles("ui/spine/card/battle_card_01.json",
                                                     "ui/spine/card/battle_card_01.atlas", 1.0f);
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setScale(0.04f);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // A z order this close to INT_MIN draws the card beneath the layer's children of ordinary
    // order.
    if (eng::Node* layer = dm ? dm->getInGameCharacterLayer() : nullptr) layer->addChild(m_pSkeleton, INT_MIN + 101);
    m_pSkeleton->setAnimation(0, "battle_card_01", true);
    m_pSkeleton->setPosition(pos);
}

int C_GOODS_06::update1(float) {
    m_pHitUnit = C_UNITMGR::init()->checkHeroGoods(m_pSkeleton);
    return m_pHitUnit ? collect() : 1;
}

void C_GOODS_06::setEffect() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    Custom_Pop* choice = popups ? popups->createPopup(C_POPUP_MGR::POPUP_CARD_SELECT) : nullptr;
    if (!choice) {
        // Without the card choice the battle goes on: the joystick stays and the card is gone.
        eng::log("battle card: the card choice cannot be shown");
        return;
    }
    // The joystick is hidden only once the popup exists; hiding it earlier would leave the player
    // without controls when the creation fails.
    if (eng::Node* joystick = dm ? dm->getJoystickLayer() : nullptr) joystick->setVisible(false);
    choice->showPopup(dm ? dm->getUILayer() : nullptr);
}

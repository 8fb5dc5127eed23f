/*
 * Starts a sprite's flight and holds one reference to the move it made last, so getLastAction
 * stays valid until the next flight or the destructor.
 */
#include "ui/C_CUSTOMACTION.h"

#include "engine/actions/Actions.h"
#include "engine/visuals/Sprite.h"

C_CUSTOMACTION* C_CUSTOMACTION::create() {
    auto* a = new C_CUSTOMACTION();
    a->initWithDuration(0);
    a->autorelease();
    return a;
}

C_CUSTOMACTION::~C_CUSTOMACTION() {
    if (m_pLastAction) m_pLastAction->release();
}

void C_CUSTOMACTION::setActionBullet(eng::Sprite* sprite, float duration) {
    if (!sprite) return;
    eng::Action* move = eng::MoveTo::create(duration, {800, sprite->getPositionY()});
    move->retain();
    // The new move is retained before this release; a null sprite leaves the old one held.
    if (m_pLastAction) m_pLastAction->release();
    m_pLastAction = move;
    sprite->runAction(move);
}

/*
 * Sets the timings, animation names and strike of a trap whose cycle runs in C_STAGE_TRAP.
 */
#include "battle/effects/C_BULLET_STAGE_11.h"

#include "battle/units/C_UNIT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

C_BULLET_STAGE_11::C_BULLET_STAGE_11() {
    // Covers the first idle spell only; keep it equal to idleLength, which gives the later ones.
    m_fIdleTime = 5.0f;
    m_fActiveLength = m_fActiveTime = 3;
    m_strWarning = "11stage_object_attack";
    m_strIdle = "11stage_object";
}

void C_BULLET_STAGE_11::setBullet(float atk, int prop, int kind) {
    makeBoxSprite(eng::Rect(0.5f, 0.5f, 50, 240), 0);
    makeSkeleton("monster/object/11stage_object", "11stage_object", 0.35f);
    const eng::Size& size = m_pSprite->getContentSize();
    // Centred but 10 px lower: a box of 50 by 240 puts the skeleton at (25, 110).
    m_pSkeleton->setPosition(size.width * 0.5f, size.height * 0.5f - 10);
    keepArguments(atk, prop, kind);
}

void C_BULLET_STAGE_11::strikeUnit(C_UNIT* u) {
    stopUnit(u);
    u->setBulletHit(m_fAtk, m_nBulletType);
}

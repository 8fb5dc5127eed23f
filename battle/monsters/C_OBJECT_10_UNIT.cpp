/*
 * Keeps a pulse of two timed defence buffs going around the body: idleTurn casts both and rearms
 * the state timer, while the skeleton and the aura node built in buildExtras are animated apart,
 * one on appearing and the other on dying.
 */
#include "battle/monsters/C_OBJECT_10_UNIT.h"

#include <climits>

#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_OBJECT_10_UNIT::buildExtras() {
    const float w = m_pSprite->getContentSize().width;
    if (m_isRanged)
        m_pBulletAttackEffect = makeEffect("effect/bullet_attack_01", 1, 0.4f, INT_MAX,
                                           eng::Vec2(w / 2, 10 + m_fBodyHeight * 0.5f), m_pSprite);
    m_pAuraEffect = makeAura("monster/object/10stage_object_aura", "10stage_object_aura");
}

void C_OBJECT_10_UNIT::idleTurn(C_UNIT*) {
    C_UNITMGR* units = C_UNITMGR::init();
    units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_DEF_UP, 50, 5, m_pSprite, 100);
    units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_MAGIC_DEF_UP, 50, 5, m_pSprite, 100);
    // Each buff lasts 5 s against a 1 s gap, so a monster that stays in range has it renewed well
    // before it runs out.
    m_fStateTimer = 1.0f;
}

void C_OBJECT_10_UNIT::onAppear() {
    if (m_pSkeleton) m_pSkeleton->setAnimation(0, "start", false);
}

void C_OBJECT_10_UNIT::onDie() {
    if (m_pAuraEffect) m_pAuraEffect->setAnimation(0, "10stage_object_die", false);
}

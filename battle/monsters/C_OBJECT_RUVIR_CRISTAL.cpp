/*
 * Adds a side, an attack aura and a link to the boss to the stone it derives from. setUnit stores
 * the side in m_nProp, idleTurn repeats the buffs each second, and onDeathStart turns the stored
 * side into the boss's lost hand.
 */
#include "battle/monsters/C_OBJECT_RUVIR_CRISTAL.h"

#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_OBJECT_RUVIR_CRISTAL::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber,
                                     int level, int side, int typeCode, int bossFlag, eng::Rect hitBox, float f1,
                                     float f2, bool flag, float f3, float sizeScale) {
    C_OBJECT_RUVIR_STONE::setUnit(layer, position, position2, unitNumber, level, side, typeCode, bossFlag, hitBox, f1,
                                  f2, flag, f3, sizeScale);
    // Written after the base setup, so nothing done there can replace the side value.
    m_nProp = side;
}

void C_OBJECT_RUVIR_CRISTAL::buildExtras() {
    m_pAuraEffect = makeAura("monster/object/4stage_object_aura", "4stage_object_aura");
}

void C_OBJECT_RUVIR_CRISTAL::idleTurn(C_UNIT*) {
    C_UNITMGR* units = C_UNITMGR::init();
    units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_ATK_UP, 10, 5, m_pSprite, 100);
    units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_MAGIC_ATK_UP, 10, 5, m_pSprite, 100);
    m_fStateTimer = 1.0f;
}

void C_OBJECT_RUVIR_CRISTAL::onDie() {
    if (m_pAuraEffect) m_pAuraEffect->setAnimation(0, "10stage_object_die", false);
}

bool C_OBJECT_RUVIR_CRISTAL::setArrowBulletHit(double damage, int kind, bool guard) {
    // In C_STAGE_ENEMY's handler kind 2002 stuns for 2 s. Passed on as 0, the arrow keeps its
    // damage and loses the stun.
    return C_OBJECT_RUVIR_STONE::setArrowBulletHit(damage, kind == 2002 ? 0 : kind, guard);
}

void C_OBJECT_RUVIR_CRISTAL::onDeathStart() {
    C_UNIT* boss = C_UNITMGR::init()->getMonBoss();
    // With no boss this return skips the card as well as the hand.
    if (!boss) return;
    boss->setHandDie(m_nProp != 0 ? 2 : 1);
    boss->setRun(eng::Vec2(0, 0));
    C_GOODS_MGR::init()->createGoods(eng::Vec2(m_pSprite->getPositionX(), 107));
}

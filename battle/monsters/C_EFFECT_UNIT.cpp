/*
 * Spawns a monster beside the crate on its summon timer, keeps an aura glowing under the body, and
 * answers a skill hit with a slide to the ground line.
 */
#include "battle/monsters/C_EFFECT_UNIT.h"

#include <cstdint>

#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

float C_EFFECT_UNIT::summonOffset(int r) {
    // Multiplying in unsigned keeps the wrap defined; the remainder keeps the product's sign.
    const auto product = static_cast<int32_t>(30u * static_cast<uint32_t>(r));
    return static_cast<float>(60 - product % 5);
}

void C_EFFECT_UNIT::buildExtras() {
    // The aura glows from the start, under the body that is still hidden.
    const float w = m_pSprite->getContentSize().width;
    m_pAuraEffect = makeEffect("monster/object/6stage_object_aura", 1, 1, 0, eng::Vec2(w / 2, 0), m_pSprite);
    m_pAuraEffect->setScale(0.7f, 0.2f);
    m_pAuraEffect->setAnimation(0, "6stage_object_aura", true);
    m_pAuraEffect->setVisible(true);
}

void C_EFFECT_UNIT::releaseFromIdle() {
    if (!m_isSummoner || getSummonTime() >= 0) return;
    // The timer restarts before the hero is looked up, so a turn without a hero summons nothing
    // and still costs a full interval.
    setSummonTime(static_cast<float>(darkInt(m_nUnitNum, 22)));
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* hero = units->getHero();
    if (!hero || !hero->getSprite()) return;
    const float x = m_pSprite->getPositionX() + summonOffset(eng::crand());
    units->createMon(m_pBgLayer, eng::Vec2(x, 90), eng::Vec2(hero->getSprite()->getPositionX(), 90),
                     darkInt(m_nUnitNum, 25), m_nLevel, 0, 70, 0, eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
}

void C_EFFECT_UNIT::reactToSkillBullet(C_UNIT*) {
    changeAni(C_UNITSTATE::HIT);
    // A move still running would compete with the slide.
    m_pSprite->stopAllActions();
    slideTo(eng::Vec2(m_pSprite->getPositionX(), 90), 0.2f);
}

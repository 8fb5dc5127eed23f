/*
 * Gives a single-strike arrow its picture and its ending, both chosen by kind: 1003 has its own
 * picture and ends in a blast, while other kinds share the plain arrow and just disappear. Flight
 * and the strike on the way come from C_ARCHER_ARROW.
 */
#include "battle/effects/C_ARCHER_SKILL_BULLET_01.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_ARCHER_SKILL_BULLET_01::setBullet(float atk, int prop, int kind) {
    if (kind == 1003)
        build("11_Battle_boss_hp_reddot.png", 2, "character_skill/archer/02/02_archer_skill_01_arrow",
              "02_archer_skill_01_arrow", 0.1f);
    else
        build("11_Battle_boss_hp_reddot.png", 2, "character_skill/archer/01/01_archer_skill_arrow",
              "01_archer_skill_arrow", 0.1f);
    keep(atk, prop, kind, 2, 1, 600);
}

void C_ARCHER_SKILL_BULLET_01::setHitAnimation() {
    if (m_nBulletType != 1003) {
        if (m_pSkeleton) m_pSkeleton->setVisible(false);
        return;
    }
    // The blast: the box grows with the sprite and strikes every monster inside it.
    m_pSprite->setScale(10);
    if (m_pSkeleton) {
        m_pSkeleton->setScale(0.01f);
        m_pSkeleton->setAnimation(0, "02_archer_skill_01_arrow_die", false);
    }
    // Must follow the scaling: the test takes the sprite itself, so before it the blast would
    // reach no further than the arrow.
    C_UNITMGR::init()->skillAtkCollisionMon(m_pSprite, m_fAtk, 1, 1.0f, 0);
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->stopEffect("sounds/boom1.mp3");
}

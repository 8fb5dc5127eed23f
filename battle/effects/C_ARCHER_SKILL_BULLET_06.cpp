/*
 * Steers a bolt at the monster the unit registry offers and gives one blow to the monster its hit
 * box meets, which need not be the same one.
 */
#include "battle/effects/C_ARCHER_SKILL_BULLET_06.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_ARCHER_SKILL_BULLET_06::setBullet(float atk, int prop, int kind) {
    build("monskill_circle.png", 1, "character_skill/archer/03/03_archer_skill_01_arrow", "03_archer_skill_01_arrow",
          0.2f);
    keep(atk, prop, kind, 5, 1, 200);
}

void C_ARCHER_SKILL_BULLET_06::move(float dt) {
    // The target is asked for again at each step, so no pointer to a monster that has since gone
    // is kept.
    if (C_UNIT* monster = C_UNITMGR::init()->getMon())
        steerAt(monster->getSprite()->getPosition(), dt);
    else
        flyByAngle(dt);
}

C_ARCHER_ARROW::Strike C_ARCHER_SKILL_BULLET_06::strikeStep() {
    C_UNIT* hit = C_UNITMGR::init()->checkMonBullet(m_pSprite);
    if (!hit) return MISSED;
    hit->setSkillBulletHit(m_fAtk, m_nBulletType);
    return SPENT;
}

void C_ARCHER_SKILL_BULLET_06::setHitAnimation() {
    playDieAnimation();
}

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

int C_ARCHER_SKILL_BULLET_06::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0 || m_isDie) {
        if (!m_isDie) endSequence(true);
        return 0;
    }
    C_UNITMGR* units = C_UNITMGR::init();
    if (C_UNIT* monster = units->getMon()) {
        steerAt(monster->getSprite()->getPosition(), dt);
    } else {
        flyByAngle(dt);
    }
    if (C_UNIT* hit = units->checkMonBullet(m_pSprite)) {
        hit->setSkillBulletHit(m_fAtk, m_nBulletType);
        endSequence(true);
        return 0;
    }
    if (m_pSprite->getPositionY() < kGroundY) {
        endSequence(true);
        return 0;
    }
    return 1;
}

void C_ARCHER_SKILL_BULLET_06::setHitAnimation() {
    playDieAnimation();
}

/*
 * Flies like C_BULLET_04 through the shared shot frame but brings its own strike, because the hero
 * must take a skill hit rather than a bullet hit.
 */
#include "battle/effects/C_BULLET_SKILL_09.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_SKILL_09::setBullet(float atk, int prop, int kind) {
    makeSprite("11_Battle_boss_hp_reddot.png", 4.0f, false);
    m_fSpeed = 90;
    keepArguments(atk, prop, kind);
    m_fLifeTime = 5.2f;
    if (kind == 1081) {
        makeSkeleton("monster/stage_09/skill/09_10_skill_02", "09_10_skill_02", 0.05f);
        m_isBossBullet = true;
    }
}

int C_BULLET_SKILL_09::update1(float dt) {
    return shotFrame(dt, [this, dt] { flyByAngle(dt); }, [this]() -> C_UNIT* {
        C_UNIT* u = C_UNITMGR::init()->checkHeroBullet(m_pSprite, 5);
        // The hit uses fixed arguments next to the attack value; the kept bullet type plays no
        // part. A null u means nothing was struck this frame.
        if (u) u->setSkillHit(m_fAtk, 1, 0, 108, nullptr);
        return u;
    });
}

void C_BULLET_SKILL_09::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_BULLET_SKILL_09::setHitAnimation() { playDieAnimation(); }

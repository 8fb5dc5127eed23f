/*
 * Uses the shared shot frame with an empty move step, so the bolt only tests for monsters and
 * leaves its motion to others.
 */
#include "battle/effects/C_BULLET_PARRING.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_PARRING::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 1.5f, false);
    keepArguments(atk, prop, kind);
    m_fLifeTime = 5.2f;
    // Other kinds get no skeleton and no boss flag here.
    if (kind == 108) {
        makeSkeleton("monster/bullet/09/winter_queen_bullet", "winter_queen_bullet", 0.25f);
        m_isBossBullet = true;
    }
    // Silences the same effect that C_BULLET_03 starts.
    C_SOUND_MGR::getInstance()->stopEffect(std::string("sounds/magic.mp3"));
}

int C_BULLET_PARRING::update1(float dt) {
    return shotFrame(dt, [] {}, [this] { return strikeMonster(); });
}

void C_BULLET_PARRING::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_BULLET_PARRING::setHitAnimation() { playDieAnimation(); }

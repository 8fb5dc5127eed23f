/*
 * Tests a shot against the monsters and then the ground line, and has it destroyed in the same
 * frame, with no hit sequence. It does not move itself, so whoever creates it must supply the
 * motion.
 */
#include "battle/effects/C_BULLET_01.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_01::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 1.0f, true);
    m_pSprite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    keepArguments(atk, prop, kind);
    C_SOUND_MGR::getInstance()->stopEffect(std::string("sounds/magic.mp3"));
}

int C_BULLET_01::update1(float) {
    // The monster test comes first, so a shot already below 91 can still strike.
    if (C_UNIT* hit = C_UNITMGR::init()->checkMonBullet(m_pSprite)) {
        hit->setTouchHit(m_fAtk);
        m_isDie = true;
        C_BULLETMGR::getInstance()->deleteBullet(this);
        return 0;
    }
    if (m_pSprite->getPositionY() < 91) {
        m_isDie = true;
        C_BULLETMGR::getInstance()->deleteBullet(this);
        return 0;
    }
    return 1;
}

void C_BULLET_01::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_BULLET_01::setHitAnimation() {}

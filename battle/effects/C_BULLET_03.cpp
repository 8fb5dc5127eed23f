/*
 * Runs the damage area on its own countdown instead of the shared shot frame. While life remains,
 * each update hands the sprite, attack and type to the unit manager, and which of its attack calls
 * is used depends on the side flag and the scene.
 */
#include "battle/effects/C_BULLET_03.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_BULLET_03::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 10.0f, false);
    keepArguments(atk, prop, kind);
    m_fLifeTime = 0.9f;
    C_SOUND_MGR::getInstance()->playEffect("sounds/magic.mp3");
}

int C_BULLET_03::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0) {
        m_isDie = true;
        // Return straight after this call; the bullet has been given up and no member is used
        // again.
        C_BULLETMGR::getInstance()->deleteBullet(this);
        return 0;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_UNITMGR* units = C_UNITMGR::init();
    // The flag wins over the scene. Scene 1 goes to the NPC call; any other scene, or a null data
    // manager, falls through to the monsters.
    if (m_isHeroSide)
        units->attackHeroBullet(m_pSprite, m_fAtk, m_nBulletType);
    else if (dm && dm->getGamePlayScene() == 1)
        units->attackNpcBullet(m_pSprite, m_fAtk, m_nBulletType);
    else
        units->attackMonBullet(m_pSprite, m_fAtk, m_nBulletType);
    return 1;
}

void C_BULLET_03::setDie() {}

void C_BULLET_03::setHitAnimation() {}

/*
 * Keeps a damage area alive by two countdowns: update1 spends the life and, on the shorter strike
 * timer, has the unit registry hit what the sprite covers. Once the life is out, an action on the
 * sprite calls setDie, which hands the object to the bullet registry.
 */
#include "battle/effects/C_ARCHER_SKILL_BULLET_04_2_CLOUD.h"

#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_ARCHER_SKILL_BULLET_04_2_CLOUD::setBullet(float atk, int prop, int kind) {
    makeSprite("skill_img_basic.png", 11.5f, false);
    makeSkeleton("character_skill/archer/04/04_archer_skill_03_cloud", "04_archer_skill_03_cloud", 0.04f);
    keepArguments(atk, prop, kind);
    m_fLifeTime = 5;
    m_fSpeed = 600;
}

int C_ARCHER_SKILL_BULLET_04_2_CLOUD::update1(float dt) {
    m_fLifeTime -= dt;
    m_fStrikeTime -= dt;
    if (m_fLifeTime > 0 && !m_isDie) {
        if (m_fStrikeTime < 0) {
            // The timer restarts at a full 0.5 and fires only below zero, so a 5 s life holds at
            // most nine strikes.
            m_fStrikeTime = 0.5f;
            C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
            C_UNITMGR* units = C_UNITMGR::init();
            if (d && d->getGamePlayScene() == 1)
                units->skillAtkCollisionNpc(m_pSprite, m_fAtk * 0.2, 11, 1.0f, 0);
            else
                units->skillAtkCollisionMon(m_pSprite, m_fAtk * 0.2, 11, 1.0f, 0);
        }
        return 1;
    }
    m_isDie = true;
    m_pSprite->stopAllActions();
    // Going through an action keeps the object from being destroyed inside its own update1.
    m_pSprite->runAction(eng::CallFunc::create([this] { setDie(); }));
    return 0;
}

void C_ARCHER_SKILL_BULLET_04_2_CLOUD::setDie() { C_BULLETMGR::init()->deleteBullet(this); }

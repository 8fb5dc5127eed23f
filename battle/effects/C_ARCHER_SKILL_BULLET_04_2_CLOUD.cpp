#include "battle/effects/C_ARCHER_SKILL_BULLET_04_2_CLOUD.h"

#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_ARCHER_SKILL_BULLET_04_2_CLOUD::setBullet(float atk, int prop, int kind) {
    m_pSprite = eng::Sprite::createWithSpriteFrameName("skill_img_basic.png");
    m_pSprite->setScale(11.5f);
    m_pSprite->setOpacity(0);
    const char* stem = "character_skill/archer/04/04_archer_skill_03_cloud";
    m_pSkeleton = eng::SkeletonNode::createWithFiles(std::string(stem) + ".json", std::string(stem) + ".atlas", 1.0f);
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setScale(0.04f);
    const eng::Size box = m_pSprite->getContentSize();
    m_pSkeleton->setPosition(box.width / 2, box.height / 2);
    m_pSkeleton->setAnimation(0, "04_archer_skill_03_cloud", true);
    m_pSprite->addChild(m_pSkeleton, INT_MAX);
    m_fAtk = atk;
    m_nProp = prop;
    m_nBulletType = kind;
    m_fSpeed = 600;
}

int C_ARCHER_SKILL_BULLET_04_2_CLOUD::update1(float dt) {
    m_fLifeTime -= dt;
    m_fStrikeTime -= dt;
    if (m_fLifeTime > 0 && !m_isDie) {
        if (m_fStrikeTime < 0) {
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
    m_pSprite->runAction(eng::CallFunc::create([this] { setDie(); }));
    return 0;
}

void C_ARCHER_SKILL_BULLET_04_2_CLOUD::setDie() { C_BULLETMGR::init()->deleteBullet(this); }

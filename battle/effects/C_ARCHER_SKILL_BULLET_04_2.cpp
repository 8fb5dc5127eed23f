/*
 * Flies as a single-strike arrow and, when it ends, leaves a second projectile of type 20041
 * behind with the same attack value.
 */
#include "battle/effects/C_ARCHER_SKILL_BULLET_04_2.h"

#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_ARCHER_SKILL_BULLET_04_2::setBullet(float atk, int prop, int kind) {
    build("11_Battle_boss_hp_reddot.png", 2, "character_skill/archer/04/04_archer_skill_03_arrow",
          "04_archer_skill_03_arrow", 0.1f);
    keep(atk, prop, kind, 2, 1, 600);
}

void C_ARCHER_SKILL_BULLET_04_2::setHitAnimation() {
    if (m_pSkeleton) {
        m_pSkeleton->setScale(0.075f);
        m_pSkeleton->setAnimation(0, "04_archer_skill_03_arrow_die", false);
    }
    C_BULLET* cloud = C_BULLETMGR::init()->createBullet(20041, m_fAtk, 0, 1001);
    if (!cloud || !cloud->getSprite()) return;
    // The cloud takes only the arrow's x; its height is fixed, however high or low the arrow
    // ended.
    cloud->getSprite()->setPosition(m_pSprite->getPositionX(), 125);
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    // Scene 1 uses the lobby's layer and other scenes the battle's; without a data manager the
    // cloud is not added to a layer.
    eng::Node* layer = !d ? nullptr : d->getGamePlayScene() == 1 ? d->getLobbyCharacterLayer() : d->getInGameCharacterLayer();
    if (layer) layer->addChild(cloud->getSprite(), INT_MAX);
}

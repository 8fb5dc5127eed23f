#include "battle/effects/C_FALLING_EFFECT.h"

#include "battle/units/C_BATTLE_NODES.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"

C_FALLING_EFFECT::C_FALLING_EFFECT() {
    m_winSize = eng::Director::getInstance()->getWinSize();
    C_UNITMGR::init();
}

void C_FALLING_EFFECT::setSkill(eng::Node* layer, int type, double damage, eng::Vec2, float, int spare) {
    m_pLayer = layer;
    m_nType = type;
    m_dDamage = damage;
    m_nSpare = spare;
}

void C_FALLING_EFFECT::pause() {
    if (m_pSprite) m_pSprite->pause();
    if (m_pSkeleton) m_pSkeleton->pause();
}

void C_FALLING_EFFECT::resume() {
    if (m_pSprite) m_pSprite->resume();
    if (m_pSkeleton) m_pSkeleton->resume();
}

void C_FALLING_EFFECT::removeFromField(C_FALLING_EFFECT* effect) {
    if (eng::SkeletonNode* sk = effect->getSkeleton()) sk->stopAllActions();
    C_BATTLE_NODES::detach(effect->getSkeleton(), false, true);
    C_BATTLE_NODES::detach(effect->getSkeleton1(), false, true);
    C_BATTLE_NODES::detach(effect->getSprite(), false, true);
    C_BATTLE_NODES::detach(effect, false, true);
    C_BATTLE_NODES::retire(effect);
}

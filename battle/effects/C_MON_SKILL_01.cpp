#include "battle/effects/C_MON_SKILL_01.h"

#include <climits>

#include "engine/actions/Actions.h"
#include "engine/visuals/Sprite.h"

void C_MON_SKILL_01::setSkill(float damage, eng::Sprite*) {
    m_dDamage = damage;
    collison();
}

void C_MON_SKILL_01::setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position,
                              float delay, int hitMode, bool isRect, float width, float height, float diameter,
                              bool facingRight) {
    m_pLayer = layer;
    m_nMonsterId = monsterId;
    m_nHitType = hitType;
    m_nHitMode = hitMode;
    eng::Vec2 target = makeHitBox(position, isRect, width, height, diameter);
    if (hitMode == 0 || hitMode == 1) {
        m_pSprite->setPosition(target);
        m_dDamage = damage;
    } else {
        target = position;
        m_dDamage = 0;
    }
    m_fCoolTime = 8.0f;
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                               eng::EaseIn::create(eng::MoveTo::create(1.0f, target), 3.0f),
                                               eng::CallFunc::create([this] { collison(); }),
                                               eng::FadeOut::create(0.2f)));
    if (m_pLayer) m_pLayer->addChild(m_pSprite, INT_MAX);
}

void C_MON_SKILL_01::collison() {
    if (m_nHitMode == 0 || m_nHitMode == 1) strike();
    if (m_pSprite) {
        m_pSprite->runAction(
            eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { setDelete(); })));
        m_pSprite->setVisible(false);
    }
    vibrate(0.1f);
    shake(0.75f, 3.5f, 2.0f);
}

void C_MON_SKILL_01::setDelete() { deleteThroughRegistry(); }

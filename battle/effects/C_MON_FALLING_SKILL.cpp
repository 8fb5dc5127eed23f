/*
 * Drops a body from above the window onto a random point near the target and strikes when it
 * lands. The look of the concrete kind supplies the picture, the fall and the impact. setSkill
 * starts the slow motion and queues the fall; collison, called at its end, strikes, shows the
 * impact, releases the slow motion and schedules the removal.
 */
#include "battle/effects/C_MON_FALLING_SKILL.h"

#include <climits>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

// Strikes immediately, so the body must already exist: collison reads its position and runs an
// action on it.
void C_MON_FALLING_SKILL::setSkill(float damage, eng::Sprite*) {
    m_dDamage = damage;
    collison();
}

void C_MON_FALLING_SKILL::setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position,
                                   float delay, int hitMode, bool, float, float, float, bool) {
    const Look l = look();
    m_pLayer = layer;
    m_nMonsterId = monsterId;
    m_nHitType = hitType;
    m_nHitMode = hitMode;
    m_pSprite = eng::Sprite::createWithSpriteFrameName(l.frame);
    m_pSprite->setScale(l.scaleX, l.scaleY);
    if (l.tinted) m_pSprite->setColor(eng::Color3B(150, 0, 0));
    m_pSprite->setOpacity(0);
    const float h = m_pSprite->getContentSize().height;
    // With offset 100 and spread 200 the landing x lies from 99 left to 100 right of the position.
    // The spread must not be 0, as it is a divisor.
    const eng::Vec2 target(position.x + l.offset - eng::crand() % l.spread, position.y + h / 2 + 70);
    // The start lies 200 to 399 right of the target, so the body falls down and to the left.
    m_pSprite->setPosition(target.x + 200 + eng::crand() % 200, m_winSize.height + 350);
    m_fCoolTime = 8.0f;
    m_dDamage = damage;
    auto* fall = eng::EaseIn::create(eng::MoveTo::create(l.fall, target), 5.0f);
    auto* strikeAt = eng::CallFunc::create([this] { collison(); });
    eng::FiniteTimeAction* after =
        l.fadeAfter ? static_cast<eng::FiniteTimeAction*>(eng::FadeOut::create(0.2f)) : eng::DelayTime::create(0.5f);
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay), fall, strikeAt, after));
    if (m_pLayer) {
        if (l.top)
            m_pLayer->addChild(m_pSprite, INT_MAX);
        else
            m_pLayer->addChild(m_pSprite);
    }
    C_BATTLE_CLOCK::startHalfSpeed();
}

void C_MON_FALLING_SKILL::setDelete() { deleteThroughRegistry(); }

void C_MON_FALLING_SKILL::collison() {
    const Look l = look();
    strike();
    // This runs beside the rest of the fall sequence, whose closing 0.2 or 0.5 seconds end well
    // before the removal at 2.5.
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { setDelete(); })));
    makeEffect(l.impact, eng::Vec2(m_pSprite->getPositionX() + l.impactDx, l.impactY), false);
    // The impact's skeleton has to exist by now, so makeEffect comes before these settings.
    m_pSkeleton->setAnimation(0, "animation", false);
    m_pSkeleton->setScale(l.impactScale);
    if (l.impactTinted) m_pSkeleton->setColor(eng::Color3B(255, 150, 0));
    C_SOUND_MGR::getInstance()->playEffect("sounds/boom1.mp3");
    vibrate(0.1f);
    shake(0.75f, 3.0f, 3.0f);
    C_BATTLE_CLOCK::releaseHalfSpeed();
}

/*
 * Runs the shared life of a monster strike area. layArea stores the arguments, has makeHitBox
 * build the box and gives that box a wait, move and strike sequence, which ends in the derived
 * kind's collison. From there the kind calls strike and shake, and later deleteThroughRegistry.
 * The timetable lives in the box's own actions, so freezing the box also holds back the strike.
 * makeAlert and makeEffect attach to the stored layer, so they come after layArea.
 */
#include "battle/effects/C_MON_SKILL.h"

#include <climits>

#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "ui/CCShake.h"

void C_MON_SKILL::setSkill(eng::Node* layer, int, int hitType, double damage, eng::Vec2, float, int, bool, float,
                           float, float, bool) {
    m_pLayer = layer;
    m_nHitType = hitType;
    m_dDamage = damage;
}

eng::Vec2 C_MON_SKILL::makeHitBox(eng::Vec2 position, bool isRect, float width, float height, float diameter) {
    if (isRect) {
        m_pSprite = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, width, height));
        m_pSprite->setColor(eng::Color3B(255, 0, 0));
    } else {
        m_pSprite = eng::Sprite::createWithSpriteFrameName("monskill_circle.png");
        m_pSprite->setScale(diameter * 0.1f);
    }
    // Opacity 0 hides the box but keeps the node in place for the collision test and for its
    // actions.
    m_pSprite->setOpacity(0);
    const float size = isRect ? height : diameter;
    // The sprite is placed by its centre, so half the size is added to keep the lower edge on
    // position.y: y 90 with height 60 gives 120.
    return {position.x, position.y + size / 2};
}

void C_MON_SKILL::strike() {
    ++m_nStrikeCount;
    C_UNITMGR::init()->skillAtkCollisionHero(m_pSprite, m_dDamage, m_nHitType, 1.0f, m_nMonsterId);
}

void C_MON_SKILL::shake(float duration, float strengthX, float strengthY) {
    C_MON_SKILLMGR* skills = C_MON_SKILLMGR::getInstance();
    eng::Node* layer = skills ? skills->getShakeLayer() : nullptr;
    if (layer) layer->runAction(CCShake::actionWithDuration(duration, strengthX, strengthY));
}

void C_MON_SKILL::deleteThroughRegistry() {
    C_MON_SKILLMGR* skills = C_MON_SKILLMGR::getInstance();
    if (!skills) return;
    // Removal can come while a shake holds the layer off its origin, so the layer is put back
    // first.
    if (eng::Node* layer = skills->getShakeLayer()) layer->setPosition(0, 0);
    // The registry retires this effect here, so no member should be used after the call.
    skills->deleteSkill(this);
}

eng::Vec2 C_MON_SKILL::layArea(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position,
                               float delay, int hitMode, bool isRect, float width, float height, float diameter,
                               bool fade) {
    m_pLayer = layer;
    m_nMonsterId = monsterId;
    m_nHitType = hitType;
    m_nHitMode = hitMode;
    eng::Vec2 target = makeHitBox(position, isRect, width, height, diameter);
    if (hitMode == 0 || hitMode == 1) {
        // The box already stands on its target, so the later MoveTo shifts nothing and acts as a
        // one second wait.
        m_pSprite->setPosition(target);
        m_dDamage = damage;
    } else {
        target = position;
        m_dDamage = 0;
    }
    m_fCoolTime = 8.0f;
    // The callback holds a raw this, so the effect must outlive the box's actions. The strike
    // comes at delay + 1 s: a delay of 0.5 strikes at 1.5 s.
    auto* strikeAt = eng::CallFunc::create([this] { collison(); });
    auto* move = eng::EaseIn::create(eng::MoveTo::create(1.0f, target), 3.0f);
    if (fade)
        m_pSprite->runAction(
            eng::Sequence::create(eng::DelayTime::create(delay), move, strikeAt, eng::FadeOut::create(0.2f)));
    else
        m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay), move, strikeAt));
    if (m_pLayer) m_pLayer->addChild(m_pSprite, INT_MAX);
    return target;
}

void C_MON_SKILL::makeAlert(eng::Vec2 at, float delay, bool shown) {
    m_pAlertSkeleton = eng::SkeletonNode::createWithFiles("ui/spine/battle_alert/11_battle_alert.json",
                                                          "ui/spine/battle_alert/11_battle_alert.atlas", 1.0f);
    m_pAlertSkeleton->addAnimation(0, "animation", false, delay);
    m_pAlertSkeleton->setTimeScale(1.0f);
    m_pAlertSkeleton->setScale(0.2f);
    m_pAlertSkeleton->setPosition(at);
    if (m_pLayer) m_pLayer->addChild(m_pAlertSkeleton, INT_MAX);
    m_pAlertSkeleton->setVisible(shown);
}

eng::SkeletonNode* C_MON_SKILL::makeEffect(const std::string& path, eng::Vec2 at, bool top) {
    // Only the latest skeleton is remembered for removal, so a kind should call this once per
    // effect.
    m_pSkeleton = eng::SkeletonNode::createWithFiles(path + ".json", path + ".atlas", 1.0f);
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setPosition(at);
    if (m_pLayer) {
        if (top)
            m_pLayer->addChild(m_pSkeleton, INT_MAX);
        else
            m_pLayer->addChild(m_pSkeleton);
    }
    return m_pSkeleton;
}

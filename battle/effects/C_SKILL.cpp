/*
 * Gives skills their common parts: builders for the hit box and the effect skeleton, strikes that
 * pass the box to the unit manager, and the delayed removal and camera shake. The builders leave
 * their result in m_pSprite or m_pSkeleton, which the later calls read, so a skill builds its box
 * before it strikes or schedules its removal. The target mode picks which side a strike reaches.
 */
#include "battle/effects/C_SKILL.h"

#include <climits>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "ui/CCShake.h"

// Stores only four of the values; position, facing and target mode are not kept here, so an
// override that uses the helpers below has to set m_nFacing and m_nTargetMode itself.
void C_SKILL::setSkill(eng::Node* layer, int type, double damage, eng::Vec2, float, int, int, int spare) {
    m_pLayer = layer;
    m_nSpare = spare;
    m_nType = type;
    m_dDamage = damage;
}

namespace {
// Without a layer the node is still built and kept by the caller, but has no parent.
void addToLayer(eng::Node* layer, eng::Node* node, int z) {
    if (layer) layer->addChild(node, z);
}
}  // namespace

eng::Sprite* C_SKILL::makeForwardBox(eng::Vec2 position, float width, float height) {
    eng::Sprite* box = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, width, height));
    box->setColor(eng::Color3B(255, 0, 0));
    box->setOpacity(0);
    // The anchor sits on the edge nearest the caster: a box 160 wide at x = 300 covers 300 to 460
    // when facing is 1, else 140 to 300.
    box->setAnchorPoint(m_nFacing == 1 ? eng::Vec2(0, 0.5f) : eng::Vec2(1, 0.5f));
    box->setPosition(position);
    addToLayer(m_pLayer, box, 0);
    m_pSprite = box;
    return box;
}

eng::Sprite* C_SKILL::makeFrameBox(eng::Vec2 position, float scale, bool hide) {
    eng::Sprite* box = eng::Sprite::createWithSpriteFrameName("skill_img_basic.png");
    if (hide)
        box->setVisible(false);
    else
        box->setOpacity(0);
    box->setScale(scale);
    box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    box->setPosition(position);
    addToLayer(m_pLayer, box, 0);
    m_pSprite = box;
    return box;
}

eng::Sprite* C_SKILL::makeCentredBox(eng::Vec2 position, float width, float height) {
    eng::Sprite* box = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, width, height));
    box->setOpacity(0);
    box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    box->setPosition(position);
    addToLayer(m_pLayer, box, 0);
    m_pSprite = box;
    return box;
}

eng::SkeletonNode* C_SKILL::makeEffect(const std::string& path, const std::string& animation, float k,
                                       eng::Vec2 position) {
    eng::SkeletonNode* effect = eng::SkeletonNode::createWithFiles(path + ".json", path + ".atlas", 1.0f);
    effect->setAnimation(0, animation, false);
    effect->setTimeScale(1.0f);
    // Only the x scale changes sign, which mirrors the drawing without turning it upside down; k =
    // 0.4 gives (-0.4, 0.4) when facing is not 1.
    effect->setScale(m_nFacing == 1 ? k : -k, k);
    effect->setPosition(position);
    addToLayer(m_pLayer, effect, INT_MAX);
    m_pSkeleton = effect;
    return effect;
}

// Counts the call, not the units struck: the counter rises even if the box touches nobody or the
// mode matches no branch.
void C_SKILL::strike(int flag) {
    ++m_nStrikeCount;
    C_UNITMGR* units = C_UNITMGR::init();
    if (m_nTargetMode == 0)
        units->skillAtkCollisionMon(m_pSprite, m_dDamage, m_nType, m_fPower, flag);
    else if (m_nTargetMode == 1)
        units->skillAtkCollisionHero(m_pSprite, m_dDamage, m_nType, m_fPower, flag);
    else if (m_nTargetMode == 2)
        units->skillAtkCollisionNpc(m_pSprite, m_dDamage, m_nType, m_fPower, flag);
}

void C_SKILL::strikePercent(int flag) {
    ++m_nStrikeCount;
    C_UNITMGR* units = C_UNITMGR::init();
    // Only modes 0 and 2 have a percentage variant; mode 1 falls back to the ordinary direct hit
    // with m_dDamage.
    if (m_nTargetMode == 0)
        units->skillPercentAtkCollisionMon(m_pSprite, m_dDamage, m_nType, m_fPower, flag);
    else if (m_nTargetMode == 1)
        units->skillAtkCollisionHero(m_pSprite, m_dDamage, m_nType, m_fPower, flag);
    else if (m_nTargetMode == 2)
        units->skillPercentAtkCollisionNpc(m_pSprite, m_dDamage, m_nType, m_fPower, flag);
}

// Passes no damage to the unit manager. In mode 1 the strike is still counted.
void C_SKILL::strikeEffect(int flag) {
    ++m_nStrikeCount;
    C_UNITMGR* units = C_UNITMGR::init();
    if (m_nTargetMode == 0)
        units->skillEffectCollisionMon(m_pSprite, m_nType, m_fPower, flag);
    else if (m_nTargetMode == 2)
        units->skillEffectCollisionNpc(m_pSprite, m_nType, m_fPower, flag);
}

// The timer is an action of the hit box, so this must follow the box's creation; with no box
// nothing is scheduled.
void C_SKILL::deleteAfter(float delay) {
    if (!m_pSprite) return;
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this] { setDelete(); })));
}

void C_SKILL::shake(float duration, float strengthX, float strengthY) {
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    eng::Node* layer = skills ? skills->getShakeLayer() : nullptr;
    if (!layer) return;
    // Starting from the origin keeps an offset left by an earlier shake from carrying over into
    // this one.
    layer->setPosition(0, 0);
    layer->runAction(CCShake::actionWithDuration(duration, strengthX, strengthY));
}

bool C_SKILL::releaseSlowMotion() { return C_BATTLE_CLOCK::releaseHalfSpeed(); }

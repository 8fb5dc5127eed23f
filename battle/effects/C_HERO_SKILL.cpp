/*
 * Supplies the timing, hits, effects and projectiles that hero skills are built from. A skill
 * first stores its cast with keepCast, since the helpers read the layer, damage, facing and target
 * mode from there. Timed steps run as actions on the hit box, while projectiles are handed to the
 * bullet registry and shakes run on the shared shake layer.
 */
#include "battle/effects/C_HERO_SKILL.h"


#include <climits>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLET_03.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "ui/CCShake.h"

void C_HERO_SKILL::setDelete() {
    if (C_SKILLMGR* skills = C_SKILLMGR::getInstance()) skills->deleteSkill(this);
}

void C_HERO_SKILL::setSkill(float damage, eng::Sprite*) {
    m_dDamage = damage;
    if (m_isStrikeAtOnce) collison();
}

void C_HERO_SKILL::keepCast(eng::Node* layer, int type, double damage, int facing, int targetMode) {
    m_pLayer = layer;
    m_nType = type;
    m_dDamage = damage;
    m_nFacing = facing;
    m_nTargetMode = targetMode;
}

// Turns absolute times into the waits between steps: 0.2, 0.5 and 0.5 become waits of 0.2 and 0.3,
// with the last two steps back to back. Steps must come in ascending order, because nothing is
// sorted here: a step at 0.3 listed after one at 0.5 runs at 0.5.
void C_HERO_SKILL::runTimetable(std::vector<Step> steps, float linger, float fade) {
    if (!m_pSprite) return;
    std::vector<eng::FiniteTimeAction*> actions;
    float now = 0;
    for (Step& s : steps) {
        if (s.at > now) actions.push_back(eng::DelayTime::create(s.at - now));
        now = std::max(now, s.at);
        actions.push_back(eng::CallFunc::create(std::move(s.run)));
    }
    if (linger > 0) actions.push_back(eng::DelayTime::create(linger));
    if (fade > 0) actions.push_back(eng::FadeOut::create(fade));
    if (actions.empty()) return;
    m_pSprite->runAction(eng::Sequence::createWithVector(actions));
}

// Appends at the end of the list: first 0.3, every 0.2 and count 3 add steps at 0.3, 0.5 and 0.7.
// Runs that overlap in time need sorting before runTimetable.
void C_HERO_SKILL::repeat(std::vector<Step>& steps, float first, float every, int count, std::function<void()> run) {
    for (int i = 0; i < count; ++i) steps.push_back({first + every * i, run});
}

void C_HERO_SKILL::strikeWith(eng::Sprite* box, int flag) {
    if (!box) return;
    eng::Sprite* main = m_pSprite;
    // strike works on m_pSprite, so the second box stands in for it during the call; the main box
    // must return afterwards, as the timetable runs on it.
    m_pSprite = box;
    strike(flag);
    m_pSprite = main;
}

eng::SkeletonNode* C_HERO_SKILL::makeEffectOn(eng::Node* layer, int z, const std::string& path,
                                              const std::string& animation, float k, eng::Vec2 position,
                                              float timeScale) {
    auto* effect = eng::SkeletonNode::createWithFiles(path + ".json", path + ".atlas", 1.0f);
    effect->setAnimation(0, animation, false);
    effect->setTimeScale(timeScale);
    // Any facing other than 1 mirrors the effect through a negative x scale.
    effect->setScale(m_nFacing == 1 ? k : -k, k);
    effect->setPosition(position);
    // A scene that registered no such layer gets the effect on the skill's own layer: an
    // effect on no layer would be gone before the skill lets it go.
    if (!layer) layer = m_pLayer;
    if (layer) layer->addChild(effect, z);
    // An effect without a parent is freed at the frame's end, so the member is nulled rather than
    // left pointing at it.
    m_pSkeleton = layer ? effect : nullptr;
    return effect;
}

void C_HERO_SKILL::resetShakeLayer() {
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    if (eng::Node* layer = skills ? skills->getShakeLayer() : nullptr) layer->setPosition(0, 0);
}

void C_HERO_SKILL::shakeLater(float delay, float duration, float sx, float sy) {
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    eng::Node* layer = skills ? skills->getShakeLayer() : nullptr;
    if (!layer) return;
    layer->setPosition(0, 0);
    // This runs on the shake layer, so removing the hit box does not cancel a pending shake.
    layer->runAction(eng::Sequence::create(eng::DelayTime::create(delay), CCShake::actionWithDuration(duration, sx, sy)));
}

C_BULLET* C_HERO_SKILL::place(int code, int kind, eng::Vec2 at, int prop) {
    // The strike is counted before the projectile is made, so it counts even when null is
    // returned.
    countStrike();
    C_BULLET* shot = C_BULLETMGR::init()->createBullet(code, static_cast<float>(m_dDamage), prop, kind);
    if (!shot || !shot->getSprite()) return nullptr;
    shot->getSprite()->setPosition(at);
    if (m_pLayer) m_pLayer->addChild(shot->getSprite(), INT_MAX);
    if (m_nTargetMode == 1)
        if (auto* area = dynamic_cast<C_BULLET_03*>(shot)) area->setStrikesHeroSide(true);
    return shot;
}

C_BULLET* C_HERO_SKILL::fire(int code, int kind, eng::Vec2 at, float direction, float rotation, float speed) {
    // A non-null answer from place guarantees the sprite that the rotation below needs.
    C_BULLET* shot = place(code, kind, at);
    if (!shot) return nullptr;
    shot->setRadian(direction);
    shot->getSprite()->setRotation(rotation);
    shot->setSpeed(speed);
    return shot;
}

float C_HERO_SKILL::frameHeight() {
    auto* s = eng::Sprite::createWithSpriteFrameName("skill_img_basic.png");
    return s ? s->getContentSize().height : 0;
}

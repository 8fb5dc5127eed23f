/*
 * Turns a subclass's look() into one timed strike. The long setSkill builds the box, takes its
 * start and end from path() and its damage from attackOf(), then queues flight, hit and fade as
 * one sequence on the sprite. A callback in that sequence enters collison(), which hits one side
 * through the unit manager, arms the removal and adds the impact, sounds and shake. Cast and hit
 * each call look() afresh, so it has to give the same answer both times, above all for slows,
 * which starts the slow motion in one and ends it in the other.
 */
#include "battle/effects/C_STRIKE_SKILL.h"

#include <climits>
#include <string>
#include <vector>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"

C_STRIKE_SKILL::Look C_STRIKE_SKILL::quickSweep() {
    Look k{};
    k.frame = "skill_img_basic.png";
    k.hide = Hide::Invisible;
    k.removeAfter = 2.5f;
    k.ownType = true;
    k.coolTime = 5;
    k.eased = true;
    k.move = 0.3f;
    k.fadeIn = 0.3f;
    k.before = 0.05f;
    k.fadeOut = 0.2f;
    return k;
}

// The random part moves the end from 10 short of the caster to 9 past it, mirrored for mode 0.
// Half the box height is added to both points, so with p (200, 90), h 40 and a roll of 0 the
// hero's box goes from (90, 110) to (190, 100).
void C_STRIKE_SKILL::sweepFromBehind(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) {
    const float r20 = static_cast<float>(eng::crand() % 20);
    end = eng::Vec2(byHero ? p.x + r20 - 10 : p.x + 10 - r20, p.y + h / 2 - 10);
    start = eng::Vec2(byHero ? end.x - 100 : end.x + 100, end.y + h / 2 - 10);
}

// Without the bonus the table value is a percentage: an attack of 200 with a value of 150 gives
// 300. Without a data manager the strike is worth 0, and a mode other than 0 or 1 hands the attack
// back unchanged.
double C_STRIKE_SKILL::attackOf(double damage, int mode, int level) const {
    const Look k = look();
    if (k.bonus) return scaledDamage(damage, mode, k.effectRow, level, true);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return 0;
    if (mode == 1) return dm->getSkillEffectValue(0, k.effectRow) * damage * 0.01;
    if (mode == 0) return dm->getPvpSkillEffectValue(0, k.effectRow, level) * damage * 0.01;
    return damage;
}

void C_STRIKE_SKILL::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float delay, int extra,
                              int mode, int level) {
    m_pLayer = layer;
    m_nType = type;
    m_nSpare = extra;
    m_nTargetMode = mode;
    m_nLevel = level;
    m_dDamage = damage;
    // The cast is already stored at this point, but no sprite is made for other modes, and
    // collison() checks the mode again before it hits.
    if (mode != 0 && mode != 1) return;
    const Look k = look();
    const bool byHero = mode == 1;
    m_pSprite = eng::Sprite::createWithSpriteFrameName(k.frame);
    // Shared atlas pages: the crisp filter holds for every frame on them.
    if (k.alias && m_pSprite->getTexture()) m_pSprite->getTexture()->setAliasTexParameters();
    if (k.hide == Hide::Transparent) m_pSprite->setOpacity(0);
    // A fade changes opacity, not visibility, so a box hidden this way stays unseen through its
    // whole flight, while a transparent one appears if the look fades it in.
    if (k.hide == Hide::Invisible) m_pSprite->setVisible(false);
    m_pSprite->setScale(k.mirrored && !byHero ? -k.scale : k.scale, k.scale);
    m_pSprite->setRotation(byHero ? k.rotation1 : k.rotation0);
    m_pSprite->setAnchorPoint(byHero ? k.anchor1 : k.anchor0);
    eng::Vec2 start, end;
    path(position, m_pSprite->getContentSize().height, byHero, start, end);
    m_pSprite->setPosition(start);
    // Replaces the raw attack stored above; collison() passes this value on as it is.
    m_dDamage = attackOf(damage, mode, level);
    m_fCoolTime = k.coolTime;
    m_fPower = byHero ? k.power1 : k.power0;

    std::vector<eng::FiniteTimeAction*> steps;
    if (k.waitsDelay) steps.push_back(eng::DelayTime::create(delay));
    // The hit comes after the delay in both cases, but here the delay can stretch the flight
    // instead of preceding it: a delay of 0.5 and a move of 0.3 give a single 0.8 s move.
    const float moveTime = k.waitsDelay ? k.move : delay + k.move;
    eng::FiniteTimeAction* motion = nullptr;
    // A turning box stays at its start; the end from path() is not used.
    if (k.rotateBy != 0) {
        motion = eng::RotateBy::create(moveTime, byHero ? k.rotateBy : -k.rotateBy);
    } else {
        eng::ActionInterval* move = eng::MoveTo::create(moveTime, end);
        motion = k.eased ? static_cast<eng::FiniteTimeAction*>(eng::EaseIn::create(move, 5.0f)) : move;
    }
    // A spawn lasts as long as its longer part, so a fade-in longer than the motion also puts off
    // the hit.
    if (k.fadeIn > 0) motion = eng::Spawn::create(motion, eng::FadeIn::create(k.fadeIn));
    steps.push_back(motion);
    if (k.before > 0) steps.push_back(eng::DelayTime::create(k.before));
    // The callback holds a bare this, so the skill must outlive the sequence running on its
    // sprite.
    steps.push_back(eng::CallFunc::create([this] { collison(); }));
    if (k.after > 0) steps.push_back(eng::DelayTime::create(k.after));
    if (k.fadeOut > 0) steps.push_back(eng::FadeOut::create(k.fadeOut));
    m_pSprite->runAction(eng::Sequence::createWithVector(steps));
    if (layer) layer->addChild(m_pSprite);
    if (k.slows) C_BATTLE_CLOCK::startHalfSpeed();
}

// Strikes at once with the damage as given, without the table value. It needs the sprite and mode
// of an earlier full cast; with no sprite, collison() returns before hitting.
void C_STRIKE_SKILL::setSkill(float damage, eng::Sprite*) {
    m_dDamage = damage;
    collison();
}

void C_STRIKE_SKILL::collison() {
    if (!m_pSprite || (m_nTargetMode != 0 && m_nTargetMode != 1)) return;
    const Look k = look();
    const bool byHero = m_nTargetMode == 1;
    const int type = k.ownType ? m_nType : 0;
    countStrike();
    C_UNITMGR* units = C_UNITMGR::init();
    // Side::Monsters overrides the mode, so even a mode 0 cast then hits the monsters.
    if (k.side == Side::Monsters || byHero)
        units->skillAtkCollisionMon(m_pSprite, m_dDamage, type, m_fPower, 0);
    else
        units->skillAtkCollisionHero(m_pSprite, m_dDamage, type, m_fPower, 1);
    deleteAfter(k.removeAfter);
    if (k.impact) {
        const float sx = k.impactMirrored && !byHero ? -k.impactScale : k.impactScale;
        // The offset changes sign with the caster while the height is absolute: a box at x 300
        // with impactDx 40 puts the effect at 340 for the hero and at 260 for mode 0.
        const float x = m_pSprite->getPositionX() + (byHero ? k.impactDx : -k.impactDx);
        auto* fx = eng::SkeletonNode::createWithFiles(std::string(k.impact) + ".json",
                                                       std::string(k.impact) + ".atlas", 1.0f);
        fx->setScale(sx, k.impactScale);
        fx->setPosition(x, k.impactY);
        fx->setTimeScale(1);
        fx->setAnimation(0, "animation", false);
        if (m_pLayer) m_pLayer->addChild(fx, k.impactOnTop ? INT_MAX : 0);
        m_pSkeleton = fx;
    }
    extraImpact();
    for (const char* s : k.sounds)
        if (s) C_SOUND_MGR::getInstance()->playEffect(s);
    if (k.vibrate > 0) vibrate(k.vibrate);
    if (k.shakeTime > 0) {
        C_SKILLMGR* skills = C_SKILLMGR::getInstance();
        if (eng::Node* layer = skills ? skills->getShakeLayer() : nullptr) {
            // Starting from the origin keeps an offset left by an earlier shake out of this one.
            if (k.resetShake) layer->setPosition(0, 0);
            layer->runAction(CCShake::actionWithDuration(k.shakeTime, k.shakeX, k.shakeY));
        }
    }
    if (k.slows) releaseSlowMotion();
}

// C_MON_WEEK_DRAGON: the hits it takes. Blows and hero skills are refused while it casts and
// once it dies; touches, poison and skill projectiles always hurt.
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_DAMAGE.h"

#include <cstdio>

// Takes health off the dragon for blows, hero skills and skill projectiles, then redraws the bar
// and starts the death when none is left. Blows and hero skills must first pass the HIT state
// check, whereas projectiles are stopped only by openSkillBulletGuard. landBlow settles a blow,
// and only a landed one goes on to the bar and the hit effect here. Hero skills go through
// takeSkillDamage, whose result tells the caller whether the dragon died.
bool C_MON_WEEK_DRAGON::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    if (landBlow(damage, attacker, {1.5f, 1.0f, true, false, 1, "sounds/hit1.mp3", false}) != Blow::Landed) return true;
    setHpBar();
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    const eng::Size box = m_pSprite->getContentSize();
    if (m_pHitEffect) {
        m_pHitEffect->setVisible(true);
        const std::string animation = heroHitAnimation();
        if (!animation.empty()) m_pHitEffect->setAnimation(0, animation, false);
        m_pHitEffect->setPosition(box.width / 2, box.height / 2);
    }
    return true;
}

bool C_MON_WEEK_DRAGON::setSkillHit(double damage, int, float, int, eng::Sprite*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    // A hero skill breaks the dragon's pending ground strikes.
    if (C_MON_SKILLMGR* strikes = C_MON_SKILLMGR::getInstance()) strikes->deleteAll();
    m_nAttackCombo = 0;
    // A kill returns here, since the lines below would ask a dying dragon to go back to idle.
    if (takeSkillDamage(damage, true)) return true;
    m_pSprite->stopAllActions();
    setIdle();
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

// Returns true if the dragon died. When the reduced damage is 0, the sound and the number are left
// out, but the flash, the combo count and the health test still happen.
bool C_MON_WEEK_DRAGON::takeSkillDamage(double damage, bool stopOnDeath) {
    flash();
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setComboNow(1);
    const double dealt = C_BLOW_ROLLS::heroSkillDamage(damage, m_fDefMagic, 0.0f);
    if (dealt != 0) {
        m_dHp -= dealt;
        sound("sounds/hit1.mp3");
        showDamage(dealt, false, 0);
    }
    if (m_dHp > 0) {
        setHpBar();
        return false;
    }
    if (stopOnDeath) m_pSprite->stopAllActions();
    // Health is set to 0 before the redraw, so the bar empties rather than working from a negative
    // value.
    m_dHp = 0;
    setHpBar();
    setDie();
    return true;
}

void C_MON_WEEK_DRAGON::setSkillHitEffect(int type, float, int mode, eng::Sprite*) {
    if (mode == 1) showSkillMark(type);
}

bool C_MON_WEEK_DRAGON::setSkillBulletHit(double damage, int kind) {
    if (!openSkillBulletGuard(kind)) return false;
    // The damage is taken as given, without the magic defence that takeSkillDamage applies. Health
    // may drop below zero here; setHpBar treats that as an empty last segment.
    m_dHp -= damage;
    setHpBar();
    if (m_dHp <= 0) {
        setDie();
    } else if (C_UNIT* target = getTargetUnit()) {
        // Clearing the sprite's actions ends a dash or skill shots still waiting, so that only the
        // 0.2 s push and the return to idle remain. Without a target there is no push and the
        // actions go on.
        m_pSprite->stopAllActions();
        m_pSprite->runAction(eng::Sequence::create(
            eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(knockBackFrom() + away(target, skillBulletPush()), 90)), 2.0f),
            eng::CallFunc::create([this] { setIdle(); })));
    }
    showSkillBulletDamage(damage);
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

void C_MON_WEEK_DRAGON::showSkillBulletDamage(double damage) {
    char text[32];
    // Rounded to whole digits, so 12.6 shows as 13; the character map starts at '0' and a decimal
    // point comes before that.
    std::snprintf(text, sizeof text, "%.0f", damage);
    eng::Label* label = eng::Label::createWithCharMap("ui/battle/11_battle_damage_number.png", 39, 56, '0');
    label->setString(text);
    label->setColor(eng::Color3B(110, 40, 170));
    label->setScale(0);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size box = m_pSprite->getContentSize();
    // Its climb ends with its top under the window's: over the tall box the whole climb starts lower.
    const float lower = C_DAMAGE::lowering(m_pSprite, {box.width * 0.5f, box.height + 50}, 28);
    const float end = box.height + 50 - lower;
    // Start and end are lowered by the same amount, so the climb stays 80 px: with a box 200 high
    // and lower at 40, it runs from 130 to 210.
    label->setPosition(box.width * 0.5f, box.height - 30 - lower);
    m_pSprite->addChild(label, 1000);
    // The label lives for 0.8 s, as 0.2 s of popping up, 0.5 s of climbing and 0.1 s of rest, and
    // then removes itself.
    label->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.1f, 1.5f)), eng::FadeIn::create(0.2f)),
        eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.0f),
                           eng::EaseOut::create(eng::MoveTo::create(0.5f, eng::Vec2(box.width * 0.5f, end)), 4.0f)),
        eng::DelayTime::create(0.1f), eng::RemoveSelf::create()));
    C_DAMAGE::keepUnderCeiling(label, label);
}

// setIdle, setWalk and setRun call this on entry, so a different shader left on the skeleton lasts
// no longer than the next of these states.
void C_MON_WEEK_DRAGON::setOriginalColor() {
    if (m_pSkeleton) m_pSkeleton->setShaderProgramName("color_nomal");
}

// C_MON_TEST_BOSS: the hits it takes, its death (which clears the field) and its reward.
#include <climits>
#include <cstdio>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_TEST_BOSS.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_DAMAGE.h"

// The blow itself is settled by landBlow; this method picks the rules for it and then adds the
// boss's own feedback. A unit that guards its front needs a target to judge the direction, so
// without one it returns false before any damage is worked out.
bool C_MON_TEST_BOSS::setHit(double damage, C_UNIT* attacker, int) {
    bool shielded = false;
    if (guardsItsFront(m_nUnitNum)) {
        C_UNIT* target = getTargetUnit();
        if (!target) return false;
        if (m_pSkeleton && target->getSkeleton()) {
            const float a = m_pSkeleton->getScaleX(), b = target->getSkeleton()->getScaleX();
            // The sign of the horizontal scale stands for the facing. Equal signs count as a blow
            // on the guarded front: 1 and 0.8 shield, 1 and -1 do not, and a scale of 0 matches
            // neither side.
            shielded = (a > 0 && b > 0) || (a < 0 && b < 0);
        }
    }
    // The guarded front lets a fifth through.
    const BlowRules rules = shielded ? BlowRules{2.0f, 1.5f, false, true, kFrontBlowShare, "sounds/hit_fail.mp3", true}
                                     : BlowRules{2.0f, 1.5f, true, false, 1, "sounds/hit1.mp3", true};
    // Any outcome other than Landed still reports true, but skips the bar, the stun effect and the
    // hit effect below.
    if (landBlow(damage, attacker, rules) != Blow::Landed) return true;
    setHpBar();
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    playHitEffect(hitPoint(0.3f, -20, 21), false);
    return true;
}

// dx is an offset from the present position while y is an absolute height. The closing setIdle
// belongs to the same sequence, so stopping the sprite's actions midway also drops the return to
// Idle.
void C_MON_TEST_BOSS::pushTo(float dx, float y, float seconds) {
    m_pSprite->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveTo::create(seconds, eng::Vec2(m_pSprite->getPositionX() + dx, y)), 2.0f),
        eng::CallFunc::create([this] { setIdle(); })));
}

// A skill hit clears the monster skill areas and restarts the attack steps before damage is even
// computed, so a hit that does no damage still interrupts. Zero damage skips only the HP loss, the
// sound and the number; the reaction and the hit effect still follow.
bool C_MON_TEST_BOSS::setSkillHit(double damage, int type, float power, int, eng::Sprite* skillSprite) {
    if (C_MON_SKILLMGR* areas = C_MON_SKILLMGR::getInstance()) areas->deleteAll();
    m_nAttackStep = 0;
    flash();
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm) dm->setComboNow(1);
    damage = C_BLOW_ROLLS::skillDamage(damage, m_fDefMagic, 0.0f);
    if (damage != 0) {
        m_dHp -= damage;
        sound("sounds/hit1.mp3");
        showDamage(damage, false, 0);
    }
    // Death returns early so that no reaction is started on a dying boss. HP is clamped to 0
    // before the bar is redrawn, and setDie comes after the stop because it starts a move of its
    // own on this sprite.
    if (m_dHp <= 0) {
        m_pSprite->stopAllActions();
        m_dHp = 0;
        setHpBar();
        setDie();
        playHitEffect(hitPoint(0.5f, -10, 11), false);
        return true;
    }
    setHpBar();
    // During its own skill attack the boss loses HP but is neither pushed nor stunned. Its actions
    // are left alone as well, because the delayed jumps, moves and shots of the pattern are queued
    // on this sprite and would be cancelled.
    if (m_eState != C_UNITSTATE::SKILL_ATTACK) {
        m_pSprite->stopAllActions();
        reactToSkill(type, power, skillSprite);
    }
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

void C_MON_TEST_BOSS::reactToSkill(int type, float power, eng::Sprite* skillSprite) {
    // The stun needs no direction, so it is handled before the target is looked up; the other
    // types give up without a target sprite.
    if (type == 2) {
        setStun1(power);
        return;
    }
    C_UNIT* target = getTargetUnit();
    if (!target || !target->getSprite()) return;
    const float y = m_pSprite->getPositionY();
    const bool inside = withinWave();
    // Keeps the present height and pushes only while the boss is within the wave. Otherwise it
    // goes straight to Idle, which pushTo would have done at its end.
    auto pushWithin = [&](float d) {
        if (inside)
            pushTo(away(target, d), y, 0.2f);
        else
            setIdle();
    };
    switch (type) {
        case 0: return pushWithin(100);
        case 1: return pushWithin(20);
        case 3: case 4: case 5: return pushWithin(30);
        // With an offset of 0 this only brings the boss to height 90, then to Idle.
        case 6: case 7: case 8: return pushTo(0, 90, 0.2f);
        case 9: case 10: setIdle(); return;
        case 11:
            if (!skillSprite) {
                setIdle();
                return;
            }
            // Pulls towards the skill sprite: a boss at 500 with the skill at 560 ends at 510.
            return pushTo(skillSprite->getPositionX() > m_pSprite->getPositionX() ? 10.0f : -10.0f, 90, 0.1f);
        case 12: return pushTo(away(target, 10), 90, 0.2f);
        case 13: return pushWithin(200);
        case 14: {
            // The negated offset draws the boss towards the target instead of away from it.
            pushTo(-away(target, 20), 90, 0.2f);
            // Rolls 0 to 4 go on, so 5 in 100 of these hits also take the outright loss.
            if (eng::crand() % 100 > 4) return;
            const double loss = instantKillLoss();
            m_dHp -= loss;
            showOutrightNumber(loss);
            sound("sounds/mon_hit_critical.mp3");
            if (m_dHp <= 0) {
                // Cancels the pull begun above together with its closing setIdle, before death
                // takes over.
                m_pSprite->stopAllActions();
                m_dHp = 0;
                setHpBar();
                setDie();
            }
            return;
        }
        case 15: case 16: case 17: case 20: case 21: return pushTo(away(target, 5), 90, 0.2f);
        case 22: return pushTo(away(target, 200), 90, 0.2f);
        default: return;
    }
}

void C_MON_TEST_BOSS::setSkillHitEffect(int type, float, int mode, eng::Sprite*) { showSkillHitEffect(type, mode); }

// The flag lets one hit through and refuses further ones with false while it stays set; the
// one-second time is stored along with it. Damage is taken off as given, without the magic defence
// that setSkillHit applies.
bool C_MON_TEST_BOSS::setSkillBulletHit(double damage, int kind) {
    if (m_isSkillBulletHit) return false;
    m_isSkillBulletHit = true;
    m_fSkillBulletHitTime = 1.0f;
    sound("sounds/hit1.mp3");
    if (kind == 5) setPoisonTime(5);
    m_dHp -= damage;
    setHpBar();
    if (m_dHp <= 0) {
        m_pSprite->stopAllActions();
        setDie();
    } else if (m_eState != C_UNITSTATE::SKILL_ATTACK) {
        m_pSprite->stopAllActions();
        if (C_UNIT* target = getTargetUnit()) {
            if (target->getSprite()) face(target->getSprite()->getPositionX());
            if (withinWave())
                pushTo(away(target, 120), m_pSprite->getPositionY(), 0.2f);
            else
                setIdle();
        } else {
            setIdle();
        }
    }
    // Always shown, in its own colour, whatever the damage-number option says.
    const eng::Size& box = m_pSprite->getContentSize();
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", damage);
    eng::Label* number = eng::Label::createWithCharMap("ui/battle/11_battle_damage_number.png", 39, 56, '0');
    number->setString(text);
    number->setColor(eng::Color3B(110, 40, 170));
    number->setScale(0);
    number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    number->setPosition(box.width / 2, box.height - 30);
    // The number pops to 1.5 times its size, then shrinks to normal while rising 80 units, from 30
    // below the top of the box to 50 above it. It removes itself after about 0.8 seconds (0.2 +
    // 0.5 + 0.1). As a child of the boss sprite it moves along with it.
    number->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.1f, 1.5f)), eng::FadeIn::create(0.2f)),
        eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.0f),
                           eng::EaseOut::create(eng::MoveTo::create(0.5f, eng::Vec2(box.width / 2, box.height + 50)),
                                                4.0f)),
        eng::DelayTime::create(0.1f), eng::RemoveSelf::create()));
    m_pSprite->addChild(number, 1000);
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

// --- Death

bool C_MON_TEST_BOSS::setDie() {
    // When the state change is refused nothing below runs, so neither the clearing of the field
    // nor the rewards take place.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    // Must come before the knockback and the delayed drops below, since those are queued on this
    // same sprite. It also cancels pattern steps still waiting there.
    m_pSprite->stopAllActions();
    if (C_UNIT* t = getTargetUnit())
        m_pSprite->runAction(eng::EaseOut::create(
            eng::MoveTo::create(0.2f, eng::Vec2(m_pSprite->getPositionX() + away(t, 20), 90)), 2.0f));
    changeState(C_UNITSTATE::DIE);
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (C_MON_SKILLMGR* areas = C_MON_SKILLMGR::getInstance()) areas->deleteAll();
    if (C_BULLETMGR* shots = C_BULLETMGR::getInstance()) shots->deleteMonBulletAll();
    flash();
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    m_isDie = true;
    // The target is let go only after the knockback above has used it for its direction.
    releaseTarget();
    C_UNITMGR::init()->setMonAllDie();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!isTutorial()) {
        dropCoins();
        giveExperience(statDouble(m_nLevel, 15));
        const int v = statInt(m_nLevel, 24);
        // The chance is 2 * v in 10000: v = 500 gives 10 percent, and from 5000 upwards the drop
        // is certain. Once it succeeds, one item falls in 3 of 9 cases, two in 4 of 9 and three in
        // 2 of 9.
        if (eng::crand() % 10000 < 2 * v) {
            createItem();
            if (eng::crand() % 3 != 0) {
                later(0.05f, [this] { createItem(); });
                if (eng::crand() % 3 == 2) later(0.1f, [this] { createItem(); });
            }
        }
        // Three independent rolls of 10, 5 and 2.5 percent, so one death can give several of
        // these.
        if (eng::crand() % 10000 < 1000) createGrocery();
        if (eng::crand() % 10000 < 500) createUpgradeStone();
        if (eng::crand() % 10000 < 250) createManaStone();
        // In this mode one of each kind is added on top of whatever the rolls gave.
        if (dm && dm->getGameMode() == 2) {
            createItem();
            createGrocery();
            createUpgradeStone();
            createManaStone();
        }
    }
    // A boss death plays in slow motion: a game speed of 2 becomes 0.8. For others the scale is
    // set to the plain game speed.
    if (dm) C_BATTLE_CLOCK::setTimeScale(m_isBoss ? dm->getGameSpeed() * 0.4f : dm->getGameSpeed());
    return true;
}

// The kill is counted here and not in setDie, and only if the state change is accepted.
bool C_MON_TEST_BOSS::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    countKill(true);
    return true;
}

void C_MON_TEST_BOSS::createItem() { dropItem(); }

void C_MON_TEST_BOSS::createGrocery() { dropGrocery(2); }

void C_MON_TEST_BOSS::createUpgradeStone() { dropUpgradeStone(43); }

void C_MON_TEST_BOSS::createManaStone() { dropManaStone(49); }

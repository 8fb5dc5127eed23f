// C_COPY_BOSS: the melee blow, the hero skill, the projectile touch and the stun, each added to
// the run's damage total.
#include <algorithm>

#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/monsters/C_COPY_BOSS.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
// Only asks whether the transition is permitted; the member changeState with one argument is what
// performs it.
bool allowed(C_UNITSTATE::E_STATE from, C_UNITSTATE::E_STATE to) { return C_UNITSTATE::changeState(from, to); }
}  // namespace

// Damage goes to one of two totals by the boss's kind, and is not recorded at all without a data
// manager.
void C_COPY_BOSS::report(double amount) {
    C_DATA_MANAGER* dm = store();
    if (!dm) return;
    if (kind().worldBoss)
        dm->setWorldBossDamage(amount);
    else
        dm->setRaidDamage(amount);
}

void C_COPY_BOSS::greyTint() {
    if (!m_pSkeleton) return;
    m_pSkeleton->setColor(eng::Color3B(100, 100, 100));
    // The grey lasts 0.05 s. The callback holds a plain pointer to this object, so the boss must
    // live as long as the action on its skeleton.
    m_pSkeleton->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.05f), eng::CallFunc::create([this] { setOriginalColor(); })));
}

void C_COPY_BOSS::showSpark() {
    if (!m_pHitEffect) return;
    m_pHitEffect->setVisible(true);
    m_pHitEffect->setAnimation(0, "animation", false);
}

// The trail waits 0.2 s and then shrinks to the new share of HP: 250 of 1000 ends at a horizontal
// scale of 0.25. Stopping the old actions first makes a quick second hit head for the newest value
// instead of running two scalings at once.
void C_COPY_BOSS::easeTrail(double hp) {
    if (!m_pTrailGauge || m_dMaxHp <= 0) return;
    m_pTrailGauge->stopAllActions();
    m_pTrailGauge->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f),
        eng::EaseInOut::create(eng::ScaleTo::create(0.5f, static_cast<float>(hp / m_dMaxHp), 1.0f), 5.0f)));
}

// Settles the gauges after a loss of HP and starts the death at zero. False tells the caller that
// the boss has no HP left, so it must not start a hit reaction over the death.
bool C_COPY_BOSS::refreshHp() {
    if (m_dHp <= 0) {
        m_dHp = 0;
        if (m_pBossGauge) m_pBossGauge->setPercentage(0);
        if (m_pTrailGauge) m_pTrailGauge->setVisible(false);
        setDie();
        return false;
    }
    if (m_pBossGauge && m_dMaxHp > 0) m_pBossGauge->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp));
    easeTrail(m_dHp);
    return true;
}

// False means only that the present state refuses a hit; a miss returns true, with its mark and
// sound shown but no HP lost and nothing reported.
bool C_COPY_BOSS::setHit(double damage, C_UNIT* attacker, int) {
    if (!allowed(m_eState, C_UNITSTATE::HIT)) return false;
    const Kind& k = kind();
    if (!rollLanded(attacker)) {
        if (attacker) attacker->noteBlowMissed();
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::MISS);
        sound("sounds/hit.mp3");
        return true;
    }
    const char* landed = k.girl ? "sounds/girl_hit.mp3" : "sounds/hit1.mp3";
    if (rollInstantKill(attacker, false)) {
        if (attacker) attacker->noteBlowOutright();
        // A fifth of what is left: instant kills alone never finish a copy boss.
        const double loss = m_dHp * 0.2;
        m_dHp -= loss;
        if (k.girl) sound("sounds/girl_hit.mp3");
        sound("sounds/mon_hit_critical.mp3");
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::INSTANT_KILL, loss);
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::ONE_KILL);
        report(damage);
        greyTint();
    } else {
        // The copy's defence meets no penetration.
        double amount = k.noMeleeDefence ? damage : C_BLOW_ROLLS::monsterMeleeDamage(damage, m_fDef, 0.0f);
        bool critical = false;
        // The roll passed in is a whole number from 0 to 999.
        if (attacker && C_BLOW_ROLLS::critical(attacker->getCrt(), getCrt_Def(), eng::crand() % 1000)) {
            critical = true;
            const float crtDmg = attacker->getCrtDmg(), crtDmgDef = getCrtDmg_Def();
            amount *= k.worldBoss ? C_BLOW_ROLLS::criticalFactor(crtDmg, crtDmgDef, 1.0)
                                  : C_BLOW_ROLLS::criticalFactor(crtDmg, crtDmgDef);
        }
        m_dHp -= amount;
        if (attacker) attacker->noteBlowLanded(damage, amount);
        sound(landed);
        if (critical) sound("sounds/mon_hit_critical.mp3");
        C_FLOATING_MARK::show(m_pSprite, critical ? C_FLOATING_MARK::DAMAGE_CRITICAL : C_FLOATING_MARK::DAMAGE, amount);
        // The report starts from the blow as it came in, before defence and critical, while the
        // property bonus is taken from the amount after them. With damage 100, amount 60 and a
        // property value of 20, the bonus is 12, HP falls by 72 and 112 is reported.
        double reported = damage;
        if (!k.worldBoss) {
            const double e = store() ? store()->getPropertyDamage(m_nProp) : 0;
            if (e > 0) {
                const double bonus = amount * e * 0.01;
                m_dHp -= bonus;
                C_FLOATING_MARK::show(m_pSprite,
                                      critical ? C_FLOATING_MARK::PROPERTY_CRITICAL : C_FLOATING_MARK::PROPERTY, bonus,
                                      m_nProp);
                reported = damage + bonus;
            } else {
                reported = damage + e;
            }
        }
        report(reported);
        greyTint();
    }
    // Called once after all subtractions, so blow and bonus together decide about the death. A
    // boss that dies shows no spark.
    if (refreshHp()) showSpark();
    sound("sounds/hit.mp3");
    return true;
}

// Gives skills 12 and 13 a chance at a special blow and returns true when it struck, in which case
// setSkillHit skips its normal damage.
bool C_COPY_BOSS::skillKill(int skill) {
    bool outright = false;
    if (skill == 12) outright = eng::crand() % 100 < 2;
    // The roll runs from 0 to 99: skill 12 succeeds on 0 and 1, two in a hundred, and skill 13 on
    // 0 to 3, four in a hundred.
    if (skill == 13) outright = eng::crand() % 100 <= 3;
    if (!outright) return false;
    // A share of the HP still left, not of the maximum: with a share of 0.3, a boss at 500 loses
    // 150.
    const double loss = m_dHp * static_cast<double>(kind().skillKillShare);
    m_dHp -= loss;
    sound("sounds/hit1.mp3");
    // A value of 1 in the monster list asks for the girl's voice; 0, also used without a data
    // manager, leaves it to the kind.
    const int voice = store() ? store()->getXmlGameInt("monster_list", m_nUnitNum, 6) : 0;
    if (voice == 1 || (kind().girl && voice == 0)) sound("sounds/girl_hit.mp3");
    sound("sounds/mon_hit_critical.mp3");
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::INSTANT_KILL, loss);
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::ONE_KILL);
    report(loss);
    return true;
}

bool C_COPY_BOSS::setSkillHit(double damage, int skill, float, int, eng::Sprite*) {
    if (!allowed(m_eState, C_UNITSTATE::HIT)) return false;
    m_isStun = false;
    if (!skillKill(skill)) {
        const double amount = C_BLOW_ROLLS::skillDamage(damage, m_fDefMagic, 0.0f);
        m_dHp -= amount;
        sound("sounds/hit1.mp3");
        if (kind().girl) sound("sounds/girl_hit.mp3");
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, amount);
        report(amount);
    }
    // The death has begun, so the hit animation and knock-back below must not replace it.
    if (!refreshHp()) return true;
    changeAni(C_UNITSTATE::HIT);
    m_fStateTimer = m_fStateTime[C_UNITSTATE::HIT];
    // Must come before knockBack, which starts its own action on this same sprite.
    m_pSprite->stopAllActions();
    knockBack(skill);
    showSpark();
    return true;
}

void C_COPY_BOSS::knockBack(int skill) {
    // The window's right edge on the field as it has slid.
    const float W = C_UNITMGR::init()->fieldX(m_winSize.width);
    const float x = m_pSprite->getPositionX();
    // Each move ends in a callback that puts the boss into stun or idle. The qualified call runs
    // C_UNIT's own setIdle, whatever a derived class overrides.
    auto move = [&](eng::ActionInterval* step, bool stun) {
        m_pSprite->runAction(eng::Sequence::create(
            eng::EaseOut::create(step, 2.0f), eng::CallFunc::create([this, stun] {
                if (stun)
                    setStun();
                else
                    C_UNIT::setIdle();
            })));
    };
    auto push = [&](float dx, float t) {
        // Within 50 px of the right edge the boss is not pushed sideways but still moves to height
        // 260. With the edge at 1000 and a push of 50, a boss at 940 goes to 990 and one at 960
        // stays at 960.
        move(eng::MoveTo::create(t, eng::Vec2(x < W - 50 ? x + dx : x, 260)), false);
    };
    switch (skill) {
        case 0:
        case 2: push(10, 0.2f); break;
        case 7: push(30, 0.2f); break;
        case 8:
        case 13:
        case 15: push(50, 0.2f); break;
        case 1:
        case 11: move(eng::MoveTo::create(0.1f, eng::Vec2(x + 5, 260)), false); break;
        case 5:
        case 12:
        case 14: move(eng::MoveTo::create(0.2f, eng::Vec2(x, 260)), false); break;
        case 4:
        case 10:
            // The stun length is stored first because setStun runs only when the move ends. The
            // move by zero is just a 0.2 s wait.
            m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
            move(eng::MoveBy::create(0.2f, eng::Vec2(0, 0)), true);
            break;
        // Other skills start no movement and so have no callback to idle either.
        default: break;
    }
}

// Takes the damage as given, with no state check, roll or defence. A negative value counts as 1,
// zero stays zero.
bool C_COPY_BOSS::setTouchHit(double damage) {
    sound("sounds/hit1.mp3");
    const double amount = damage < 0 ? 1 : damage;
    // The gauge is drawn from the coming HP, held at 0 or above: 50 HP hit by 80 shows 0.
    if (m_pBossGauge && m_dMaxHp > 0)
        m_pBossGauge->setPercentage(static_cast<float>(std::max(0.0, (m_dHp - amount) * 100.0 / m_dMaxHp)));
    m_dHp -= amount;
    report(amount);
    if (m_dHp <= 0) {
        setDie();
        if (m_pTrailGauge) m_pTrailGauge->setVisible(false);
    } else {
        easeTrail(m_dHp);
    }
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, amount);
    showSpark();
    return true;
}

bool C_COPY_BOSS::setStun() {
    if (!allowed(m_eState, C_UNITSTATE::STUN)) return false;
    // Set only after the check, so a refused stun leaves the flag alone.
    m_isStun = true;
    return changeState(C_UNITSTATE::STUN);
}

// This and the three methods below hand over to C_UNIT's own handling and add nothing.
bool C_COPY_BOSS::setArrowBulletHit(double damage, int kind, bool guard) {
    return C_UNIT::setArrowBulletHit(damage, kind, guard);
}
bool C_COPY_BOSS::setPoisonHit(double damage) { return C_UNIT::setPoisonHit(damage); }
bool C_COPY_BOSS::setSkillBulletHit(double damage, int kind) { return C_UNIT::setSkillBulletHit(damage, kind); }
bool C_COPY_BOSS::setStun1(float seconds) { return C_UNIT::setStun1(seconds); }

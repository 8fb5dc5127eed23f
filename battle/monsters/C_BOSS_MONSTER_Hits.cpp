// C_BOSS_MONSTER: the three hit entries (melee, hero skill, projectile) and the knock-backs.
#include <algorithm>

#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/monsters/C_BOSS_MONSTER.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Settles what a melee blow, a hero's skill or a touching projectile does to the monster. setHit
// and setSkillHit may first roll for an outright kill and otherwise work out the damage; take
// lowers m_dHp, report passes the loss to the data manager for kinds that count it, and finishHit
// sets the bar and picks death or the hit pose. setTouchHit goes a shorter way, without rolls or
// hit pose. Where take is used it runs before report, which needs the amount it returns.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

// Kinds without takesWhatIsLeft are trimmed here, since take hands back their full amount: 5000
// against a maximum of 3000 counts as 3000. setHit and setSkillHit show the returned value, so
// their marks agree with the total.
double C_BOSS_MONSTER::report(double amount) {
    if (!kind().reports) return amount;
    if (!kind().takesWhatIsLeft) amount = std::min(amount, m_dMaxHp);
    if (store()) store()->setTowerDamage(amount);
    return amount;
}

// Where takesWhatIsLeft is set, 80 against 50 HP left leaves 0 and returns 50. Otherwise it leaves
// -30 and returns 80, and finishHit later brings the HP back to 0.
double C_BOSS_MONSTER::take(double amount) {
    if (!kind().takesWhatIsLeft) {
        m_dHp -= amount;
        return amount;
    }
    if (m_dHp - amount > 0) {
        m_dHp -= amount;
        return amount;
    }
    const double left = m_dHp;
    m_dHp = 0;
    return left;
}

// voiceFromList is true from setSkillHit and false from setHit. HP may be 0 on return, so the
// caller has to go on to finishHit.
void C_BOSS_MONSTER::loseOutrightTo(bool voiceFromList) {
    const Kind& k = kind();
    double amount = instantKillLoss();
    if (k.takesWhatIsLeft) {
        // The towers: a melee kill by their rule, a skill kill a tenth of the base HP or all of it.
        const int rule = voiceFromList ? 2 : k.meleeKill;
        // A boss with 400 HP left and a base of 1000 loses 80 under rule 1 and 100 under any other
        // rule.
        amount = rule == 1 ? (m_isBoss ? m_dHp * 0.2 : m_dHp) : (m_isBoss ? m_dHpBase * 0.1 : m_dHpBase);
        amount = take(amount);
    } else if (m_isBoss) {
        m_dHp -= amount;
    } else {
        m_dHp = 0;
    }
    sound("sounds/hit1.mp3");
    int voice = 0;
    if (C_DATA_MANAGER* dm = store()) {
        if (voiceFromList)
            voice = dm->getXmlGameInt("monster_list", m_nUnitNum, 6);
        else if (k.voiceTable)
            voice = dm->getXmlGameInt(k.voiceTable, m_nUnitNum, k.voiceColumn);
    }
    if (voice == 1) sound("sounds/girl_hit.mp3");
    sound("sounds/mon_hit_critical.mp3");
    amount = report(amount);
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::INSTANT_KILL, amount);
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::ONE_KILL);
}

void C_BOSS_MONSTER::showSpark() {
    if (!m_pHitEffect) return;
    m_pHitEffect->setVisible(true);
    m_pHitEffect->setAnimation(0, "animation", false);
}

// Melee blows pass true and show the hit pose on one draw in n; skills pass false and show it each
// time, unless stunned. Death returns first, so no hit pose follows setDie.
void C_BOSS_MONSTER::finishHit(bool rolled) {
    if (m_dHp <= 0) {
        m_dHp = 0;
        if (m_pHpBar) m_pHpBar->setPercentage(0);
        setDie();
        return;
    }
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp));
    if (rolled) {
        const int n = m_isBoss ? kind().hitRoll : 2;
        if (eng::crand() % n == 0 && !m_isStun) changeAni(C_UNITSTATE::HIT);
    } else if (!m_isStun) {
        changeAni(C_UNITSTATE::HIT);
    }
}

void C_BOSS_MONSTER::flashBody() {
    if (!m_pSkeleton) return;
    m_pSkeleton->setColor(eng::Color3B(100, 100, 100));
    m_pSkeleton->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.05f), eng::CallFunc::create([this] { setOriginalColor(); })));
}

bool C_BOSS_MONSTER::setHit(double damage, C_UNIT* attacker, int) {
    flashBody();
    if (!rollLanded(attacker)) {
        if (attacker) attacker->noteBlowMissed();
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::MISS);
        return true;
    }
    if (rollInstantKill(attacker, false)) {
        if (attacker) attacker->noteBlowOutright();
        loseOutrightTo(false);
    } else {
        double d = C_BLOW_ROLLS::bossMeleeDamage(damage, getDef(), attacker ? attacker->getPen() : 0.0f);
        bool critical = false;
        if (attacker && C_BLOW_ROLLS::critical(attacker->getCrt(), getCrt_Def(), eng::crand() % 1000)) {
            critical = true;
            d *= C_BLOW_ROLLS::bossCriticalFactor(attacker->getCrtDmg(), getCrtDmg_Def());
        }
        d = take(d);
        if (attacker) attacker->noteBlowLanded(damage, d);
        sound("sounds/hit1.mp3");
        if (critical) sound("sounds/mon_hit_critical.mp3");
        d = report(d);
        C_FLOATING_MARK::show(m_pSprite, critical ? C_FLOATING_MARK::DAMAGE_CRITICAL : C_FLOATING_MARK::DAMAGE, d);
        const double p = store() ? store()->getPropertyDamage(m_nProp) : 0;
        // The property share is a second loss on top of the blow: d of 200 with p of 15 adds 30.
        // Kinds that take what is left skip it once the blow has emptied the HP.
        if (p > 0 && (!kind().takesWhatIsLeft || m_dHp > 0)) {
            double e = take(d * p * static_cast<double>(0.01f));
            e = report(e);
            C_FLOATING_MARK::show(m_pSprite, critical ? C_FLOATING_MARK::PROPERTY_CRITICAL : C_FLOATING_MARK::PROPERTY,
                                  e, m_nProp);
        }
    }
    finishHit(true);
    if (m_dHp > 0) showSpark();
    return true;
}

bool C_BOSS_MONSTER::setSkillHit(double damage, int type, float power, int, eng::Sprite*) {
    bool outright = false;
    // Draws run from 0 to 99, so type 12 kills outright in 2 cases of 100 and type 13, where 3
    // itself counts, in 4 of 100.
    if (type == 12) outright = eng::crand() % 100 < 2;
    if (type == 13) outright = eng::crand() % 100 <= 3;
    if (outright) {
        loseOutrightTo(true);
    } else {
        // No magic penetration counts against a boss.
        double d = C_BLOW_ROLLS::heroSkillDamage(damage, getDefMagic(), 0.0f);
        d = take(d);
        sound("sounds/hit1.mp3");
        d = report(d);
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, d);
    }
    // A dead boss must leave before the knock-back: stopAllActions would cancel anything setDie
    // has put on the sprite, and the resume callback would set it running.
    if (m_dHp <= 0) {
        finishHit(false);
        return true;
    }
    finishHit(false);
    m_pSprite->stopAllActions();
    knockBack(type, power);
    showSpark();
    return true;
}

bool C_BOSS_MONSTER::setTouchHit(double damage) {
    sound("sounds/hit1.mp3");
    double d = damage < 0 ? 1 : damage;
    // The bar is set from the HP as it will be after the loss; the clamp holds it at 0 when d
    // exceeds what is left.
    if (m_pHpBar && m_dMaxHp > 0)
        m_pHpBar->setPercentage(static_cast<float>(std::clamp((m_dHp - d) * 100.0 / m_dMaxHp, 0.0, 100.0)));
    d = take(d);
    if (m_dHp <= 0) setDie();
    // Only the towers count touches in the tower damage.
    if (kind().takesWhatIsLeft) report(d);
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, d);
    showSpark();
    return true;
}

void C_BOSS_MONSTER::knockBack(int type, float power) {
    C_UNITMGR* units = C_UNITMGR::init();
    // The window's right edge and its stun post, on the field as it has slid.
    const float W = units->fieldX(m_winSize.width);
    const float stunX = units->fieldX(m_winSize.width * 0.5f + 40);
    const float kGround = kind().groundAsMade ? m_fMadeLine : kind().ground;
    const float x = m_pSprite->getPositionX();
    // Copied now because the callback runs after the move, when m_runDestination may have changed.
    const eng::Vec2 resumeAt = m_runDestination;
    auto resume = [this, resumeAt] {
        if (kind().resumeIdle)
            setIdle();
        else
            setRun(resumeAt);
    };
    auto idle = [this] { setIdle(); };
    auto move = [&](eng::Vec2 to, float t, std::function<void()> then) {
        m_pSprite->runAction(eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(t, to), 2.0f),
                                                   eng::CallFunc::create(std::move(then))));
    };
    auto push = [&](float dx, float t, std::function<void()> then) {
        // Only the starting x is tested against the right edge: from W - 10 a push of 25 still
        // ends at W + 15, while from W on the monster just settles onto its ground line.
        move(x < W ? eng::Vec2(x + dx, kGround) : eng::Vec2(x, kGround), t, std::move(then));
    };
    switch (type) {
        case 0: push(25, 0.2f, resume); break;
        case 1: push(5, 0.1f, idle); break;
        case 2: push(30, 0.2f, resume); break;
        case 4:
        case 10:
            // The stun length has to be stored before setStun runs at the end of the move.
            m_fStateTime[C_UNITSTATE::STUN] = kind().fixedStun ? 3.0f : power;
            move(eng::Vec2(stunX, kGround), 0.2f, [this] { setStun(); });
            break;
        case 5:
        case 12:
        case 14: move(eng::Vec2(x, kGround), 0.2f, resume); break;
        case 7:
        case 13:
        case 15: push(10, 0.2f, resume); break;
        case 8: push(100, 0.2f, resume); break;
        case 9:
            if (!kind().noPushNine) push(50, 0.2f, resume);
            break;
        case 11: push(10, 0.1f, idle); break;
        default: break;
    }
}

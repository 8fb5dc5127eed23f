// C_ARENA_FIGHTER: blows, skill hits, projectile touches, knock-backs and potions.
#include <algorithm>
#include <climits>

#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/units/C_BATTLE_FIELD.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/copies/C_ARENA_FIGHTER.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Settles what blows, skill hits, projectiles, pushes and potions do to a fighter's HP, state and
// place. Blows and skill hits pass a state check and their own damage rules, then share closing
// steps that either start the death or update the bar and show the spark; projectiles take a
// shorter path of their own. Damage and healing are measured as the HP difference around the
// change and booked by source, for describeFight to write out. Potions show a particle and go to
// drinkPotion, whose store version ends in a heal of the whole side or a timed boost.
void play(const char* file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}
}  // namespace

void C_ARENA_FIGHTER::showHitSpark() {
    // The cast also gives null when no effect node is set, so a hit without one simply shows no
    // spark.
    auto* spark = dynamic_cast<eng::SkeletonNode*>(m_pHitEffect);
    if (!spark) return;
    spark->setVisible(true);
    spark->setAnimation(0, "animation", false);
}

// The roll runs from 0 to 999 and lands when it is at or below the threshold: a threshold of 200
// lands 201 rolls in 1000. Without an attacker the threshold stays 0 and only a roll of 0 lands.
bool C_ARENA_FIGHTER::blowMissed(C_UNIT* attacker) {
    const int r = eng::crand() % 1000;
    int threshold = 0;
    if (attacker) threshold = C_BLOW_ROLLS::landsUpTo(attacker->getAcc(), getDod(), m_traits.hitFloor);
    if (r <= threshold) return false;
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::MISS);
    play("sounds/hit.mp3");
    return true;
}

bool C_ARENA_FIGHTER::rollCritical(C_UNIT* attacker, double& damage) {
    if (!attacker) return false;
    const int r = eng::crand() % 1000;
    if (!C_BLOW_ROLLS::critical(attacker->getCrt(), getCrt_Def(), r)) return false;
    damage *= C_BLOW_ROLLS::criticalFactor(attacker->getCrtDmg(), getCrtDmg_Def());
    return true;
}

// Unlike endSkillHit it starts no flinch and stops no action, so a surviving fighter goes on with
// its move.
void C_ARENA_FIGHTER::endBlow() {
    if (m_dHp <= 0) {
        m_dHp = 0;
        if (m_pHpBar) m_pHpBar->setPercentage(0);
        setDie();
    } else {
        if (m_pHpBar) m_pHpBar->setPercentage(hpPercent());
        showHitSpark();
    }
    play("sounds/hit.mp3");
}

void C_ARENA_FIGHTER::endSkillHit(int type, float power) {
    if (m_dHp <= 0) {
        m_dHp = 0;
        if (m_pHpBar) m_pHpBar->setPercentage(0);
        setDie();
        // A dead fighter must not reach knockBack: the moves started there end in setIdle or
        // setStun.
        return;
    }
    if (m_pHpBar) m_pHpBar->setPercentage(hpPercent());
    changeAni(C_UNITSTATE::HIT);
    m_fStateTimer = m_fStateTime[C_UNITSTATE::HIT];
    // Old moves are stopped before knockBack starts the new one. The other way round would cancel
    // the push together with the callback that ends it.
    m_pSprite->stopAllActions();
    knockBack(type, power);
    showHitSpark();
}

void C_ARENA_FIGHTER::note(const std::string& source, double hpBefore) {
    const double change = m_dHp - hpBefore;
    if (change == 0) return;
    LedgerLine& l = m_ledger[source];
    l.hp += change;
    ++l.times;
}

void C_ARENA_FIGHTER::describeFight(Json::Value& into) const {
    // Created as an object so that a fight without entries is written as {} and not as null.
    Json::Value ledger(Json::objectValue);
    for (const auto& [source, line] : m_ledger) {
        ledger[source]["hp"] = line.hp;
        ledger[source]["times"] = line.times;
    }
    into["hp_by_source"] = ledger;
    Json::Value casts(Json::objectValue);
    for (const auto& [skill, times] : m_casts) casts[std::to_string(skill)] = times;
    into["casts"] = casts;
}

// With area kind 7 set the source is "skill 7 area", whatever the type; a direct hit of type 7
// books to "skill 7".
std::string C_ARENA_FIGHTER::skillSource(int type) const {
    return "skill " + std::to_string(m_nAreaKind >= 0 ? m_nAreaKind : type) + (m_nAreaKind >= 0 ? " area" : "");
}

// False means the state refused the blow before any roll. A miss answers true, as the blow was
// dealt with. The rolls are drawn in the order hit, instant kill, critical, and a roll that does
// not apply is not drawn.
bool C_ARENA_FIGHTER::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    if (blowMissed(attacker)) {
        if (attacker) attacker->noteBlowMissed();
        return true;
    }
    const double before = m_dHp;
    // Tells that the instant-kill roll succeeded, which replaces the normal damage. A boss may
    // well survive it: at 500 HP it loses 100 and keeps 400.
    bool killed = false;
    if (m_traits.meleeInstantKill && attacker) {
        if (C_BLOW_ROLLS::instantKill(attacker->getDie(), getDie_Def(), eng::crand() % 1000)) {
            attacker->noteBlowOutright();
            const double dmg = m_isBoss ? m_dHp * 0.2 : m_dHp;
            m_dHp -= dmg;
            play("sounds/hit1.mp3");
            play("sounds/mon_hit_critical.mp3");
            C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::INSTANT_KILL, dmg);
            C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::ONE_KILL);
            killed = true;
        }
    }
    if (!killed) {
        double dmg =
            C_BLOW_ROLLS::fighterMeleeDamage(damage, m_fDef, attacker ? attacker->getPen() : 0, m_traits.meleeFloor);
        // The critical factor applies after defence: 80 left after defence at a factor of 1.5
        // becomes 120.
        const bool critical = rollCritical(attacker, dmg);
        m_dHp -= dmg;
        if (attacker) attacker->noteBlowLanded(damage, dmg);
        play("sounds/hit1.mp3");
        if (critical) play("sounds/mon_hit_critical.mp3");
        C_FLOATING_MARK::show(m_pSprite, critical ? C_FLOATING_MARK::DAMAGE_CRITICAL : C_FLOATING_MARK::DAMAGE, dmg);
    }
    endBlow();
    // Booked after endBlow has raised a negative HP to 0, so a blow of 50 against 30 HP counts as
    // a loss of 30.
    note("blows", before);
    return true;
}

bool C_ARENA_FIGHTER::setSkillHit(double damage, int type, float power, int, eng::Sprite*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    // A skill hit that gets through ends a running stun; types 4 and 10 start a new one after
    // their push.
    m_isStun = false;
    const double before = m_dHp;
    bool instant = false;
    if (m_traits.skillKill != Traits::NO_KILL) {
        // Type 12 succeeds on rolls 0 and 1, 2 in 100; type 13 on rolls 0 to 3, 4 in 100.
        if (type == 12) instant = eng::crand() % 100 < 2;
        else if (type == 13) instant = eng::crand() % 100 <= 3;
    }
    if (!instant) {
        // The call names no caster, so the magic penetration comes from the unit this fighter is
        // targeting itself, or is 0 without a target.
        C_UNIT* t = getTargetUnit();
        // A skill never heals: what defence turns negative takes 1.
        const double dmg = C_BLOW_ROLLS::skillDamage(damage, m_fDefMagic, t ? t->getPenMagic() : 0.0f);
        m_dHp -= dmg;
        play("sounds/hit1.mp3");
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, dmg);
    } else {
        double dmg = m_dHp;
        // With a base of 1000 and 400 HP left, a boss loses 100 by the tenth of its base or 80 by
        // the fifth of its current HP. Only the tenth can finish it off, once its HP is down to
        // that amount.
        if (m_isBoss) dmg = m_traits.skillKill == Traits::BASE_TENTH ? m_dHpBase * 0.1 : m_dHp * 0.2;
        m_dHp -= dmg;
        play("sounds/hit1.mp3");
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        if (dm && dm->getXmlGameInt("monster_list", m_nUnitNum, 6) == 1) play("sounds/girl_hit.mp3");
        play("sounds/mon_hit_critical.mp3");
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::INSTANT_KILL, dmg);
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::ONE_KILL);
    }
    endSkillHit(type, power);
    note(skillSource(type), before);
    return true;
}

// Example with an unscaled layer, a window 800 wide, the fighter at 100, its box from 50 to 150
// and a spare of 10: the limits are 60 and 740, so a push to 30 stops at 60. Without a layer or a
// visible box, x comes back unchanged.
float C_ARENA_FIGHTER::withinWindow(float x) {
    eng::Node* layer = m_pSprite ? m_pSprite->getParent() : nullptr;
    if (!layer) return x;
    eng::Rect seen = C_BATTLE_FIELD::figureBox(this);
    const eng::Rect bar = C_BATTLE_FIELD::barBox(this);
    // An empty box is left out of the union, as its position would stretch the result.
    if (bar.size.width > 0) seen = seen.size.width > 0 ? seen.unionWith(bar) : bar;
    if (seen.size.width <= 0) return x;
    const auto local = [layer](float windowX) { return layer->convertToNodeSpace(eng::Vec2(windowX, 0)).x; };
    // Room to spare for its sway, as its next pose may reach further than this one.
    const float spare = seen.size.width * C_BATTLE_FIELD::kSway;
    const float now = m_pSprite->getPositionX();
    // Taking the current x into both limits holds back a fighter already past the edge, and keeps
    // least at or below most, as std::clamp requires.
    const float least = std::min(now, now + local(spare) - local(seen.getMinX()));
    const float most = std::max(now, now + local(m_winSize.width - spare) - local(seen.getMaxX()));
    return std::clamp(x, least, most);
}

// A push of no distance still matters: it takes its time and then calls setIdle, which ends the
// flinch.
void C_ARENA_FIGHTER::pushTo(float x, float seconds) {
    const float to = withinWindow(x);
    m_pSprite->runAction(eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(seconds, eng::Vec2(to, 260)), 2.0f),
                                               eng::CallFunc::create([this] { setIdle(); })));
}

void C_ARENA_FIGHTER::stunPush(float dx) {
    auto stun = [this] {
        // The state table refuses Stun after Stun but lets Hit go to Stun: a running stun starts over.
        if (m_eState == C_UNITSTATE::STUN) m_eState = C_UNITSTATE::HIT;
        setStun();
    };
    const float x = m_pSprite->getPositionX();
    m_pSprite->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveBy::create(0.2f, eng::Vec2(withinWindow(x + dx) - x, 0)), 2.0f),
        eng::CallFunc::create(stun)));
}

void C_ARENA_FIGHTER::knockBack(int type, float power) {
    const float x = m_pSprite->getPositionX();
    const bool right = m_traits.opponent;
    // The hero is pushed left while it stands right of x = 50; the opponents right while left of
    // the window's right edge less 50.
    const C_UNITMGR* units = C_UNITMGR::init();
    // Only guarded pushes ask for room. Without it they aim at the fighter's own x, so it stays
    // put but still returns to Idle.
    const bool room = right ? x < units->fieldX(m_winSize.width - 50) : x > units->fieldX(50);
    const float s = right ? 1.0f : -1.0f;
    // Type 8 at x = 200 aims a hero at 150 and an opponent at 250.
    auto push = [&](float dx, float seconds, bool guarded) { pushTo(guarded && !room ? x : x + s * dx, seconds); };
    switch (type) {
        case 0:
        case 2: push(10, 0.2f, true); break;
        case 1: push(5, 0.1f, false); break;
        case 11: push(right ? 5 : 10, 0.1f, false); break;
        case 4:
        case 10:
            // Set before the push starts, so the time is in place when the callback calls setStun
            // 0.2 s later.
            m_fStateTime[C_UNITSTATE::STUN] = m_traits.stunFromPower && type == 4 ? power : 3.0f;
            stunPush(right ? 0 : 10);
            break;
        case 5:
        case 12:
        case 14: push(0, 0.2f, false); break;
        case 7: push(30, 0.2f, true); break;
        case 8:
        case 13:
        case 15: push(50, 0.2f, true); break;
        // Other types, such as the 3 used for damage areas, queue no move and no setIdle; the
        // state timer set in endSkillHit still runs.
        default: break;
    }
}

bool C_ARENA_FIGHTER::setSkillBulletHit(double damage, int kind) {
    if (m_isSkillBulletHit) return false;
    m_nAreaKind = kind;
    // The fixed type 3 keeps areas clear of the instant kills of 12 and 13. The kind is set just
    // around this call and cleared even when the hit is refused, or a later direct hit would be
    // booked as an area.
    const bool hit = setSkillHit(damage, 3, 0, 0, nullptr);
    m_nAreaKind = -1;
    if (!hit) return false;
    // Only an accepted hit starts the one-second pause; a refused one leaves the fighter open to
    // the next.
    m_isSkillBulletHit = true;
    m_fSkillBulletHitTime = 1.0f;
    return true;
}

bool C_ARENA_FIGHTER::setTouchHit(double damage) {
    play("sounds/hit1.mp3");
    // The damage is taken as given, with no hit roll, defence or critical. A negative value costs
    // 1, while 0 stays 0.
    const double dmg = damage < 0 ? 1.0 : damage;
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(std::max(0.0, (m_dHp - dmg) * 100 / m_dMaxHp)));
    const double before = m_dHp;
    m_dHp -= dmg;
    note("projectiles", before);
    if (m_dHp <= 0) setDie();
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, dmg);
    showHitSpark();
    return true;
}

// Books what the base class really changed, not the amount asked for.
void C_ARENA_FIGHTER::setHpHeal(double v) {
    const double before = m_dHp;
    C_UNIT::setHpHeal(v);
    note("heals", before);
}

// --- Potions

void C_ARENA_FIGHTER::setPotion(int kind) {
    static const char* const kParticles[6] = {
        "images/effects/particle/particle_red.plist",   "images/effects/particle/particle_blue.plist",
        "images/effects/particle/particle_orange.plist", "images/effects/particle/particle_white.plist",
        "images/effects/particle/particle_green.plist", "images/effects/particle/particle_magic.plist"};
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The kind indexes the six particle files, so others get no effect and only the sound. Battery
    // saving drops the particle alone; the potion still works.
    if (kind >= 0 && kind <= 5) {
        if (!(dm && dm->getIsBatterySaving()) && m_pSprite) {
            if (auto* p = eng::ParticleSystem::create(kParticles[kind])) {
                const eng::Size box = m_pSprite->getContentSize();
                p->setPosition(box.width * 0.5f, box.height * 0.5f + 50);
                p->setScale(0.4f);
                p->setDuration(0.3f);
                p->setAutoRemoveOnFinish(true);
                m_pSprite->addChild(p, INT_MAX);
            }
        }
        drinkPotion(kind);
    }
    play("sounds/potion.mp3");
}

void C_ARENA_FIGHTER::healSide(int kind, double amount) {
    C_UNITMGR* units = C_UNITMGR::init();
    if (m_traits.opponent) {
        if (kind == 0) units->skillHpHealCollisionMon(amount);
        else units->skillMpHealCollisionMon(amount);
    } else {
        if (kind == 0) units->skillHpHealCollisionHero(amount);
        else units->skillMpHealCollisionHero(amount);
    }
}

// Counts from the base, not the current value, so a second potion restarts the time without
// stacking: base 300 and value 120 give 420 both times.
void C_ARENA_FIGHTER::startAccuracy(float seconds, float value) {
    m_fAccUpCoolTime = seconds;
    m_fAcc = m_fAccBase + value;
    m_isAccUp = true;
}

void C_ARENA_FIGHTER::startCritical(float seconds, float value) {
    m_fCrtUpCoolTime = seconds;
    m_fCrt = m_fCrtBase + value;
    m_isCrtUp = true;
}

void C_ARENA_FIGHTER::startSpeed(float seconds, float interval) {
    m_fSpeedUpCoolTime = seconds;
    // However strong the potion, the blows keep 0.05 s apart.
    setAttackSpeed(std::max(0.05f, interval));
    m_isSpeedUp = true;
}

void C_ARENA_FIGHTER::startPower(float seconds, double factor) {
    m_fPowerUpCoolTime = seconds;
    m_isPowerUp = true;
    m_dAtkSmall = m_dAtkSmallBase * factor;
    m_dAtkLarge = m_dAtkLargeBase * factor;
    m_dAtkMagic = m_dAtkMagicBase * factor;
}

void C_ARENA_FIGHTER::drinkStorePotion(int kind) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const double e = dm ? dm->getPotionEffectValue(kind) : 0;
    // Table rows start at 1, so kind 0 reads row 1. Without the data manager both effect and time
    // are 0.
    const float seconds = dm ? static_cast<float>(dm->getXmlGameDouble("potion", kind + 1, 8)) : 0;
    switch (kind) {
        case 0:
        case 1: healSide(kind, e); break;
        case 2: startAccuracy(seconds, static_cast<float>(100 + e)); break;
        case 3: startCritical(seconds, static_cast<float>(100 + e)); break;
        // The effect shortens the interval: 20 gives 0.4 s, and from 90 upwards the 0.05 s floor
        // of startSpeed holds.
        case 4: startSpeed(seconds, static_cast<float>(1 - (e + 100) * 0.005)); break;
        // An effect of 20 multiplies the three base attacks by 2.2.
        case 5: startPower(seconds, 1 + (e + 100) * 0.01); break;
        default: break;
    }
}

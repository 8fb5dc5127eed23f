// How the hero takes blows, projectiles, skills, poison and the thorn trap; the boss skills'
// pushes, pulls, stuns, slows, freezes and blindness; knock-backs; death, the revival card and
// the end of the battle's slow motion.
#include "battle/units/C_PLAYER_HERO.h"

#include <climits>
#include <map>
#include <vector>

#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_DAMAGE.h"

namespace {
C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }
// Stays silent when the sound manager does not exist, so callers need no check of their own.
void play(const std::string& file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}
// Sideways pushes and pulls of the hero end at this height, so they also bring one that is off the
// ground back to it.
constexpr float kGround = 120;

// What a stage boss's skill does to the hero beside its damage, by monster id and variant.
enum Kind { KB, STUN, PULL, SLOW, FREEZE, BLIND, POISON };
// KB reads a as the delay of the view's scroll and b as the push distance, and STUN reads a as
// seconds. The other kinds ignore both; applySkillReaction supplies their numbers.
struct Effect {
    Kind kind;
    float a = 0, b = 0;
};
using Cell = std::vector<Effect>;
// Each monster id needs three cells, for variants 0, 1 and 2, because applySkillReaction indexes
// the vector without asking its size; `same` repeats one cell when the variants do not differ. An
// empty cell means damage alone, as for monster 36 in variants 0 and 2. Effects run left to right,
// and a stun stands before a push or pull because it clears the dash flag that would turn them
// away.
const std::map<int, std::vector<Cell>>& reactions() {
    auto kb = [](float a, float b) { return Effect{KB, a, b}; };
    const Effect stun2{STUN, 2}, stun3{STUN, 3}, pull{PULL}, slow{SLOW}, freeze{FREEZE}, blind{BLIND}, poison{POISON};
    auto same = [](Cell c) { return std::vector<Cell>{c, c, c}; };
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::map<int, std::vector<Cell>> table = {
        {11, same({kb(0, 20)})},
        {12, {{kb(0, 30)}, {kb(0, 10)}, {kb(0, 50)}}},
        {23, same({kb(0.2f, 5)})},
        {24, {{kb(0.2f, 30)}, {kb(0, 30)}, {kb(0.2f, 10)}}},
        {35, same({stun2, kb(0, 30)})},
        {36, {{}, {kb(0.05f, 5)}, {}}},
        {47, same({kb(0.2f, 40)})},
        {48, same({kb(0.2f, 20)})},
        {59, same({kb(0.2f, 100)})},
        {60, {{kb(0, 10)}, {stun2, pull}, {kb(0.2f, 80)}}},
        {71, same({kb(0.2f, 70)})},
        {72, {{stun3, poison}, {stun3, pull}, {kb(0.2f, 50), poison}}},
        {84, {{}, {kb(0, 100)}, {kb(0.1f, 150)}}},
        {96, {{kb(0, 10)}, {kb(0.2f, 50)}, {kb(0.2f, 120)}}},
        {107, same({slow, kb(0.2f, 70), freeze})},
        {108, {{slow, kb(0.2f, 70), freeze}, {slow, kb(0.1f, 20), freeze}, {slow, kb(0.2f, 20), freeze}}},
        {119, same({blind, kb(0, 100)})},
        {120, {{blind, kb(0.1f, 50)}, {blind, kb(0.1f, 80)}, {blind, kb(0.1f, 10)}}},
        {131, same({kb(0, 10)})},
        {132, {{kb(0, 80)}, {kb(0.1f, 100)}, {kb(0.1f, 30)}}},
        {143, same({kb(0.2f, 150)})},
        {144, {{kb(0, 10)}, {kb(0.2f, 150)}, {kb(0, 70)}}},
    };
    return table;
}
}  // namespace

// ------------------------------------------------------------------------------------ shared pieces

bool C_PLAYER_HERO::resisted() { return m_fEffectResistance * 1000 > eng::crand() % 100000; }

// Shows nothing unless the damage log is switched on and a background layer exists to hold the
// number, which appears one sprite height above the hero's position.
void C_PLAYER_HERO::showDamage(double damage, bool critical) {
    C_DATA_MANAGER* d = dm();
    if (!d || !d->getIsDamageLog() || !m_pBgLayer) return;
    const eng::Vec2 at(m_pSprite->getPositionX(), m_pSprite->getPositionY() + m_pSprite->getContentSize().height);
    C_DAMAGE::create()->setDamage(damage, at, m_pBgLayer, critical, 0);
}

// The random angle and offset keep repeated blows from looking alike. In a box 40 wide, x falls
// between 15 and 20.
void C_PLAYER_HERO::showHitEffect() {
    if (!m_pHitEffect) return;
    const eng::Size box = m_pSprite->getContentSize();
    m_pHitEffect->setVisible(true);
    m_pHitEffect->setRotation(static_cast<float>(eng::crand() % 360));
    const float x = box.width / 2 - 5 + eng::crand() % 6;
    const float y = box.height / 2 - 5 + eng::crand() % 5;
    m_pHitEffect->setPosition(x, y);
    m_pHitEffect->setAnimation(0, "hit_01", false);
}

// The white shader stays for 0.1 s, until setOriginalColor takes it off again.
void C_PLAYER_HERO::flashWhite() {
    if (!m_pSkeleton) return;
    m_pSkeleton->setShaderProgramName("color_white");
    m_pSkeleton->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                                 eng::CallFunc::create([this] { setOriginalColor(); })));
}

// ------------------------------------------------------------------------------------ hit entries

bool C_PLAYER_HERO::setHit(double dmg, C_UNIT* attacker, int) {
    // When the present state may not pass to HIT, the blow is dropped before any roll, damage or
    // count.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    setIsHit(true);
    // Both parry flags are spent even when there is no target to counter. With one, the battle
    // drops to quarter speed and setAttackStopMotionResume follows 0.2 s later. The early return
    // keeps the parried blow out of m_hitsTaken.
    if (isBossParrySuccess) {
        // The blow met the parry: no damage, the counter starts.
        if (C_UNIT* target = getTargetUnit()) {
            target->setParring();
            play("sounds/skill_05.mp3");
            C_BATTLE_CLOCK::setTimeScale(0.25f);
            m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                                       eng::CallFunc::create([this] { setAttackStopMotionResume(); })));
            setParringAttack(target);
        }
        m_isParring = false;
        isBossParrySuccess = false;
        return true;
    }
    refreshHpLinkedDef();
    // The roll runs from 0 to 999 and a blow lands up to and including the bound, so a bound of
    // 900 lets 901 rolls in 1000 through. Without an attacker only a roll of 0 lands.
    const int r = eng::crand() % 1000;
    const bool landed = attacker ? r <= C_BLOW_ROLLS::heroLandsUpTo(attacker->getAcc(), m_fDod) : r == 0;
    if (!landed) ++m_hitsTaken.meleeMissed;
    if (landed) {
        double damage = C_BLOW_ROLLS::heroMeleeDamage(dmg, m_fDef, attacker ? attacker->getPen() : 0);
        ++m_hitsTaken.melee;
        // Tested before the critical factor is applied: a blow of 500 counts here when defence
        // leaves 5 or less of it.
        if (damage <= dmg * 0.01) ++m_hitsTaken.meleeAtFloor;
        bool critical = false;
        // A critical needs an attacker and a fresh roll of its own. It multiplies what defence has
        // already reduced, not the raw blow.
        if (attacker && C_BLOW_ROLLS::critical(attacker->getCrt(), m_fCrtDef, eng::crand() % 1000)) {
            critical = true;
            damage *= C_BLOW_ROLLS::criticalFactor(attacker->getCrtDmg(), m_fCrtDmgDef);
        }
        m_dHp -= damage;
        m_hitsTaken.meleeDamage += damage;
        play("sounds/hit1.mp3");
        if (critical) play("sounds/mon_hit_critical.mp3");
        showDamage(damage, critical);
        flashWhite();
        if (m_dHp <= 0) {
            // Life is set to zero before setDie, not after: with the revival card setDie refills
            // it, and a later zero would wipe that out.
            m_dHp = 0;
            setDie();
        } else {
            showHitEffect();
        }
    } else if (C_DATA_MANAGER* data = dm(); data && data->getIsDamageLog()) {
        C_FLOATING_MARK::showStageMiss(m_pSprite, 1.5f, 1.0f, true);
    }
    // Misses get this sound and the true result as well, so true means the blow was dealt with,
    // not that it hurt.
    play("sounds/hit.mp3");
    return true;
}

// Skills have no miss roll, no parry and no critical. The penetration is that of the hero's
// current target, since no attacker is passed in, and it counts as 0 without a target.
bool C_PLAYER_HERO::setSkillHit(double dmg, int variant, float, int monsterId, eng::Sprite*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    setIsHit(true);
    C_UNIT* target = getTargetUnit();
    const double damage = C_BLOW_ROLLS::heroSkillDamage(dmg, m_fDefMagic, target ? target->getPenMagic() : 0);
    ++m_hitsTaken.skill;
    m_hitsTaken.skillDamage += damage;
    m_dHp -= damage;
    play("sounds/hit1.mp3");
    showDamage(damage, false);
    if (m_dHp <= 0) {
        // Returning here means that a hero who falls, or whom the card revives, is spared the
        // push, stun or poison of the same skill.
        m_dHp = 0;
        setDie();
        return true;
    }
    // With no boss on the field the skill takes life only, and the hit effect is left out too.
    if (!C_UNITMGR::init()->getMonBoss()) return true;
    applySkillReaction(monsterId, variant);
    showHitEffect();
    return true;
}

// Attack, dash and jump attack are broken off before setStun1 makes its resistance roll, so even a
// resisted stun interrupts what the hero was doing.
void C_PLAYER_HERO::stunFromSkill(float seconds) {
    changeState(C_UNITSTATE::HIT);
    m_isAttackMotion = false;
    setIdle();
    m_isDash = false;
    m_isJumpAttackMotion = false;
    setStun1(seconds);
}

// The strength is fixed at 30 for both buffs and callers choose only the length: 10 s for a boss
// skill, 3 s for a projectile.
void C_PLAYER_HERO::slowDown(float seconds) {
    setBuff(C_UNITSTATE::BUFF_ATTACK_SPEED_DOWN, 30, seconds);
    setBuff(C_UNITSTATE::BUFF_MOVE_SPEED_DOWN, 30, seconds);
}

// Plays the effects of one table cell in order. Monster 72 with variant 1, for instance, stuns for
// 3 s and then pulls the hero to the boss; variant 2 pushes it 50 away and poisons it for 5 s.
void C_PLAYER_HERO::applySkillReaction(int monsterId, int variant) {
    const auto& table = reactions();
    auto it = table.find(monsterId);
    // Unknown monsters have no reaction, and the variant limits guard the index into the three
    // cells.
    if (it == table.end() || variant < 0 || variant > 2) return;
    for (const Effect& e : it->second[static_cast<size_t>(variant)]) {
        switch (e.kind) {
            case KB: setSkillKnockBack(e.a, e.b); break;
            case STUN: stunFromSkill(e.a); break;
            case PULL:
                // The distance is signed and covers the whole gap: a boss at 700 and a hero at 500
                // give +200, which ends the pull at the boss's own x.
                if (C_UNIT* boss = C_UNITMGR::init()->getMonBoss())
                    setSkillPull(0.2f, boss->getSprite()->getPositionX() - m_pSprite->getPositionX());
                break;
            case SLOW: slowDown(10); break;
            case FREEZE:
                // The result is not looked at, so the slow effect shows even if the freeze is
                // resisted. In the table, freeze always comes after slow.
                setFreezing1(3);
                if (m_pSlowEffect) m_pSlowEffect->setVisible(true);
                break;
            case BLIND:
                eyesSightTime = 5;
                setIsEyesSightDecrease(true);
                break;
            case POISON: setPoisonTime(5); break;
        }
    }
}

// Common path of projectiles and touches, which differ only in the defence and penetration they
// pass in. Once the state allows it the hit always lands, and it cannot be critical.
bool C_PLAYER_HERO::takeFlatHit(double dmg, float defence, float penetration) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    play("sounds/hit1.mp3");
    setIsHit(true);
    ++m_hitsTaken.flat;
    const double damage = C_BLOW_ROLLS::monsterMeleeDamage(dmg, defence, penetration);
    m_hitsTaken.flatDamage += damage;
    m_dHp -= damage;
    if (m_dHp <= 0) setDie();
    showDamage(damage, false);
    showHitEffect();
    return true;
}

bool C_PLAYER_HERO::setBulletHit(double dmg, int kind) {
    C_UNIT* target = getTargetUnit();
    if (!takeFlatHit(dmg, m_fDefMagic, target ? target->getPenMagic() : 0)) return false;
    // Reached only when the hit was accepted, so a projectile refused by the hero's state does not
    // slow it either.
    if (kind == 105 || kind == 106) {
        slowDown(3);
        if (m_pSlowEffect) m_pSlowEffect->setVisible(true);
    }
    return true;
}

// Touch damage meets the physical defence, where setBulletHit uses the magic one.
bool C_PLAYER_HERO::setTouchHit(double dmg) {
    C_UNIT* target = getTargetUnit();
    return takeFlatHit(dmg, m_fDef, target ? target->getPen() : 0);
}

bool C_PLAYER_HERO::setPoisonHit(double dmg) {
    // Resistance works as a percentage: at 25 the bound is 25000, and draws from 0 to 24999 out of
    // 100000 ward the poison off. No state is asked here, and the damage is taken whole, without
    // defence.
    if (resisted()) return false;
    play("sounds/hit1.mp3");
    setIsHit(true);
    ++m_hitsTaken.poison;
    m_hitsTaken.poisonDamage += dmg;
    m_dHp -= dmg;
    if (m_dHp <= 0) setDie();
    showDamage(dmg, false);
    showHitEffect();
    return true;
}

bool C_PLAYER_HERO::setThornHit(double dmg) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    changeState(C_UNITSTATE::HIT);
    m_isAttackMotion = false;
    setIdle();
    m_isDash = false;
    m_isStop = true;
    m_isThornHit = true;
    setTouchHit(dmg);
    C_UNITMGR::init()->groupPoisonAttackCollisionHero(this, 5, 100);
    setPoisonTime(5);
    if (m_pSkeleton)
        m_pSkeleton->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { setIdle(); })));
    setKnockBack(0, 30);
    shakeScreen(0.5f, 2, 2);
    return true;
}

// ------------------------------------------------------------------------------------ knock-back and pull

void C_PLAYER_HERO::pushSideways(bool right, float delay, float distance, float heroTime, float viewTime,
                                 bool resetViewY) {
    // Wave N covers x from (N - 1) * 960 to N * 960, and the limits below are measured from its
    // right edge. The hero starts moving at once; the delay holds back only the scrolling of the
    // view.
    C_DATA_MANAGER* d = dm();
    const float x = m_pSprite->getPositionX();
    const int N = d ? d->getInGameWaveNum() : 0;
    const float W = m_winSize.width;
    eng::Node* character = d ? d->getInGameCharacterLayer() : nullptr;
    const float cx = character ? character->getPositionX() : 0;
    // A hero already near the edge it is pushed towards stays put. In wave 2 a push to the right
    // needs x below 1870, and one to the left needs x above 970.
    const bool heroMoves = right ? x < N * 960 - 50 : x > N * 960 - 950;
    if (heroMoves) {
        // A move still running would fight the new one over the sprite's position, so it is
        // stopped first.
        m_pSprite->stopAllActions();
        const eng::Vec2 to(right ? x + distance : x - distance, kGround);
        m_pSprite->runAction(eng::EaseOut::create(eng::MoveTo::create(heroTime, to), 2));
    }
    // The view scrolls only while the wave has room for it. In wave 2 a push to the left needs x
    // below 1740 and a character layer left of -960, the position at which the wave's left edge
    // meets the origin.
    const bool viewMoves = right ? (x > N * 960 - 960 + W / 2 && cx > 480 - N * 960)
                                 : (x < N * 960 - 180 && cx < 960 - N * 960);
    if (!viewMoves) return;
    // Layers move against the hero, so that the view follows it.
    const float dx = right ? -distance : distance;
    forEachViewLayer([&](eng::Node* layer, int) {
        layer->stopAllActions();
        layer->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                               eng::EaseInOut::create(eng::MoveBy::create(viewTime, eng::Vec2(dx, 0)), 2)));
        // Stopping the layer's actions can leave it off its level height, so the height is put
        // back to 0.
        if (resetViewY) layer->setPositionY(0);
    });
}

void C_PLAYER_HERO::setSkillKnockBack(float delay, float distance) {
    C_UNIT* boss = C_UNITMGR::init()->getMonBoss();
    // Needs a boss to push away from, and leaves a jumping, falling or dashing hero alone.
    if (!boss || m_isJump || m_isJump2 || m_isDash || m_isJumpDown) return;
    // At equal x the hero goes left. Pushes to the left are quicker, 0.1 s against 0.2 s for the
    // hero and 0.5 s for the view.
    const bool rightOfBoss = m_pSprite->getPositionX() > boss->getSprite()->getPositionX();
    if (rightOfBoss)
        pushSideways(true, delay, distance, 0.2f, 0.5f, true);
    else
        pushSideways(false, delay, distance, 0.1f, 0.1f, true);
}

// Pushes the hero backwards from its facing, with no need of a boss and no check for jumps, unlike
// setSkillKnockBack.
void C_PLAYER_HERO::setKnockBack(float delay, float distance) {
    if (!facesRight())
        pushSideways(true, delay, distance, 0.2f, 0.5f, true);
    else
        pushSideways(false, delay, distance, 0.1f, 0.1f, true);
}

// dx is signed, positive to the right. As in pushSideways, the delay touches only the view; the
// hero sets off at once and takes 0.2 s.
void C_PLAYER_HERO::setSkillPull(float delay, float dx) {
    if (!C_UNITMGR::init()->getMonBoss() || m_isJump || m_isJump2 || m_isDash || m_isJumpDown) return;
    C_DATA_MANAGER* d = dm();
    const float x = m_pSprite->getPositionX();
    const int N = d ? d->getInGameWaveNum() : 0;
    eng::Node* character = d ? d->getInGameCharacterLayer() : nullptr;
    const float cx = character ? character->getPositionX() : 0;
    if (x < N * 960 - 50) {
        m_pSprite->stopAllActions();
        m_pSprite->runAction(eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(x + dx, kGround)), 2));
    }
    if (x > N * 960 - 960 + m_winSize.width / 2 && cx > 480 - N * 960) {
        forEachViewLayer([&](eng::Node* layer, int) {
            layer->stopAllActions();
            layer->runAction(eng::Sequence::create(
                eng::DelayTime::create(delay), eng::EaseInOut::create(eng::MoveBy::create(0.5f, eng::Vec2(-dx, 0)), 2)));
        });
    }
}

// ------------------------------------------------------------------------------------ stun and freezing

void C_PLAYER_HERO::showStunned() {
    // A missing effect, or a node that is no skeleton, only costs the animation; the tint and the
    // STUN state still follow.
    if (auto* stun = dynamic_cast<eng::SkeletonNode*>(m_pStunEffect)) {
        stun->setVisible(true);
        stun->setAnimation(0, "stun", true);
    }
    if (m_pSkeleton) m_pSkeleton->setColor(eng::Color3B(100, 0, 150));
    changeState(C_UNITSTATE::STUN);
}

// Resistance is rolled only if the state allows a stun. The length is whatever m_fStateTime
// already holds, while setStun1 sets its own.
bool C_PLAYER_HERO::setStun() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN) || resisted()) return false;
    m_isStun = true;
    showStunned();
    return true;
}

bool C_PLAYER_HERO::setStun1(float seconds) {
    // Called ahead of the checks, so it takes effect even when the stun is then refused or
    // resisted.
    setJumpDown();
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN) || resisted()) return false;
    setIdle();
    m_isDash = false;
    m_isStop = true;
    m_isStun = true;
    // Written before showStunned enters the state, so that the new length is in place by then.
    m_fStateTime[C_UNITSTATE::STUN] = seconds;
    showStunned();
    return true;
}

bool C_PLAYER_HERO::updateStunState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        // The attack flags go together with the stun, so an attack it cut short does not carry on
        // once the hero is idle.
        m_isSkillAttack = m_isAttackPending = m_isAttackMotion = m_isStun = false;
        setIdle();
        if (m_pStunEffect) m_pStunEffect->setVisible(false);
    }
    return true;
}

bool C_PLAYER_HERO::setFreezing() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::FREEZING) || resisted()) return false;
    m_isFreezing = true;
    changeState(C_UNITSTATE::FREEZING);
    return true;
}

// Follows the steps of setStun1, but also stops the running actions and drops the jump attack
// before entering FREEZING.
bool C_PLAYER_HERO::setFreezing1(float seconds) {
    setJumpDown();
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::FREEZING) || resisted()) return false;
    setIdle();
    m_isDash = false;
    m_isStop = true;
    m_isFreezing = true;
    m_fStateTime[C_UNITSTATE::FREEZING] = seconds;
    stopAllActions();
    setJumpDown();
    m_isJumpAttackMotion = false;
    changeState(C_UNITSTATE::FREEZING);
    return true;
}

bool C_PLAYER_HERO::updateFreezingState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        // Same clean-up as at the end of a stun, with the freeze flag in place of the stun flag.
        m_isSkillAttack = m_isAttackPending = m_isAttackMotion = m_isFreezing = false;
        setIdle();
    }
    return true;
}

bool C_PLAYER_HERO::updateHitState(float dt) { return C_UNIT::updateHitState(dt); }

// ------------------------------------------------------------------------------------ death and revival

bool C_PLAYER_HERO::setDie() {
    setJumpDown();
    beforeDie();
    // With the card ready the hero never enters the DIE state and m_isDie stays unset. The flag is
    // cleared only in setLifeOn, half a second later, so another fatal blow in between takes this
    // branch again.
    if (isResurrectionReady) {
        m_isStop = true;
        // With a maximum of 2000 and a rate of 0.3 the hero comes back with 600.
        m_dHp = m_dMaxHp * resurrectionHpRate;
        addDef(200);
        changeAni(C_UNITSTATE::DIE);
        C_BATTLE_CLOCK::setTimeScale(0.75f);
        if (m_pSkeleton)
            m_pSkeleton->runAction(
                eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { setLifeOn(); })));
        return true;
    }
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    setTargetUnit(nullptr);
    m_isDie = true;
    eng::log("log = hero01 die");
    // Half speed lasts past this method; setDead is what restores the normal pace.
    C_BATTLE_CLOCK::setTimeScale(0.5f);
    play(deathSound());
    return true;
}

// Second half of the revival that setDie began: the start animation, idle after 0.5 s, and a burst
// around the hero.
void C_PLAYER_HERO::setLifeOn() {
    if (m_pSkeleton) {
        m_pSkeleton->setAnimation(0, startAnimationName(), false);
        m_pSkeleton->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { setIdle(); })));
    }
    // The card is spent here, so the next fatal blow leads to a real death.
    isResurrectionReady = false;
    if (lifeOnEffect) lifeOnEffect->setVisible(false);
    // Number 22 exists only in the warrior table, so createSkill serves here whatever the hero's
    // class. The burst deals a tenth of the magic attack.
    C_SKILLMGR::init()->createSkill(characterLayer(), 22, eng::Vec2(m_pSprite->getPositionX(), 90),
                                    static_cast<float>(m_dAtkMagic * 0.1), 0, 0, 0, 0);
    play("sounds/skill_09_storm.mp3");
    zoomShakeLayer(1.0f, 1.2f);
}

bool C_PLAYER_HERO::updateDieState(float dt) {
    C_DATA_MANAGER* d = dm();
    // The base class takes over only once the data manager reports a resurrection; until then the
    // hero stays in this state.
    if (d && d->getIsResurrection()) return C_UNIT::updateDieState(dt);
    m_fStateTimer -= dt;
    // Waits in Die for the battle scene's revive offer.
    if (m_fStateTimer < 0) m_isDie = true;
    return true;
}

bool C_PLAYER_HERO::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    changeState(C_UNITSTATE::DEAD);
    // Ends the slow motion that setDie started.
    C_BATTLE_CLOCK::restoreNormalSpeed();
    return true;
}

bool C_PLAYER_HERO::updateDeadState(float dt) { return C_UNIT::updateDeadState(dt); }

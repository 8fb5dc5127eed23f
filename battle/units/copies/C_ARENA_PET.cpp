/*
 * Drives an arena pet through its states around a hit-box sprite that carries the skeleton.
 * setUnit builds the body and the fixed stats once; after that update1 keeps the boosts up to date
 * and hands over to C_UNIT. An idle pet stops for a target inside the circle of m_fReach and
 * otherwise runs, and the run chases the nearest hero with the same reach test. setAttack starts
 * two countdowns, which updateAttackState runs down to play the sound and to call fire once per
 * attack. The entry methods ask C_UNITSTATE::changeState first and leave the pet as it was when it
 * refuses.
 */
#include "battle/units/copies/C_ARENA_PET.h"

#include <climits>
#include <string>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_FIGHTER_PARTS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
void play(const char* file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}
}  // namespace

C_ARENA_PET::C_ARENA_PET() {
    m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
    // A starting value: setUnit and setAttack replace it with m_fAttackSpeed.
    m_fStateTime[C_UNITSTATE::ATTACK] = 1.0f;
    C_BULLETMGR::init();
}

// The attack comes from the pure virtual attackValue and attackBonus, which can't be called from
// the constructor, so the stats are worked out here. The hit box must exist before the skeleton is
// hung into it and the sprite is added to the layer.
void C_ARENA_PET::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 to, int pet, int level, int third, int typeCode,
                          int fifth, eng::Rect hitBox, float walk, float run, bool ranged, float reach, float f4) {
    C_UNIT::setUnit(layer, pos, to, pet, level, third, typeCode, fifth, hitBox, walk, run, ranged, reach, f4);
    setFighterFlags(typeCode, pet, ranged, true);
    m_nLevel = level;
    m_fReach = reach;
    m_pSprite = C_FIGHTER_PARTS::hitBox(hitBox, pos);
    m_fWalkSpeed = walk;
    m_fRunSpeed = run;
    m_moveTarget = to;
    m_dHp = m_dMaxHp = m_dHpBase = 1000000;
    m_dMp = m_dMaxMp = 100000;
    const double a = attackValue(pet, level);
    // Only the minimum gets the bonus, and fire uses the minimum: an attack of 200 with a bonus of
    // 30 shoots 260, while the maximum and the magic attack stay at 200.
    m_dAtkSmall = m_dAtkSmallBase = a * (1 + attackBonus() * 0.01);
    m_dAtkLarge = m_dAtkLargeBase = a;
    m_dAtkMagic = m_dAtkMagicBase = a;
    m_fDef = m_fDefBase = m_fDefMagic = m_fDefMagicBase = 1.0f;
    m_fAcc = m_fAccBase = 2.0f;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    m_fCrt = m_fCrtBase = dm ? static_cast<float>(dm->getCRTP(dm->getCharacterType())) : 0;
    m_fCrtDmg = m_fCrtDmgBase = 2.0f;
    m_fPen = m_fDod = m_fDie = 0;
    m_fAttackSpeedBase = m_fAttackSpeed;
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed;
    m_pBgLayer = layer;
    // The table's rows count from 1, the pet number from 0. Columns 10 and 11 hold the skeleton
    // and atlas files.
    const std::string file = dm ? dm->getXmlGameData("pet", pet + 1, 10) : "";
    const std::string atlas = dm ? dm->getXmlGameData("pet", pet + 1, 11) : "";
    m_pSkeleton = eng::SkeletonNode::createWithFiles(file, atlas, 1.0f);
    if (m_pSkeleton) {
        m_pSkeleton->setAnimation(0, "idle", true);
        m_pSkeleton->setTimeScale(2.0f);
        m_pSkeleton->setScale(0.15f);
        // Turns the pet to face the other way. It has to follow setScale, which would set both
        // axes back to 0.15.
        m_pSkeleton->setScaleX(-0.15f);
        const eng::Size box = m_pSprite->getContentSize();
        m_pSkeleton->setPosition(box.width * 0.5f, box.height * 0.5f);
        m_pSprite->addChild(m_pSkeleton);
    }
    if (layer) layer->addChild(m_pSprite, INT_MAX);
    // The pet's element, which fire compares with the target's.
    m_nProp = dm ? dm->getXmlGameInt("pet", pet + 1, 2) : 0;
}

// Counts the two boosts down and, while one isn't running, writes the normal values back on every
// call. A change made directly to the attack or its speed therefore lasts until the next update
// unless the matching cool time is above 0.
bool C_ARENA_PET::update1(float dt) {
    setRevival(dt);
    if (m_fSpeedUpCoolTime > 0) {
        m_fSpeedUpCoolTime -= dt;
    } else {
        m_isSpeedUp = false;
        setAttackSpeed(1.0f);
    }
    if (m_fPowerUpCoolTime > 0) {
        m_fPowerUpCoolTime -= dt;
    } else {
        m_isPowerUp = false;
        m_dAtkSmall = m_dAtkSmallBase;
        m_dAtkLarge = m_dAtkLargeBase;
    }
    return C_UNIT::update1(dt);
}

bool C_ARENA_PET::changeState(E_STATE s) {
    changeAni(s);
    return C_UNIT::changeState(s);
}

// Clears the track first, so a state without a case here is left with no animation. Each animation
// sets its own time scale, because the last one's would otherwise stay.
void C_ARENA_PET::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    auto anim = [&](const char* name, bool loop, float scale) {
        m_pSkeleton->setTimeScale(scale);
        m_pSkeleton->setAnimation(0, name, loop);
    };
    switch (s) {
        case C_UNITSTATE::IDLE: anim("idle", true, 2); break;
        case C_UNITSTATE::WALK: anim("run", true, 1); break;
        case C_UNITSTATE::RUN: anim("run", true, 2); break;
        case C_UNITSTATE::ATTACK: anim("attack", false, 1); break;
        case C_UNITSTATE::SKILL_ATTACK:
            anim("attack", false, 1);
            play("sounds/skill.mp3");
            break;
        // These states have no animation of their own and show the idle one at half its usual
        // speed.
        case C_UNITSTATE::HIT:
        case C_UNITSTATE::STUN:
        case C_UNITSTATE::DIE: anim("idle", true, 1); break;
        default: break;
    }
}

// Tests a circle round the pet against the target's box, so the box's nearest edge counts, not its
// middle. With a reach of 150, a box at the same height whose edge is 140 away is in reach though
// its middle lies further off.
bool C_ARENA_PET::inReach(C_UNIT* u) {
    return u && u->getSprite() && m_pSprite &&
           CircleIntersectsRect(m_pSprite->getPosition(), m_fReach, u->getSprite()->getBoundingBox());
}

// The chase is stopped before the target is taken, or the pet would slide on while attacking.
bool C_ARENA_PET::updateIdleState(float dt) {
    C_UNIT* t = getTargetUnit();
    if (t && !t->isDie() && inReach(t)) {
        m_pSprite->stopAllActions();
        setTarget(t);
    } else {
        setRun(m_moveTarget);
    }
    setOriginalColor();
    return C_UNIT::updateIdleState(dt);
}

// Without a unit registry the chase gets a null target.
bool C_ARENA_PET::updateRunState(float dt) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    chaseTarget(units ? units->getNearHero() : nullptr, [this](C_UNIT* u) { return inReach(u); });
    return C_UNIT::updateRunState(dt);
}

// The shot and the sound are timed as parts of the attack: at an attack speed of 1.0 the sound
// comes after 0.1 s and the shot after 0.33 s. m_isAttackPending stays set until the shot is due.
bool C_ARENA_PET::setAttack(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed;
    changeState(C_UNITSTATE::ATTACK);
    m_fFireTime = 0.33f * m_fAttackSpeed;
    m_fSoundTime = 0.1f * m_fAttackSpeed;
    setTargetUnit(u);
    m_isAttackPending = true;
    return true;
}

void C_ARENA_PET::fire(C_UNIT* target) {
    // The element bonus doubles this one shot; the attack itself stays as it is.
    double shot = m_dAtkSmall;
    if (C_UNITSTATE::checkProp(m_nProp, target->getUnitProp())) shot *= 2;
    m_dLastShot = shot;
    C_BULLET* b = C_BULLETMGR::init()->createBullet(1, static_cast<float>(shot), m_nProp, 0);
    // m_dLastShot is already written at this point, so it tells the intended damage even when no
    // bullet could be shown.
    if (!b || !b->getSprite() || !target->getSprite()) return;
    eng::Sprite* s = b->getSprite();
    s->setPosition(m_pSprite->getPositionX() - 6, m_pSprite->getPositionY() + 15);
    if (m_pBgLayer) m_pBgLayer->addChild(s, INT_MAX);
    // The target's place is read once. The bullet flies for 0.65 s in one arc to that spot, 30
    // below the target's position, and doesn't follow a target that moves.
    const eng::Vec2 at = target->getSprite()->getPosition();
    s->runAction(eng::JumpTo::create(0.65f, eng::Vec2(at.x, at.y - 30), 50, 1));
}

// Runs the attack's length and the two countdowns side by side. Clearing m_isAttackPending limits
// the attack to one shot, and a target lost before the shot sends the pet back to idle.
bool C_ARENA_PET::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fFireTime -= dt;
        if (m_fFireTime < 0) {
            if (C_UNIT* t = getTargetUnit()) fire(t);
            else changeState(C_UNITSTATE::IDLE);
            m_isAttackPending = false;
        }
        m_fSoundTime -= dt;
        if (m_fSoundTime < 0) {
            play("sounds/attack.mp3");
            // Pushes the sound past the moment of the shot, which ends the pending phase, so at
            // normal speed it plays once per attack.
            m_fSoundTime = 1.0f;
        }
    }
    // The state is checked again because the lost target above may already have changed it, and
    // the timer then no longer belongs to this attack.
    if (m_eState == C_UNITSTATE::ATTACK && m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_ARENA_PET::updateSkillAttackState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) changeState(C_UNITSTATE::IDLE);
    return true;
}

// The stun flag falls together with the return to idle, when the state's time is used up.
bool C_ARENA_PET::updateStunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        setIdle();
        m_isStun = false;
    }
    return true;
}

bool C_ARENA_PET::setStun() { return enter(C_UNITSTATE::STUN); }

void C_ARENA_PET::setPotion(int potion) { drinkPetPotion(potion); }

// Lets go of the target as it dies, so no later update aims at it.
bool C_ARENA_PET::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    setTargetUnit(nullptr);
    m_isDie = true;
    eng::log("log = hero01 die");
    return true;
}

bool C_ARENA_PET::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    changeState(C_UNITSTATE::DEAD);
    // Puts the battle back to its normal speed, whatever slowed or hastened it before.
    C_BATTLE_CLOCK::restoreNormalSpeed();
    return true;
}

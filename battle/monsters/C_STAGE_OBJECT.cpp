/*
 * Runs one enemy whose variant is described by the record from kind() and by hooks such as
 * landAttack, idleTurn and onDie. setUnit must come first: it turns table rows and that record
 * into a hit box, skeleton, bars and statistics, then enters Idle. The idle step reveals the
 * skeleton, takes the nearest hero as target and hands each later turn to idleTurn. setAttack only
 * arms a timer, and updateAttackState lands the blow when it runs out. Both use the state
 * durations and the target kept in the unit. Dying pays the loot in setDie, and setDead then
 * counts the kill.
 */
#include "battle/monsters/C_STAGE_OBJECT.h"

#include <algorithm>
#include <climits>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"

namespace {
// Close to the lowest possible z, so siblings in the layer with ordinary z values are drawn above
// the hit box and its children.
constexpr int kLayerZ = INT_MIN + 100;
}  // namespace

// Durations in seconds. setUnit replaces the Idle and Attack ones and the skeleton scale, while
// Stun and Die keep these values.
C_STAGE_OBJECT::C_STAGE_OBJECT() {
    m_fStateTime[C_UNITSTATE::IDLE] = 2.0f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 1.0f;
    m_fStateTime[C_UNITSTATE::STUN] = 1.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 2.0f;
    m_fSkeletonScale = 0.125f;
}

// Here `position` places the hit box and `position2` becomes the home position. The order matters:
// the statistics are read before the boss flag multiplies them, and the hit box exists before the
// effects that hang on it.
void C_STAGE_OBJECT::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level,
                             int, int typeCode, int bossFlag, eng::Rect, float, float, bool, float, float sizeScale) {
    const Kind k = kind();
    const int id = unitNumber;
    m_nUnitNum = id;
    m_nLevel = level;
    m_fStateTime[C_UNITSTATE::IDLE] = darkFloat(id, 21);
    // A positive time in the kind wins over column 31.
    m_fStateTime[C_UNITSTATE::ATTACK] = k.attackTime > 0 ? k.attackTime : darkFloat(id, 31);
    m_isBomber = darkInt(id, 23) != 0;
    m_isSummoner = darkInt(id, 24) != 0;
    m_nProp = darkInt(id, 7);
    m_fSummonTime = static_cast<float>(darkInt(id, 22));
    m_fWalkSpeed = darkFloat(id, 11);
    m_fRunSpeed = darkFloat(id, 12);
    m_isRanged = k.ranged;
    m_nHitReaction = 1;
    // The table gives the full span and the blow uses half: 120 in column 37 becomes 60.
    m_fAttackArea = darkFloat(id, 37) * 0.5f;
    m_fBodyHeight = darkFloat(id, 16);
    readStats();
    rollGold();
    m_fRange = 250;
    m_isDie = false;
    m_nUnitType = typeCode;
    m_homePos = position2;
    m_pBgLayer = layer;
    makeHitBox(k.boxWidth, k.boxHeight, position, true);
    const float w = m_pSprite->getContentSize().width, h = m_pSprite->getContentSize().height;
    const eng::Vec2 seat = k.centred ? eng::Vec2(w / 2, h / 2) : eng::Vec2(w / 2, 0);
    m_pSkeleton = makeEffect(k.skeleton, 1, k.skeletonScale, 0, seat, m_pSprite);
    m_pSkeleton->setAnimation(0, k.firstAnimation, k.loops);
    m_fSkeletonScale = k.skeletonScale;
    if (!k.centred) {
        m_pSkeleton->setOpacity(0);
        m_pSkeleton->runAction(eng::FadeIn::create(k.fadeIn));
    }
    // Needs both the statistics and the skeleton in place, since it scales HP, attacks and gold
    // and also reseats the skeleton.
    if (bossFlag != 0) growBossFlagged(eng::Vec2(w / 2, h / 2 - 30));
    buildExtras();
    const float barY = k.hpBarY > 0 ? k.hpBarY : m_fBodyHeight;
    makeSmallHpBar(eng::Vec2(w / 2, barY), 0.5f);
    // A positive size scale replaces the kind's measures with table cells times the scale: box,
    // speeds, skeleton, reach and range. It also overrides the skeleton scale and seat that a boss
    // flag set just before. At zero or below, the kind's box and the range of 250 stay.
    if (sizeScale > 0) {
        const float s = sizeScale;
        m_pSprite->setTextureRect(eng::Rect(0, 0, darkFloat(id, 19) * s, darkFloat(id, 20) * s));
        const float sw = m_pSprite->getContentSize().width;
        m_fWalkSpeed = darkFloat(id, 11) * s;
        m_fRunSpeed = darkFloat(id, 12) * s;
        m_fSkeletonScale = darkFloat(id, 6) * s;
        m_pSkeleton->setScale(m_fSkeletonScale);
        m_pSkeleton->setPosition(sw / 2, 0);
        m_fAttackArea = darkFloat(id, 37) * s * 0.5f;
        m_fRange = s * 1.2f * darkInt(id, 18);
        // Ten above the top of the resized box: column 20 at 200 with scale 0.5 gives a box 100
        // high and the bar at 110.
        const float y = 10 + darkFloat(id, 20) * s;
        m_pHpBarBg->setPosition(sw / 2, y);
        m_pHpBarBg->setScale(s);
        m_pHpBar->setPosition(sw / 2, y);
        m_pHpBar->setScale(s);
    }
    if (layer) layer->addChild(m_pSprite, kLayerZ);
    makeHeroHitEffect(1.25f, 0.15f, hitPoint(0.5f, -10, 11));
    auto* stun = makeEffect("effect/sturn", 1.5f, 0.1f, INT_MAX, eng::Vec2(w / 2, 100), m_pSprite);
    stun->setAnimation(0, "sturn", true);
    m_pStunEffect = stun;
    auto* poison = makeEffect("effect/card_effect/poison", 1, 0.05f, INT_MAX,
                              eng::Vec2(m_pHpBar->getContentSize().width / 2 - 12, -26), m_pHpBar);
    poison->setAnimation(0, "poison", true);
    m_pPoisonEffect = poison;
    // Kept before the kind's factor is applied, because the base HP may have to return to it
    // below.
    const double single = m_dHpBase;
    m_dHp *= k.hpFactor;
    m_dHpBase = m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
    makeEdgeArrow();
    // Buffs (the aura's defence among them) work from these copies; without them every buff
    // would start from 0 and its end would zero the statistic for good.
    setStatBackup();
    // With a base of 1000 and a factor of 3, the object has 3000 HP either way, but its base HP is
    // 1000 here and 3000 when baseHpScaled is set. A boss flag's instant-kill loss is a tenth of
    // that base, so 100 against 300.
    if (!k.baseHpScaled) m_dHpBase = single;
    setIdle();
}

bool C_STAGE_OBJECT::update1(float dt) {
    runGuards(dt);
    runPoison(dt, true);
    // Counts down in whatever state the object is updated and may go below zero; the summon then
    // waits for the next idle turn that has a target.
    if (m_isSummoner) m_fSummonTime -= dt;
    return C_UNIT::update1(dt);
}

void C_STAGE_OBJECT::setHpBar() { easeWhiteBar(); }

bool C_STAGE_OBJECT::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    // makeEffect leaves the skeleton hidden, so this block runs on the first idle step and is the
    // moment the object appears. The bars follow the player's HP bar option.
    if (m_pSkeleton && !m_pSkeleton->isVisible()) {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        const bool bar = dm && dm->getIsHpBarView();
        for (eng::Node* n : {static_cast<eng::Node*>(m_pHpBarBg), static_cast<eng::Node*>(m_pHpBarWhite),
                             static_cast<eng::Node*>(m_pHpBar)})
            if (n) n->setVisible(bar);
        onAppear();
        m_pSkeleton->setVisible(true);
        C_SKILLMGR* skills = C_SKILLMGR::getInstance();
        if (eng::Node* shake = skills && kind().shakesOnAppear ? skills->getShakeLayer() : nullptr)
            shake->runAction(
                eng::Sequence::create(eng::DelayTime::create(0.2f), CCShake::actionWithDuration(0.3f, 1.5f, 2.0f)));
    }
    // Without a target, this step only picks one, and the turn itself is left to a later step.
    // With one, a due summon comes first and does not use up the turn.
    if (m_fStateTimer < 0) {
        C_UNIT* target = getTargetUnit();
        if (!target) {
            beforeFirstTarget();
            setTargetUnit(C_UNITMGR::init()->getNearHero());
        } else {
            releaseFromIdle();
            idleTurn(target);
        }
    }
    return C_UNIT::updateIdleState(dt);
}

void C_STAGE_OBJECT::releaseFromIdle() {
    if (!m_isSummoner || m_fSummonTime >= 0) return;
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* hero = units->getHero();
    if (!hero || !hero->getSprite()) return;
    // Restarted only once a hero is found, so a summon that is due without a hero stays due. The
    // minion's id is column 25 and it shares this object's level.
    m_fSummonTime = static_cast<float>(darkInt(m_nUnitNum, 22));
    units->createMon(m_pBgLayer, eng::Vec2(m_pSprite->getPositionX() + 60, 90),
                     eng::Vec2(hero->getSprite()->getPositionX(), 90), darkInt(m_nUnitNum, 25), m_nLevel, 0, 70, 0,
                     eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
}

eng::SkeletonNode* C_STAGE_OBJECT::makeAura(const std::string& path, const char* animation) {
    const float w = m_pSprite->getContentSize().width;
    eng::SkeletonNode* aura = makeEffect(path, 1, 1, 0, eng::Vec2(w / 2, 0), m_pSprite);
    // Unequal scales flatten the aura into a low ellipse at the floor; they replace the scale of 1
    // passed above.
    aura->setScale(0.7f, 0.2f);
    aura->setAnimation(0, animation, true);
    aura->setVisible(true);
    aura->setOpacity(0);
    aura->runAction(eng::FadeIn::create(1.0f));
    return aura;
}

// Passes through Target on the way to Attack. If the attack is refused, the result is false and
// the object remains in Target.
bool C_STAGE_OBJECT::setTarget(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::TARGET)) return false;
    changeState(C_UNITSTATE::TARGET);
    return setAttack(u);
}

bool C_STAGE_OBJECT::setAttack(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    // A bomber never enters Attack: it sets off its blast and dies at once, still returning true.
    // A positive X scale faces left, so with the box at x 300 the blast is at 250, otherwise at
    // 350.
    if (m_isBomber) {
        const float x = m_pSkeleton && m_pSkeleton->getScaleX() > 0 ? m_pSprite->getPositionX() - 50
                                                                     : m_pSprite->getPositionX() + 50;
        C_MON_SKILLMGR::init()->createSkill(m_pBgLayer, 2, eng::Vec2(x, 90), static_cast<float>(m_dAtkMagic * 5),
                                            3.0f, 0, true, 120, 60, 0, 1, false);
        setDie();
        return true;
    }
    changeState(C_UNITSTATE::ATTACK);
    // The blow falls halfway through the state: an attack of 1.0 s lands after 0.5 s.
    m_fAttackHitTime = m_fStateTime[C_UNITSTATE::ATTACK] * 0.5f;
    m_isAttackPending = true;
    setTargetUnit(u);
    return true;
}

bool C_STAGE_OBJECT::updateAttackState(float dt) {
    m_fStateTimer -= dt;
    m_ePrevState = m_eState;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            // The target is looked up again at the moment of the blow, since it may have gone
            // during the wind-up; then the object drops back to Idle without striking. Clearing
            // the pending flag afterwards limits each attack to one blow.
            if (C_UNIT* target = getTargetUnit())
                landAttack(target);
            else
                changeState(C_UNITSTATE::IDLE);
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    // The state is tested again because the blow above may already have changed it.
    if (m_eState == C_UNITSTATE::ATTACK && m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return C_UNIT::updateAttackState(dt);
}

// The target passed in is not read. Ranged kinds send out shots carrying m_dAtkSmall, and only the
// melee branch uses the rolled damage.
void C_STAGE_OBJECT::landAttack(C_UNIT*) {
    const double damage = rollDamage();
    if (m_isRanged) {
        const Kind k = kind();
        const eng::Vec2 from(m_pSprite->getPositionX(),
                             m_pSprite->getPositionY() + m_pSprite->getContentSize().height * 0.5f);
        for (int i = 0; i < 4; ++i) {
            C_BULLET* b = C_BULLETMGR::init()->createBullet(k.shotKind, static_cast<float>(m_dAtkSmall), m_nProp, 0);
            if (!b || !b->getSprite()) continue;
            // The four shots get -180, -120, -60 and 0.
            b->setRadian(static_cast<float>(i * 60 - 180));
            if (k.shotKind == 103) {
                b->setSpeed(200);
                b->getSprite()->setRotation(static_cast<float>(-(i * 60)));
                eng::log("radian %d = %f", i, static_cast<double>(i * 60));
            }
            b->getSprite()->setPosition(from);
            if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
        }
    } else {
        C_UNITMGR::init()->groupAttackCollisionHero(this, damage, 0, m_fAttackArea);
    }
}

bool C_STAGE_OBJECT::changeState(E_STATE s) {
    // Melee kinds draw a new idle time on each entry, 0.1 to 1.0 s in tenths (a roll of 7 gives
    // 0.8), which overrides column 21. Ranged kinds keep the table value.
    if (s == C_UNITSTATE::IDLE && !m_isRanged) m_fStateTime[C_UNITSTATE::IDLE] = 0.1f + (eng::crand() % 10) * 0.1f;
    // Runs before the base class changes state, so m_eState still holds the old state during
    // changeAni and the onDie hook it calls.
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_STAGE_OBJECT::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    const Kind k = kind();
    m_pSkeleton->clearTrack(0);
    // Undoes the pace of the previous state, since only Idle and Attack set their own.
    m_pSkeleton->setTimeScale(1);
    switch (s) {
        case C_UNITSTATE::IDLE:
            m_pSkeleton->setTimeScale(k.idleTimeScale);
            m_pSkeleton->setAnimation(0, "idle", true);
            break;
        case C_UNITSTATE::WALK: m_pSkeleton->setAnimation(0, "walk", true); break;
        case C_UNITSTATE::RUN: m_pSkeleton->setAnimation(0, "run", true); break;
        case C_UNITSTATE::ATTACK: {
            const float d = m_fStateTime[C_UNITSTATE::ATTACK];
            // Paces a one-second clip to fill the state: a duration of 2 s plays at 0.5. A zero
            // duration falls back to normal speed instead of dividing by zero.
            m_pSkeleton->setTimeScale(k.attackPacedByDuration && d > 0 ? 1 / d : 1);
            m_pSkeleton->setAnimation(0, "attack_01", true);
            sound("sounds/mon_attack.mp3");
            break;
        }
        case C_UNITSTATE::SKILL_ATTACK: m_pSkeleton->setAnimation(0, "skill_attack_01", true); break;
        case C_UNITSTATE::HIT: m_pSkeleton->setAnimation(0, "hit", false); break;
        case C_UNITSTATE::STUN: m_pSkeleton->setAnimation(0, "sturn", true); break;
        case C_UNITSTATE::DIE:
            m_pSkeleton->setAnimation(0, k.dieAnimation, false);
            // Reached only when there is a skeleton, because changeAni returns early without one.
            onDie();
            break;
        default: break;
    }
}

bool C_STAGE_OBJECT::setIdle() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    if (kind().stopsSkeletonOnIdle && m_pSkeleton) m_pSkeleton->stopAllActions();
    setOriginalColor();
    changeState(C_UNITSTATE::IDLE);
    // An attack or stun can be cut short, so Idle closes the parry window and hides the stun mark
    // itself.
    m_isParring = false;
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    return true;
}

// --- Death and loot

bool C_STAGE_OBJECT::setDie() {
    // Tested before anything else, so a refused death drops no loot and gives no experience.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    onDeathStart();
    collapse();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (m_isBoss && dm && !dm->getIsBatterySaving() && m_pBgLayer) {
        eng::ParticleSystem* finish = eng::ParticleSystem::create("images/effects/particle_finish01.plist");
        finish->setScale(1);
        finish->setAutoRemoveOnFinish(true);
        const eng::Size& size = m_pBgLayer->getContentSize();
        finish->setPosition(size.width / 2, size.height / 2 + 50);
        m_pBgLayer->addChild(finish, INT_MAX);
    }
    dropCoins();
    if (m_isBoss) dropBossDiamonds();
    giveExperience(statDouble(m_nLevel, 15));
    // An even chance: rolls 0 to 4999 out of 10000 create an item.
    if (eng::crand() % 10000 < 5000) createItem();
    if (m_isBoss) grantBossMaterials(kind().materialsFarm);
    if (!kind().normalSpeed) {
        // Kinds with normalSpeed slow the game through C_MONSTER_LOOT instead, when the wave
        // number is 4 and no monster is left. setDead undoes it under the same flag, so the two
        // must stay paired.
        slowLastWave();
    } else if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        if (dm->getInGameWaveNum() == 4 && C_UNITMGR::init()->getMonCount() == 0) C_MONSTER_LOOT::slowDown(true);
    }
    return true;
}

bool C_STAGE_OBJECT::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    // There is no changeState call here because countKill enters Dead itself.
    countKill(kind().dailyKillQuest);
    if (kind().normalSpeed) C_MONSTER_LOOT::restoreSpeed();
    return true;
}

void C_STAGE_OBJECT::dropBossDiamonds() {
    // Column 24 is a chance in thousandths: 250 lets rolls 0 to 249 through, a quarter of the
    // deaths, and 0 never drops. Columns 22 and 23 bound the number of diamonds.
    if (eng::crand() % 1000 >= statInt(m_nLevel, 24)) return;
    throwDiamonds(C_MONSTER_LOOT::between(statInt(m_nLevel, 22), statInt(m_nLevel, 23)), "popup_diamond.png",
                 stoneStartHeight());
}

// C_MON_WEEK_DRAGON_MINI: set-up, the Idle decision, walking and running in, the strike, the
// summons, the hover of the flyers and the stun.
#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Lets setIdle stop the flyers' old bob before it starts another.
constexpr int kHoverTag = 8888;
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

C_MON_WEEK_DRAGON_MINI::C_MON_WEEK_DRAGON_MINI() {
    if (!C_GOODS_MGR::getInstance()) C_GOODS_MGR::init();
    m_fSkeletonScale = 0.125f;
    m_fStateTime[C_UNITSTATE::IDLE] = 1.0f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 1.0f;
    m_fStateTime[C_UNITSTATE::STUN] = 1.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 2.0f;
}

int C_MON_WEEK_DRAGON_MINI::rowInt(int id, int column) const {
    return store() ? store()->getXmlGameInt(kind().table, id, column) : 0;
}

float C_MON_WEEK_DRAGON_MINI::rowFloat(int id, int column) const {
    return store() ? static_cast<float>(store()->getXmlGameDouble(kind().table, id, column)) : 0.0f;
}

int C_MON_WEEK_DRAGON_MINI::summonOffset(int draw) {
    // The product wraps as 32-bit signed arithmetic would, without its undefined overflow.
    const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(draw) * 30u);
    // 30 is a multiple of 5, so the offset is 60 until the product wraps: a draw of 7 gives 210
    // and 60, while 100000000 wraps to -1294967296, remainder -1, and gives 61. The remainder
    // takes the product's sign, so the offset can fall on either side of 60.
    return 60 - product % 5;
}

// The order of the steps counts: the row is read before the boss flag and size scale multiply its
// values, the hit box comes before the children placed by its content size, and the small bar
// before the poison effect that sits on it.
void C_MON_WEEK_DRAGON_MINI::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber,
                                     int level, int, int typeCode, int bossFlag, eng::Rect, float, float, bool, float,
                                     float sizeScale) {
    const int id = unitNumber;
    const Kind k = kind();
    m_nUnitNum = id;
    m_nLevel = level;
    m_isStartAniPending = k.startPose;
    // Kept apart from the state time because changeState overwrites the latter with a random draw
    // and needs the row's figure to return to.
    m_fIdleTime = rowFloat(id, 21);
    m_fStateTime[C_UNITSTATE::IDLE] = m_fIdleTime;
    m_fStateTime[C_UNITSTATE::ATTACK] = rowFloat(id, 31);
    m_isBomber = rowInt(id, 23) != 0;
    m_isSummoner = rowInt(id, 24) != 0;
    m_isDash = rowInt(id, 27) != 0;
    m_nHitReaction = rowInt(id, 29);
    m_nProp = rowInt(id, 7);
    m_fSummonTimer = static_cast<float>(rowInt(id, 22));
    m_nSummonId = rowInt(id, 25);
    m_nMoveMode = rowInt(id, 10);
    readStats();
    m_dMp = 0;
    rollGold();
    m_fWalkSpeed = rowFloat(id, 11);
    m_fRunSpeed = rowFloat(id, 12);
    m_isDie = false;
    m_isRanged = rowInt(id, 17) != 0;
    m_fRange = static_cast<float>(rowInt(id, 18));
    m_nUnitType = typeCode;
    const float s = sizeScale > 0 ? sizeScale : 1.0f;
    makeHitBox(rowFloat(id, 19) * s, rowFloat(id, 20) * s, position, false);
    m_fAttackArea = rowFloat(id, 37) * s * k.areaFactor;
    m_homePos = position2;
    m_pBgLayer = layer;
    m_fBodyHeight = rowFloat(id, 16);
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    eng::SkeletonData* data =
        spine ? (k.raidSkeleton ? spine->getSkeletonData_Raid(id) : spine->getSkeletonData_WeekDungeon(5)) : nullptr;
    if (!data) eng::log("%s minion: no skeleton data cached for unit %d; it fights unseen", k.table, id);
    m_pSkeleton = eng::SkeletonNode::createWithData(data);
    m_pSkeleton->setAnimation(0, k.startPose ? "start" : "idle", !k.startPose);
    m_pSkeleton->setTimeScale(1.0f);
    m_fSkeletonScale = rowFloat(id, 6) * s;
    m_pSkeleton->setScale(m_fSkeletonScale);
    const eng::Size box = m_pSprite->getContentSize();
    m_pSkeleton->setPosition(box.width / 2, 0);
    m_pSprite->addChild(m_pSkeleton);
    m_pSkeleton->setAnimation(0, "idle", true);
    // Hidden until the first Idle update, where updateIdleState shows the body together with its
    // health bars.
    m_pSkeleton->setVisible(false);
    static const eng::Color3B tints[] = {{200, 255, 200}, {200, 200, 255}, {255, 200, 200}, {255, 255, 200},
                                         {255, 200, 255}};
    const int week = store() ? store()->getBossWeekNum() : 0;
    // The range check also guards the index: a week outside 0..4 has no entry in the five tints
    // and leaves the skeleton's own colour.
    if (k.weekTint && week >= 0 && week < 5) m_pSkeleton->setColor(tints[week]);
    if (bossFlag != 0) {
        m_isBoss = true;
        m_pSkeleton->setScale(0.25f);
        m_pSkeleton->setPosition(box.width / 2, box.height / 2 - 30);
        // Current and base health grow by the same factor, so 1000 of 1000 becomes 1500 of 1500
        // and their ratio is kept.
        m_dHp *= 1.5;
        m_dHpBase *= 1.5;
        m_dAtkSmall *= 1.2f;
        m_dAtkLarge *= 1.2f;
        m_dAtkMagic *= 1.2f;
        m_dGold *= 1.5;
    }
    if (sizeScale > 0) {
        m_fWalkSpeed *= s;
        m_fRunSpeed *= s;
        // Worked out afresh from the row, since rangeFactor applies to scaled minions alone:
        // column 18 at 200 with a scale of 0.5 and the default factor of 1.5 gives 150, and even a
        // scale of 1 gives 300 where an unscaled minion keeps 200.
        m_fRange = s * k.rangeFactor * static_cast<float>(rowInt(id, 18));
        // A scaled minion keeps its own size on its feet, over the boss flag's look.
        m_pSkeleton->setScale(m_fSkeletonScale);
        m_pSkeleton->setPosition(box.width / 2, 0);
    }
    eng::SkeletonData* effect = spine ? spine->getSkeletonData_Effect(1) : nullptr;
    m_pStartEffect = eng::SkeletonNode::createWithData(effect);
    m_pStartEffect->setTimeScale(1);
    m_pStartEffect->setScale(0.4f);
    m_pStartEffect->setPosition(box.width / 2, box.height / 2);
    m_pSprite->addChild(m_pStartEffect, INT_MAX);
    const int stageType = store() ? store()->getSelectStageType() : 1;
    char start[24];
    std::snprintf(start, sizeof start, "game_start_%02d", stageType > 12 ? 1 : stageType);
    m_pStartEffect->setAnimation(0, start, false);
    const float barY = sizeScale > 0 ? 10 + rowFloat(id, 20) * s : m_fBodyHeight;
    makeSmallHpBar(eng::Vec2(box.width / 2, barY), 1);
    if (sizeScale > 0) {
        m_pHpBarBg->setScale(s);
        m_pHpBar->setScale(s);
    }
    if (layer) layer->addChild(m_pSprite, INT_MIN + 100);
    makeHeroHitEffect(1.25f, 0.15f, hitPoint(0.5f, -10, 11));
    auto* stun = makeEffect("effect/sturn", 1.5f, 0.1f, INT_MAX, eng::Vec2(box.width / 2, 100), m_pSprite);
    stun->setAnimation(0, "sturn", true);
    m_pStunEffect = stun;
    auto* poison = makeEffect("effect/card_effect/poison", 1, 0.05f, INT_MAX,
                              eng::Vec2(m_pHpBar->getContentSize().width / 2 - 12, -26), m_pHpBar);
    poison->setAnimation(0, "poison", true);
    m_pPoisonEffect = poison;
    settleStats();
    makeEdgeArrow();
    setTargetUnit(C_UNITMGR::init()->getNearHero());
    // Comes last because it uses what was built above: it plays the pending start pose through
    // changeAni and hides the stun effect.
    setIdle();
}

bool C_MON_WEEK_DRAGON_MINI::update1(float dt) {
    runGuards(dt);
    runPoison(dt, true);
    // The timer runs in whatever state the minion is in, so it can drop below 0 during a walk or a
    // strike; the summon itself waits for the next Idle decision.
    if (m_isSummoner) m_fSummonTimer -= dt;
    return C_UNIT::update1(dt);
}

bool C_MON_WEEK_DRAGON_MINI::changeState(E_STATE s) {
    if (s == C_UNITSTATE::IDLE) {
        // A ranged minion waits the row's time. The others do so on an odd draw; on an even one
        // they wait 0.1 to 1.0 s in steps of 0.1, a second draw of 17 giving 0.8 s.
        if (m_isRanged)
            m_fStateTime[C_UNITSTATE::IDLE] = m_fIdleTime;
        else if (eng::crand() % 2 == 1)
            m_fStateTime[C_UNITSTATE::IDLE] = m_fIdleTime;
        else
            m_fStateTime[C_UNITSTATE::IDLE] = 0.1f + static_cast<float>(eng::crand() % 10) * 0.1f;
    }
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_MON_WEEK_DRAGON_MINI::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    auto play = [this](float scale, const char* name, bool loop) {
        m_pSkeleton->setTimeScale(scale);
        m_pSkeleton->setAnimation(0, name, loop);
    };
    switch (s) {
        case C_UNITSTATE::IDLE:
            if (m_isStartAniPending) {
                m_isStartAniPending = false;
                play(1, "start", false);
            } else {
                play(1, "idle", true);
            }
            break;
        case C_UNITSTATE::WALK: play(1, "walk", true); break;
        case C_UNITSTATE::RUN: play(1, "run", true); break;
        case C_UNITSTATE::ATTACK: {
            const float t = m_fStateTime[C_UNITSTATE::ATTACK];
            // The time scale is the inverse of the attack time: 2 s plays at half speed, 0.5 s at
            // double. A time of 0 or less plays at normal speed instead of dividing by it.
            play(t > 0 ? 1 / t : 1, "attack_01", true);
            sound("sounds/mon_attack.mp3");
            break;
        }
        case C_UNITSTATE::SKILL_ATTACK: play(1, "skill_attack_01", true); break;
        case C_UNITSTATE::HIT: play(1, "hit", false); break;
        case C_UNITSTATE::STUN: play(1, "sturn", true); break;
        case C_UNITSTATE::DIE: play(1, "die", false); break;
        default: break;
    }
}

// --- Idle, moves and the strike

bool C_MON_WEEK_DRAGON_MINI::updateIdleState(float dt) {
    // Until the timer drops below 0 the minion only waits; after that each update decides again
    // until a strike or a move takes it out of Idle.
    m_fStateTimer -= dt;
    if (m_pSkeleton && !m_pSkeleton->isVisible()) {
        const bool bars = store() && store()->getIsHpBarView();
        if (m_pHpBarBg) m_pHpBarBg->setVisible(bars);
        if (m_pHpBarWhite) m_pHpBarWhite->setVisible(bars);
        if (m_pHpBar) m_pHpBar->setVisible(bars);
        m_pSkeleton->setVisible(true);
    }
    if (m_fStateTimer < 0) {
        C_UNIT* target = getTargetUnit();
        if (target && target->getSprite()) {
            face(target->getSprite()->getPositionX());
            summon();
            // A dead target is still approached; updateMoveState then drops it and looks for
            // another. The summon comes before this choice, so a summoner can call a helper and
            // strike or move in the same turn.
            if (!target->isDie() && reaches(target, reach()))
                setTarget(target);
            else
                moveTo(eng::Vec2(target->getSprite()->getPositionX(), m_homePos.y));
        } else {
            face(m_homePos.x);
            moveTo(m_homePos);
        }
    }
    return true;
}

void C_MON_WEEK_DRAGON_MINI::moveTo(eng::Vec2 p) {
    if (m_nMoveMode == 0)
        setWalk(p);
    else
        setRun(p);
}

void C_MON_WEEK_DRAGON_MINI::summon() {
    if (!m_isSummoner || m_fSummonTimer >= 0) return;
    m_fSummonTimer = static_cast<float>(rowInt(m_nUnitNum, 22));
    C_UNITMGR* units = C_UNITMGR::init();
    const float x = m_pSprite->getPositionX();
    // With no live hero the summon keeps to the summoner's own x.
    C_UNIT* hero = units->getHero();
    const float heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : x;
    const float offset = static_cast<float>(summonOffset(eng::crand()));
    units->createMon(m_pBgLayer, eng::Vec2(x + offset, 90), eng::Vec2(heroX, 90), m_nSummonId, m_nLevel, 0, 70, 0,
                     eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
}

bool C_MON_WEEK_DRAGON_MINI::updateMoveState(float dt) {
    const float x = m_pSprite->getPositionX();
    // Arrival means less than 1 px from the goal on either side: for a goal of 400, 400.5 counts
    // and 401 does not. The method goes on after setIdle, so a target in reach can still be struck
    // in this update.
    if (m_moveTarget.x > x - 1 && m_moveTarget.x < x + 1) setIdle();
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* target = getTargetUnit();
    if (target && target->isDie()) {
        setTargetUnit(nullptr);
    } else if (target) {
        if (reaches(target, reach())) {
            // Halts the move before the strike, or the minion would slide on while attacking. This
            // ends a flyer's bob too, which setIdle starts again.
            m_pSprite->stopAllActions();
            setTarget(target);
        } else {
            setTargetUnit(units->getNearHero());
        }
    } else {
        setTargetUnit(units->getNearHero());
    }
    return true;
}

bool C_MON_WEEK_DRAGON_MINI::setTarget(C_UNIT* u) {
    // The two-argument changeState asks whether the step between the two states is allowed; a
    // refusal returns before anything is changed. The other state entries open with the same test.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::TARGET)) return false;
    if (C_UNIT* t = getTargetUnit())
        if (t->getSprite()) face(t->getSprite()->getPositionX());
    // Goes straight to the base: this class's changeState would call changeAni, which clears the
    // track and has no animation for TARGET.
    C_UNIT::changeState(C_UNITSTATE::TARGET);
    setAttack(u);
    return true;
}

bool C_MON_WEEK_DRAGON_MINI::setAttack(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    // A bomber does not enter ATTACK here: it sets off a blast of five times its magic attack and
    // dies at once. A positive x scale means it faces left, so at x 400 the blast is placed at
    // 350.
    if (m_isBomber) {
        const float x = m_pSprite->getPositionX();
        const float dx = m_pSkeleton && m_pSkeleton->getScaleX() > 0 ? -50 : 50;
        if (C_MON_SKILLMGR* skills = C_MON_SKILLMGR::getInstance())
            skills->createSkill(m_pBgLayer, 2, eng::Vec2(x + dx, 90), static_cast<float>(m_dAtkMagic * 5), 3.0f, 0, true,
                                120, 60, 0, 1, false);
        setDie();
        return true;
    }
    if (m_nUnitNum == 3)
        C_UNITMGR::init()->setBuffCollisionMonRange(static_cast<C_UNITSTATE::E_BUFF>(eng::crand() % 34), 10, 5,
                                                    m_pSprite, 100);
    changeState(C_UNITSTATE::ATTACK);
    // The blow falls halfway through the attack, at 0.6 s of a 1.2 s state. The pending flag makes
    // it land once, as updateAttackState clears it after the blow.
    m_fAttackHitTime = m_fStateTime[C_UNITSTATE::ATTACK] * 0.5f;
    m_isAttackPending = true;
    setTargetUnit(u);
    return true;
}

bool C_MON_WEEK_DRAGON_MINI::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            // The target is looked up again as the blow falls; without one the attack ends in
            // Idle. The rolled damage serves the melee branch, while the bolts carry the small
            // attack figure.
            if (C_UNIT* target = getTargetUnit()) {
                const double damage = rollDamage();
                if (m_isRanged) {
                    if (target->getSprite()) face(target->getSprite()->getPositionX());
                    setBulletAttack(m_nUnitNum);
                } else {
                    C_UNITMGR::init()->groupAttackCollisionHero(this, damage, 0, m_fAttackArea);
                }
            } else {
                changeState(C_UNITSTATE::IDLE);
            }
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        setIdle();
    }
    return true;
}

void C_MON_WEEK_DRAGON_MINI::setBulletAttack(int kind) {
    C_UNIT* target = getTargetUnit();
    if (kind != 2 || !target || !target->getSprite()) return;
    const eng::Vec2 p = m_pSprite->getPosition();
    const eng::Size box = m_pSprite->getContentSize();
    const eng::Vec2 at(p.x + (m_pSkeleton && m_pSkeleton->getScaleX() < 0 ? 10 : -10), p.y + box.height * 0.5f + 7);
    const eng::Vec2 aim = target->getSprite()->getPosition();
    // The angle points from the target back to the muzzle, in degrees, and the 180 added below
    // turns it round. From (400, 150) to a target at (300, 150) it is 0, so the three bolts are
    // sent at 180, 190 and 170.
    const float theta = static_cast<float>(std::atan2(at.y - aim.y, at.x - aim.x) * 57.295780490442965);
    for (float offset : {0.0f, 10.0f, -10.0f}) {
        C_BULLET* b = C_BULLETMGR::getInstance()->createBullet(3, static_cast<float>(m_dAtkSmall), m_nProp, m_nUnitNum);
        if (!b || !b->getSprite()) continue;
        b->getSprite()->setPosition(at);
        if (m_pBgLayer) m_pBgLayer->addChild(b->getSprite(), INT_MAX);
        b->setRadian(theta + offset + 180);
        b->getSprite()->setRotation(-(theta + offset));
        // Needs this-> because the parameter named kind hides the method.
        b->setSpeed(this->kind().boltSpeed);
    }
}

bool C_MON_WEEK_DRAGON_MINI::setIdle() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    if (m_pSkeleton && m_pSkeleton->getNumberOfRunningActions() > 0) m_pSkeleton->stopAllActions();
    setOriginalColor();
    changeState(C_UNITSTATE::IDLE);
    m_isParring = false;
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    // Units 9, 10, 21, 22 and so on hover. The old bob may stop partway up, so a 0.1 s move brings
    // the sprite back to its home height plus 0 to 4; the new bob rises and falls by the same 8
    // and so does not drift.
    if (m_nUnitNum % 12 == 9 || m_nUnitNum % 12 == 10) {
        m_pSprite->stopActionByTag(kHoverTag);
        m_pSprite->runAction(eng::MoveTo::create(
            0.1f, eng::Vec2(m_pSprite->getPositionX(), m_homePos.y + static_cast<float>(eng::crand() % 5))));
        auto* bob = eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 8)),
                                                                     eng::MoveBy::create(0.5f, eng::Vec2(0, -8))));
        bob->setTag(kHoverTag);
        m_pSprite->runAction(bob);
    }
    return true;
}

bool C_MON_WEEK_DRAGON_MINI::setStun() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN)) return false;
    m_isStun = true;
    if (m_pStunEffect) {
        m_pStunEffect->setVisible(true);
        static_cast<eng::SkeletonNode*>(m_pStunEffect)->setAnimation(0, "stun", true);
    }
    changeState(C_UNITSTATE::STUN);
    return true;
}

bool C_MON_WEEK_DRAGON_MINI::setStun1(float seconds) {
    // Tested here as well as in setStun so that a refused stun leaves the stored time alone.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN)) return false;
    m_fStateTime[C_UNITSTATE::STUN] = seconds;
    return setStun();
}

// C_MON_TEST: construction, the build from the tables, state entries and animations.
#include "battle/monsters/C_MON_TEST.h"

#include <climits>
#include <cstdio>

#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// The settling move and the endless bob share this tag, so one stop call ends whichever of them is
// running.
constexpr int kHoverTag = 8888;
// Sorts behind siblings with ordinary z orders while leaving 100 lower values free.
constexpr int kLayerZ = INT_MIN + 100;
}  // namespace

// These are starting values. setUnit replaces the Idle, Dash and Attack times and the skeleton
// scale from the monster's row, while the other times stand until a state entry changes them.
C_MON_TEST::C_MON_TEST() {
    m_fStateTime[C_UNITSTATE::IDLE] = 2.0f;
    m_fStateTime[C_UNITSTATE::DASH] = 0.5f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 1.0f;
    m_fStateTime[C_UNITSTATE::DASH_ATTACK] = 0.75f;
    m_fStateTime[C_UNITSTATE::HIT] = 0.5f;
    m_fStateTime[C_UNITSTATE::STUN] = 1.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 2.0f;
    m_fSkeletonScale = 0.125f;
}

void C_MON_TEST::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 homePosition, int monsterId, int level,
                         int, int typeCode, int bossFlag, eng::Rect, float, float, bool, float, float sizeScale) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const int id = monsterId;
    // C1, C2: the monster's row.
    m_nUnitNum = id;
    m_nLevel = level;
    // The row's Idle time is also kept in m_fIdleTime, because changeState overwrites the state
    // time at every Idle entry and needs the original to work from.
    m_fIdleTime = m_fStateTime[C_UNITSTATE::IDLE] = darkFloat(id, 21);
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed = darkFloat(id, 31);
    m_isBomber = darkInt(id, 23) != 0;
    m_isSummoner = darkInt(id, 24) != 0;
    m_isDash = m_isDashable = darkInt(id, 27) != 0;
    // The tutorial clears only m_isDashable; m_isDash keeps the row's value.
    if (dm && dm->isTutorialBattle()) m_isDashable = false;
    m_nHitReaction = darkInt(id, 29);
    m_fDashTime = m_fStateTime[C_UNITSTATE::DASH] = darkFloat(id, 32);
    m_fDashDistance = darkFloat(id, 33);
    m_nProp = darkInt(id, 7);
    m_fSummonTime = static_cast<float>(darkInt(id, 22));
    // C3, C4: the level's row and the gold.
    readStats();
    rollGold();
    // C5, C6: speeds, range and the hit box.
    m_fWalkSpeed = darkFloat(id, 11);
    m_fRunSpeed = darkFloat(id, 12);
    m_isRanged = darkInt(id, 17) != 0;
    m_fRange = static_cast<float>(darkInt(id, 18));
    m_nUnitType = typeCode;
    m_isDie = false;
    const float boxW = darkFloat(id, 19), boxH = darkFloat(id, 20);
    m_fBodyHeight = darkFloat(id, 16);
    makeHitBox(boxW, boxH, position, false);
    // The row gives the full width and the field keeps half of it: 80 becomes 40.
    m_fAttackArea = darkFloat(id, 37) * 0.5f;
    m_homePos = homePosition;
    m_pBgLayer = layer;
    // C7: the skeleton, hidden until the first Idle update.
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    eng::SkeletonData* data = spine ? spine->getSkeletonData_Mon(id) : nullptr;
    if (!data) eng::log("monster %d: no skeleton data cached; it fights unseen", id);
    m_pSkeleton = eng::SkeletonNode::createWithData(data);
    m_pSkeleton->setAnimation(0, "idle", true);
    m_pSkeleton->setTimeScale(1.0f);
    m_fSkeletonScale = darkFloat(id, 6);
    m_pSkeleton->setScale(m_fSkeletonScale);
    m_pSkeleton->setPosition(boxW / 2, 0);
    // The spawn effect below is a separate node on the sprite, so it can be seen while the body is
    // still hidden.
    m_pSkeleton->setVisible(false);
    m_pSprite->addChild(m_pSkeleton);
    // C8: a boss-flagged stage monster (no creator asks for one).
    if (bossFlag != 0) growBossFlagged(eng::Vec2(boxW / 2, boxH / 2 - 30));
    // C9: the spawn effect of the stage type.
    eng::SkeletonData* start = spine ? spine->getSkeletonData_Effect(1) : nullptr;
    m_pStartEffect = eng::SkeletonNode::createWithData(start);
    m_pStartEffect->setTimeScale(1.0f);
    m_pStartEffect->setScale(0.4f);
    m_pStartEffect->setPosition(boxW / 2, boxH / 2);
    m_pSprite->addChild(m_pStartEffect, INT_MAX);
    const int stageType = dm ? dm->getSelectStageType() : 1;
    char startName[32];
    // Stage type 7 plays "game_start_07". Types above 12 fall back to 01, as does a battle without
    // a data manager.
    std::snprintf(startName, sizeof startName, "game_start_%02d", stageType > 12 ? 1 : stageType);
    m_pStartEffect->setAnimation(0, startName, false);
    // C10: the small HP bar.
    makeSmallHpBar(eng::Vec2(boxW / 2, m_fBodyHeight), 1.0f);
    // C11: an enlarged monster.
    if (sizeScale > 1) {
        // Sizes and speeds are worked out again from the row times the scale. Range gains another
        // 1.2, so a row range of 100 at scale 1.5 becomes 180. Attack and HP rise by a flat 1.5
        // however large the monster is.
        const float s = sizeScale;
        m_pSprite->setTextureRect(eng::Rect(0, 0, boxW * s, boxH * s));
        const float w = m_pSprite->getContentSize().width;
        m_fWalkSpeed = darkFloat(id, 11) * s;
        m_fRunSpeed = darkFloat(id, 12) * s;
        m_fSkeletonScale = darkFloat(id, 6) * s;
        m_pSkeleton->setScale(m_fSkeletonScale);
        m_pSkeleton->setPosition(w / 2, 0);
        m_fAttackArea = darkFloat(id, 37) * s * 0.5f;
        m_fRange = s * 1.2f * darkInt(id, 18);
        m_pHpBarBg->setPosition(w / 2, 10 + boxH * s);
        m_pHpBar->setPosition(w / 2, 10 + boxH * s);
        m_dAtkSmall *= 1.5;
        m_dAtkLarge *= 1.5;
        m_dHp *= 1.5;
        m_dHpBase *= 1.5;
    }
    // C12: onto the battle layer, behind everything else on it.
    if (layer) layer->addChild(m_pSprite, kLayerZ);
    // C13: the effect nodes, hidden.
    const float w = m_pSprite->getContentSize().width, h = m_pSprite->getContentSize().height;
    makeHeroHitEffect(1.25f, 0.125f, hitPoint(0.5f, -10, 11));
    m_pParticleEffect = makeEffect("effect/hit/monster_par_01", 1, 0.2f, INT_MIN, hitPoint(0.5f, -10, 11), m_pSprite);
    m_pArcherHitEffect = makeEffect("character_skill/archer/02/02_archer_skill_03_hit", 1, 0.2f, INT_MIN,
                                    hitPoint(0.5f, -10, 11), m_pSprite);
    // For other ids m_pShieldEffect stays null, so code using getShieldEffect has to allow for
    // that.
    if (isShielded())
        m_pShieldEffect = makeEffect("effect/shield/shield", 1, 0.3f, INT_MIN,
                                     eng::Vec2(w / 2, 10 + m_fBodyHeight * 0.5f), m_pSprite);
    auto* stun = makeEffect("effect/sturn", 1.5f, 0.1f, INT_MAX, eng::Vec2(w / 2, h / 2), m_pSprite);
    stun->setAnimation(0, "sturn", true);
    m_pStunEffect = stun;
    // Poison hangs on the HP bar instead of the body, so it follows the bar wherever that is
    // moved.
    auto* poison = makeEffect("effect/card_effect/poison", 1, 0.05f, INT_MAX,
                              eng::Vec2(m_pHpBar->getContentSize().width / 2 - 12, -26), m_pHpBar);
    poison->setAnimation(0, "poison", true);
    m_pPoisonEffect = poison;
    m_pArcherRootEffect = makeEffect("character_skill/archer/02/02_archer_skill_03_root", 1, 0.05f, INT_MAX,
                                     eng::Vec2(w / 2, h / 2), m_pSprite);
    makeEdgeArrow();
    // C14..C16.
    m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
    m_isReviveOnce = revivesOnce(id);
    m_isDeathBurst = id == 50 || id == 121 || id == 122 || id == 129 || id == 130;
    m_isEnrageReady = id >= 109 && id <= 116;
    setStatBackup();
    setTargetUnit(C_UNITMGR::init()->getNearHero());
    // Idle comes last because its entry uses the skeleton, the stun effect, the HP bar, the home
    // row and the enrage flag, all prepared above.
    setIdle();
}

// --- State entries

bool C_MON_TEST::changeState(E_STATE s) {
    // While a revival is still to come, Die lasts 1 second instead of the constructor's 2.
    if (s == C_UNITSTATE::DIE && m_isReviveOnce) m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
    // The Idle time has to be chosen before changeAni runs, because changeAni clears m_isRevival
    // and the 2 seconds for rising again would be lost.
    if (s == C_UNITSTATE::IDLE) {
        float idle;
        if (m_isRevival) {
            idle = 2.0f;
        } else if (m_isRanged) {
            C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
            const int difficulty = dm ? dm->getStageDifficulty(dm->getSelectStageType()) : 0;
            // A row time of 1.5 seconds gives 0.75 at difficulty 1, 0.3 at difficulty 2 and 1.5
            // otherwise.
            idle = m_fIdleTime * (difficulty == 1 ? 0.5f : difficulty == 2 ? 0.2f : 1.0f);
        } else {
            // A melee monster draws one of three pauses with about equal chance: the row's time,
            // one second, or practically none. This keeps a group from acting in step.
            const int r = eng::crand() % 3;
            idle = r == 2 ? m_fIdleTime : (r == 1 ? 1.0f : 0.001f);
        }
        m_fStateTime[C_UNITSTATE::IDLE] = idle;
    }
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_MON_TEST::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    const float move = m_isFastMove ? 1.25f : 1.0f;
    switch (s) {
        case C_UNITSTATE::IDLE:
            m_pSkeleton->setTimeScale(1);
            if (m_isRevival) {
                // The flag is used up here, so the rising animation plays for one Idle entry and
                // the next one loops "idle" again.
                m_isRevival = false;
                m_pSkeleton->setAnimation(0, "revival", false);
            } else {
                m_pSkeleton->setAnimation(0, "idle", true);
            }
            break;
        case C_UNITSTATE::WALK:
            m_pSkeleton->setTimeScale(move);
            m_pSkeleton->setAnimation(0, "walk", true);
            break;
        case C_UNITSTATE::RUN:
            m_pSkeleton->setTimeScale(move);
            m_pSkeleton->setAnimation(0, "run", true);
            break;
        case C_UNITSTATE::DASH:
            // The playback rate is the inverse of the duration: a dash of 0.5 seconds plays at
            // double speed. The test avoids dividing by zero when the row gives no time.
            m_pSkeleton->setTimeScale(m_fDashTime > 0 ? 1 / m_fDashTime : 1);
            m_pSkeleton->setAnimation(0, "run", true);
            break;
        case C_UNITSTATE::ATTACK: {
            const float d = m_fStateTime[C_UNITSTATE::ATTACK];
            // Same inverse rate, taken from the attack time, so a monster that attacks faster also
            // swings faster.
            m_pSkeleton->setTimeScale(d > 0 ? 1 / d : 1);
            m_pSkeleton->setAnimation(0, "attack_01", true);
            sound("sounds/mon_attack.mp3");
            break;
        }
        case C_UNITSTATE::DASH_ATTACK:
            m_pSkeleton->setTimeScale(m_fDashTime > 0 ? 1 / m_fDashTime : 1);
            m_pSkeleton->setAnimation(0, "attack_01", false);
            break;
        case C_UNITSTATE::SKILL_ATTACK:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "skill_attack_01", true);
            break;
        case C_UNITSTATE::HIT:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "hit", false);
            break;
        case C_UNITSTATE::STUN:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "sturn", true);
            break;
        case C_UNITSTATE::DIE:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "die", false);
            break;
        default:
            break;
    }
}

bool C_MON_TEST::setIdle() {
    // The transition is tested before anything is touched, so a refused Idle leaves actions, flags
    // and effects as they were.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    // Ends actions still running on the skeleton before its look is restored; one left over could
    // go on changing it afterwards.
    if (m_pSkeleton) m_pSkeleton->stopAllActions();
    setOriginalColor();
    changeState(C_UNITSTATE::IDLE);
    m_isParring = false;
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    m_isTeleportReady = true;
    if (isFlyer()) hover();
    // Enrage needs the bar strictly below 50 percent and is tested only on entering Idle, so a
    // monster hurt in mid-action turns at its next Idle.
    if (m_isEnrageReady && m_pHpBar && m_pHpBar->getPercentage() < 50) enrage();
    return true;
}

void C_MON_TEST::hover() {
    // Without this stop, each Idle entry would add another bob on top of the one already running.
    m_pSprite->stopActionByTag(kHoverTag);
    // The resting height is 0 to 4 above the home row. It is measured from home and not from the
    // current height, so repeated entries do not drift.
    const float y = m_homePos.y + eng::crand() % 5;
    // The bob is made once the settle ends: an idle cut short by the next state never holds one.
    auto* settle = eng::Sequence::create(eng::MoveTo::create(0.1f, eng::Vec2(m_pSprite->getPositionX(), y)),
                                         eng::CallFunc::create([this] {
                                             // The up and down moves cancel out, so the one-second
                                             // cycle returns to the settled height each time.
                                             auto* bob = eng::RepeatForever::create(
                                                 eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 8)),
                                                                       eng::MoveBy::create(0.5f, eng::Vec2(0, -8))));
                                             bob->setTag(kHoverTag);
                                             m_pSprite->runAction(bob);
                                         }));
    settle->setTag(kHoverTag);
    m_pSprite->runAction(settle);
}

void C_MON_TEST::enrage() {
    setBuff(C_UNITSTATE::BUFF_ATK_UP, 100, 10);
    setBuff(C_UNITSTATE::BUFF_MOVE_SPEED_UP, 100, 10);
    setBuff(C_UNITSTATE::BUFF_ATTACK_SPEED_UP, 100, 10);
    // Clearing the flag makes this happen once per build of the unit, as setIdle tests it before
    // calling.
    m_isEnrageReady = false;
    if (m_pSkeleton) m_pSkeleton->setColor(eng::Color3B(255, 0, 0));
}

// Restores opacity and shader but not the node colour, so the red tint set by enrage survives
// later calls.
void C_MON_TEST::setOriginalColor() {
    if (!m_pSkeleton) return;
    m_pSkeleton->setOpacity(255);
    m_pSkeleton->setShaderProgramName("color_nomal");
}

bool C_MON_TEST::setDash() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DASH)) return false;
    changeState(C_UNITSTATE::DASH);
    auto* move = eng::MoveBy::create(m_fDashTime, eng::Vec2(ahead(m_fDashDistance), 0));
    // The member owns one reference. The new move is retained before the old one is released, and
    // the pointer stays valid even after the sprite has finished with the action.
    move->retain();
    if (m_pMoveAction) m_pMoveAction->release();
    m_pMoveAction = move;
    m_pSprite->runAction(move);
    return true;
}

bool C_MON_TEST::setTarget(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::TARGET)) return false;
    if (C_UNIT* t = getTargetUnit())
        if (t->getSprite()) face(t->getSprite()->getPositionX());
    changeState(C_UNITSTATE::TARGET);
    // Target is only a step on the way to Attack. If setAttack refuses, this returns false
    // although the Target state has already been entered.
    return setAttack(u);
}

bool C_MON_TEST::setAttack(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    C_UNITMGR* units = C_UNITMGR::init();
    // A bomber never enters Attack: it places its blast and dies at once, and the call still
    // counts as successful. The blast lies 50 to the left when the skeleton's x scale is positive,
    // otherwise 50 to the right, so from x 300 it is 250 or 350.
    if (m_isBomber) {
        const float x = m_pSkeleton && m_pSkeleton->getScaleX() > 0 ? m_pSprite->getPositionX() - 50
                                                                     : m_pSprite->getPositionX() + 50;
        C_MON_SKILLMGR::init()->createSkill(m_pBgLayer, 2, eng::Vec2(x, 90), static_cast<float>(m_dAtkMagic * 5), 3,
                                            0, true, 120, 60, 0, 1, false);
        setDie();
        return true;
    }
    if (m_nUnitNum == 65) units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_DEF_UP, 20, 5, m_pSprite, 100);
    if (m_nUnitNum == 66) units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_ATK_UP, 20, 5, m_pSprite, 100);
    // The lock is set together with the heal, so further attacks do not heal again until it is
    // released.
    if (m_nUnitNum == 78 && !m_isHealLock) {
        m_isHealLock = true;
        units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_HEAL, 10, 5, m_pSprite, 100);
    }
    changeState(C_UNITSTATE::ATTACK);
    // The blow falls halfway through the attack, at 0.6 seconds for an attack of 1.2. The pending
    // flag marks it as still owed.
    m_fAttackHitTime = m_fStateTime[C_UNITSTATE::ATTACK] * 0.5f;
    m_isAttackPending = true;
    setTargetUnit(u);
    return true;
}


#include "battle/monsters/C_MON_WEEK_DRAGON.h"

#include <climits>

#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"

namespace {
constexpr const char* kTable = "monster_list_weekdungeon";
constexpr int kLayerZ = INT_MIN + 100;
}  // namespace

C_MON_WEEK_DRAGON::C_MON_WEEK_DRAGON() {
    m_fStateTime[C_UNITSTATE::IDLE] = 2.0f;
    m_fStateTime[C_UNITSTATE::WALK] = 3.0f;
    m_fStateTime[C_UNITSTATE::RUN] = 2.0f;
    m_fStateTime[C_UNITSTATE::DASH] = 0.5f;
    m_fStateTime[C_UNITSTATE::PARRING] = 1.0f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 0.5f;
    m_fStateTime[C_UNITSTATE::DASH_ATTACK] = 0.75f;
    m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 2.0f;
    m_fStateTime[C_UNITSTATE::STUN] = 1.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 2.0f;
}

int C_MON_WEEK_DRAGON::rowInt(int id, int column) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getXmlGameInt(kTable, id, column) : 0;
}

float C_MON_WEEK_DRAGON::rowFloat(int id, int column) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? static_cast<float>(dm->getXmlGameDouble(kTable, id, column)) : 0.0f;
}

void C_MON_WEEK_DRAGON::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level,
                                int, int typeCode, int bossFlag, eng::Rect, float, float, bool, float, float) {
    const int id = unitNumber;
    m_nUnitNum = id;
    m_nLevel = level;
    m_isDash = rowInt(id, 27) != 0;
    m_fAttackSpeed = rowFloat(id, 31);
    m_fDashTime = m_fStateTime[C_UNITSTATE::DASH] = rowFloat(id, 32);
    m_fDashDistance = rowFloat(id, 33);
    m_nProp = rowInt(id, 7);
    m_fSkillTimer = static_cast<float>(rowInt(id, 22));
    readStats();
    m_dGold = 0;  // the dragon pays from its dungeon's table with its rewards
    m_fWalkSpeed = rowFloat(id, 11);
    m_fRunSpeed = rowFloat(id, 12);
    m_isDie = false;
    m_isRanged = true;
    m_fRange = 800;
    m_nUnitType = typeCode;
    makeHitBox(200, 150, position, false);
    m_homePos = position2;
    m_pBgLayer = layer;
    m_fAttackArea = rowFloat(id, 37) * 0.5f;
    m_fBodyHeight = rowFloat(id, 16);
    m_fSkeletonScale = 0.3f;
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    eng::SkeletonData* data = spine ? spine->getSkeletonData_WeekDungeon(1) : nullptr;
    if (!data) eng::log("week dragon: no skeleton data cached; it fights unseen");
    m_pSkeleton = eng::SkeletonNode::createWithData(data);
    m_pSkeleton->setAnimation(0, "skill_attack_01", true);
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setScale(m_fSkeletonScale);
    const eng::Size box = m_pSprite->getContentSize();
    m_pSkeleton->setPosition(box.width * 0.5f + 50, 20);
    m_pSprite->addChild(m_pSkeleton);
    if (bossFlag != 0) m_isBoss = true;
    if (m_isBoss) {
        m_dHp *= 10;
        m_dHpBase *= 10;
        m_dAtkSmall *= 3;
        m_dAtkLarge *= 3;
        m_dAtkMagic *= 3;
    }
    if (layer) layer->addChild(m_pSprite, kLayerZ);
    const eng::Vec2 centre(box.width / 2, box.height / 2);
    makeHeroHitEffect(1.25f, 0.5f, centre);
    auto* stun = makeEffect("effect/sturn", 1.5f, 0.1f, INT_MAX, centre, m_pSprite);
    stun->setAnimation(0, "sturn", true);
    m_pStunEffect = stun;
    m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
    makeEdgeArrow();
    setTargetUnit(C_UNITMGR::init()->getNearHero());
}

bool C_MON_WEEK_DRAGON::update1(float dt) {
    runGuards(dt);
    runPoison(dt, false);
    m_fSkillTimer -= dt;
    return C_UNIT::update1(dt);
}

bool C_MON_WEEK_DRAGON::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    return true;
}

bool C_MON_WEEK_DRAGON::updateSkillAttackState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) setIdle();
    return true;
}

bool C_MON_WEEK_DRAGON::changeState(E_STATE s) {
    if (s == C_UNITSTATE::IDLE) m_fStateTime[C_UNITSTATE::IDLE] = 3.0f;
    if (s == m_eState && (s == C_UNITSTATE::WALK || s == C_UNITSTATE::RUN)) return C_UNIT::changeState(s);
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_MON_WEEK_DRAGON::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    switch (s) {
        case C_UNITSTATE::IDLE:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "idle", true);
            break;
        case C_UNITSTATE::WALK:
        case C_UNITSTATE::RUN:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "idle", false);
            break;
        case C_UNITSTATE::SKILL_ATTACK:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "skill_attack_02", false);
            shakeSoon();
            break;
        case C_UNITSTATE::DIE:
            m_pSkeleton->setTimeScale(1);
            m_pSkeleton->setAnimation(0, "die", false);
            shakeSoon();
            break;
        default: break;
    }
}

void C_MON_WEEK_DRAGON::shakeSoon() {
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    if (eng::Node* shake = skills ? skills->getShakeLayer() : nullptr)
        shake->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.5f), CCShake::actionWithDuration(0.5f, 3.0f, 1.5f)));
}

bool C_MON_WEEK_DRAGON::setIdle() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    setOriginalColor();
    changeState(C_UNITSTATE::IDLE);
    return true;
}

bool C_MON_WEEK_DRAGON::setSkillAttack() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    m_pSprite->stopAllActions();
    changeState(C_UNITSTATE::SKILL_ATTACK);
    sound("sounds/skill_03.mp3");
    return true;
}

void C_MON_WEEK_DRAGON::setOriginalColor() {
    if (m_pSkeleton) m_pSkeleton->setShaderProgramName("color_nomal");
}

// --- Hits

bool C_MON_WEEK_DRAGON::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    if (landBlow(damage, attacker, {1.5f, 1.0f, true, false, 1, "sounds/hit1.mp3", false}) != Blow::Landed) return true;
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
    flash();
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setComboNow(1);
    double dealt = damage * (1 - m_fDefMagic * 0.01f);
    if (dealt < 0) dealt = 1;
    if (dealt != 0) {
        m_dHp -= dealt;
        sound("sounds/hit1.mp3");
        showDamage(dealt, false, 0);
    }
    if (m_dHp <= 0) {
        m_pSprite->stopAllActions();
        m_dHp = 0;
        setDie();
        return true;
    }
    m_pSprite->stopAllActions();
    setIdle();
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

void C_MON_WEEK_DRAGON::setSkillHitEffect(int type, float, int mode, eng::Sprite*) {
    if (mode == 1) showSkillMark(type);
}

bool C_MON_WEEK_DRAGON::setSkillBulletHit(double damage, int kind) {
    if (!openSkillBulletGuard(kind)) return false;
    m_dHp -= damage;
    if (m_dHp <= 0) {
        setDie();
    } else if (C_UNIT* target = getTargetUnit()) {
        m_pSprite->stopAllActions();
        const eng::Vec2 p = m_pSprite->getPosition();
        m_pSprite->runAction(eng::Sequence::create(
            eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(p.x + away(target, 20), 90)), 2.0f),
            eng::CallFunc::create([this] { setIdle(); })));
    }
    showDamage(damage, false, 0);
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    return true;
}

// --- Death

bool C_MON_WEEK_DRAGON::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (m_pPoisonEffect) m_pPoisonEffect->setVisible(false);
    m_pSprite->stopAllActions();
    m_isDie = true;
    releaseTarget();
    return true;
}

bool C_MON_WEEK_DRAGON::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    countKill(false);
    return true;
}

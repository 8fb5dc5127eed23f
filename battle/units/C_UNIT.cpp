/*
 * Runs a unit's state machine: a setter asks the C_UNITSTATE table whether the current state may
 * give way, then goes through the virtual changeState, which stores the state and reloads its
 * countdown. Each frame update1 dispatches to that state's update. A blow or a death therefore
 * plays out as a chain: Hit counts down into Idle, Die counts down into Dead, and Dead flags the
 * unit. Walks and runs towards a target are engine actions on the hit-box sprite, started here and
 * carried on by the engine.
 */
#include "battle/units/C_UNIT.h"

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

namespace {
constexpr int kRunTag = 8282;
constexpr int kWalkTag = 8383;
}  // namespace

long long C_UNIT::nextSerial() {
    // Shared by all units, so the first one made gets 1 and a number is not handed out again when
    // its unit goes.
    static long long made = 0;
    return ++made;
}

C_UNIT::C_UNIT() {
    // Every state lasts one second unless its entry is changed; changeState copies the entry into
    // the countdown.
    for (float& t : m_fStateTime) t = 1.0f;
    // The entries must stand in the order of the E_STATE values, because update1 indexes by state.
    // The pointers name virtual methods, so a call through them reaches a subclass's replacement.
    static const StateUpdate table[C_UNITSTATE::STATE_COUNT] = {
        &C_UNIT::updateIdleState,     &C_UNIT::updateWalkState,         &C_UNIT::updateRunState,
        &C_UNIT::updateJumpState,     &C_UNIT::updateJump2State,        &C_UNIT::updateJumpAttackState,
        &C_UNIT::updateJumpDownState, &C_UNIT::updateDashState,         &C_UNIT::updateParringState,
        &C_UNIT::updateTargetState,   &C_UNIT::updateAttackState,       &C_UNIT::updateDashAttackState,
        &C_UNIT::updateSkillAttackState, &C_UNIT::updateParringAttackState, &C_UNIT::updateHitState,
        &C_UNIT::updateStunState,     &C_UNIT::updateFreezingState,     &C_UNIT::updateDieState,
        &C_UNIT::updateDeadState};
    for (int i = 0; i < C_UNITSTATE::STATE_COUNT; ++i) m_stateUpdate[i] = table[i];
    m_winSize = eng::Director::getInstance()->getWinSize();
    // Every unit reseeds the game's rolls from the (injectable) wall clock; tests lock the seed.
    eng::csrand(static_cast<unsigned>(eng::Clock::instance().now()));
}

C_UNIT::~C_UNIT() {
    // Icons may sit on the UI layer and outlive the unit; their timers call back into it, so
    // they go with it.
    deleteAllBuffIcon();
    if (m_pHealBuffSprite) {
        m_pHealBuffSprite->stopAllActions();
        m_pHealBuffSprite->release();
    }
    if (m_pMoveAction) m_pMoveAction->release();
}

// --- Core

bool C_UNIT::update1(float dt) {
    const int s = m_eState;
    // Guards the table index: a state outside the enum does no work and still answers true.
    if (s < 0 || s >= C_UNITSTATE::STATE_COUNT) return true;
    return (this->*m_stateUpdate[s])(dt);
}

// Does not ask the table, so callers must have done that first. Setting the state the unit is
// already in restarts its countdown.
bool C_UNIT::changeState(E_STATE s) {
    m_eState = s;
    m_fStateTimer = m_fStateTime[s];
    return true;
}

void C_UNIT::setUnit(eng::Node* layer, eng::Vec2, eng::Vec2, int, int, int, int, int, eng::Rect, float, float, bool,
                     float, float) {
    m_winSize = eng::Director::getInstance()->getWinSize();
    // Kept as a plain pointer without a retain, so the layer has to outlive its use here.
    m_pBgLayer = layer;
}

bool C_UNIT::enter(E_STATE s) {
    C_UNITSTATE::getInstance();
    if (!C_UNITSTATE::changeState(m_eState, s)) return false;
    return changeState(s);
}

// --- Base per-state updates that every unit shares

bool C_UNIT::updateHitState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        if (m_pSprite) {
            m_pSprite->stopActionByTag(kRunTag);
            m_pSprite->stopAllActions();
        }
        // This goes through the table like any other request. If it is refused, the timer stays
        // below zero and the next frame tries again.
        setIdle();
    }
    return true;
}

bool C_UNIT::updateDieState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_isDie = true;
        setDead();
    }
    return true;
}

bool C_UNIT::updateDeadState(float dt) {
    if (m_pSprite) m_pSprite->setVisible(false);
    m_isDead = true;
    return true;
}

// --- State setters

bool C_UNIT::setIdle() {
    // Asks the table itself instead of using enter, because the skeleton's old actions must stop
    // between the permission and the change. Stopping them after changeState would also kill
    // whatever a subclass's override had just started.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    if (m_pSkeleton && m_pSkeleton->getNumberOfRunningActions() > 0) m_pSkeleton->stopAllActions();
    return changeState(C_UNITSTATE::IDLE);
}

bool C_UNIT::startMove(eng::Vec2 target, bool run) {
    const E_STATE s = run ? C_UNITSTATE::RUN : C_UNITSTATE::WALK;
    if (!C_UNITSTATE::changeState(m_eState, s)) return false;
    // A coin flip makes this move one and a half times as fast. It is rolled after the table
    // agrees but before the sprite check, so a refused move uses up no roll.
    m_isFastMove = eng::crand() % 2 == 0;
    if (!m_pSprite) return false;
    m_pSprite->stopActionByTag(run ? kRunTag : kWalkTag);
    changeState(s);
    // A reference, so the minimum below is written back into the unit's own speed. It also keeps
    // the division for the duration away from zero.
    float& speed = run ? m_fRunSpeed : m_fWalkSpeed;
    const float least = run ? 0.5f : 0.1f;
    if (speed < least) speed = least;
    m_moveTarget = target;
    const eng::Vec2 delta = target - m_pSprite->getPosition();
    m_fMoveDeltaX = delta.x;
    m_fMoveDeltaY = delta.y;
    // Speed is in points per frame at 60 frames a second. With speed 2 and 240 points to go, that
    // is 120 a second: 2 seconds, or about 1.33 when the move is fast.
    const double perSecond = static_cast<double>(speed * 60.0f);
    const float duration = static_cast<float>(delta.length() / ((m_isFastMove ? 1.5 : 1.0) * perSecond));
    auto* move = eng::MoveTo::create(duration, target);
    // The unit takes its own reference, released when the next move replaces it or in the
    // destructor.
    move->retain();
    if (m_pMoveAction) m_pMoveAction->release();
    m_pMoveAction = move;
    auto* spawn = eng::Spawn::create(move);
    spawn->setTag(run ? kRunTag : kWalkTag);
    m_pSprite->runAction(spawn);
    return true;
}

bool C_UNIT::setWalk(eng::Vec2 target) { return startMove(target, false); }

bool C_UNIT::setWalk(C_UNIT* u) {
    // The position is read once, so the walk ends where the other unit stood, even if it moves on.
    if (!u || !u->getSprite()) return false;
    return startMove(u->getSprite()->getPosition(), false);
}

bool C_UNIT::setRun(eng::Vec2 target) { return startMove(target, true); }

bool C_UNIT::setRun(C_UNIT* u) {
    if (!u || !u->getSprite()) return false;
    return startMove(u->getSprite()->getPosition(), true);
}

bool C_UNIT::setRunX(float dx) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::RUN)) return false;
    if (m_pSprite) m_pSprite->setPositionX(m_pSprite->getPositionX() + dx);
    return true;
}

bool C_UNIT::setRunMoveBy(eng::Vec2 v) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::RUN)) return false;
    if (m_pSprite) m_pSprite->runAction(eng::EaseOut::create(eng::MoveBy::create(0.2f, v), 3.0f));
    return true;
}

bool C_UNIT::setRunMoveTo(eng::Vec2 p) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::RUN)) return false;
    if (m_pSprite) m_pSprite->runAction(eng::EaseOut::create(eng::MoveTo::create(0.2f, p), 3.0f));
    return true;
}

bool C_UNIT::setJump() { return enter(C_UNITSTATE::JUMP); }
bool C_UNIT::setJump2() { return enter(C_UNITSTATE::JUMP); }

bool C_UNIT::setJumpAttack() {
    if (!enter(C_UNITSTATE::JUMP_ATTACK)) return false;
    m_isJumpAttackPending = true;
    return true;
}

bool C_UNIT::setJumpDown() { return enter(C_UNITSTATE::JUMP_DOWN); }
bool C_UNIT::setDash() { return enter(C_UNITSTATE::DASH); }
bool C_UNIT::setParring() { return enter(C_UNITSTATE::PARRING); }

bool C_UNIT::setParringAttack(C_UNIT* u) {
    if (!enter(C_UNITSTATE::PARRING_ATTACK)) return false;
    m_target.reset(u);
    m_isAttackPending = true;
    return true;
}

bool C_UNIT::setTarget(C_UNIT* u) {
    // Attack is requested from Target, so the table must allow both steps. If it refuses the
    // second, the unit stays in Target and the answer is false.
    if (!enter(C_UNITSTATE::TARGET)) return false;
    return setAttack(u);
}

bool C_UNIT::setAttack(C_UNIT* u) {
    // Target and pending flag are touched only after the table agrees, so a refused attack keeps
    // the earlier target.
    if (!enter(C_UNITSTATE::ATTACK)) return false;
    m_target.reset(u);
    m_isAttackPending = true;
    return true;
}

bool C_UNIT::setDashAttack(C_UNIT* u) {
    if (!enter(C_UNITSTATE::DASH_ATTACK)) return false;
    m_target.reset(u);
    m_isAttackPending = true;
    return true;
}

bool C_UNIT::setSkillAttack() { return enter(C_UNITSTATE::SKILL_ATTACK); }
bool C_UNIT::setSkillAttack(C_UNIT*) { return enter(C_UNITSTATE::SKILL_ATTACK); }
bool C_UNIT::setSkillAttack(eng::Node*, int, float) { return enter(C_UNITSTATE::SKILL_ATTACK); }
bool C_UNIT::setSkillAttack(eng::Node*, int, float, int) { return enter(C_UNITSTATE::SKILL_ATTACK); }
bool C_UNIT::setStun() { return enter(C_UNITSTATE::STUN); }
// The seconds are ignored here and the base Stun update counts nothing down, so a subclass that
// stuns has to end it itself.
bool C_UNIT::setStun1(float) { return enter(C_UNITSTATE::STUN); }
bool C_UNIT::setFreezing() { return enter(C_UNITSTATE::FREEZING); }
bool C_UNIT::setFreezing1(float) { return enter(C_UNITSTATE::FREEZING); }
bool C_UNIT::setDie() { return enter(C_UNITSTATE::DIE); }
bool C_UNIT::setDead() { return enter(C_UNITSTATE::DEAD); }

bool C_UNIT::setHit(double, C_UNIT*, int) { return enter(C_UNITSTATE::HIT); }
bool C_UNIT::setSkillHit(double, int, float, int, eng::Sprite*) { return enter(C_UNITSTATE::HIT); }
bool C_UNIT::setBulletHit(double, int) { return enter(C_UNITSTATE::HIT); }
bool C_UNIT::setTouchHit(double) { return enter(C_UNITSTATE::HIT); }
bool C_UNIT::setPoisonHit(double) { return enter(C_UNITSTATE::HIT); }
bool C_UNIT::setThornHit(double) { return enter(C_UNITSTATE::HIT); }
bool C_UNIT::setSkillBulletHit(double, int) { return enter(C_UNITSTATE::HIT); }
bool C_UNIT::setArrowBulletHit(double, int, bool) { return enter(C_UNITSTATE::HIT); }

// --- Looks and queries

void C_UNIT::setOriginalColor() {
    if (m_pSprite) m_pSprite->setColor(eng::Color3B(255, 255, 255));
    if (m_pSkeleton) m_pSkeleton->setColor(eng::Color3B(255, 255, 255));
}

C_UNIT* C_UNIT::getTargetUnit() {
    C_UNIT* u = m_target.get();
    // A removed unit may still be held in memory by someone, so a live handle alone is not enough.
    return u && !u->isRemoved() ? u : nullptr;
}

void C_UNIT::setTargetUnit(C_UNIT* u) { m_target.reset(u); }

bool C_UNIT::facesRight() { return m_pSkeleton && m_pSkeleton->getScaleX() > 0; }

void C_UNIT::setDisplayScale(float factor) {
    // Written as a negated comparison so that NaN is turned away too. Factors multiply: 0.8 and
    // then 0.5 leave the figure at 0.4. The sign of the X scale survives, and with it the facing.
    if (!m_pSkeleton || !(factor > 0) || factor >= 1) return;
    m_pSkeleton->setScale(m_pSkeleton->getScaleX() * factor, m_pSkeleton->getScaleY() * factor);
    m_fDisplayScale *= factor;
}

bool C_UNIT::CircleIntersectsRect(eng::Vec2 c, float r, eng::Rect box) {
    // Clamping the centre to the box gives the box's nearest point. For a box from 0 to 10 on both
    // axes and a centre at (13, 14), that is (10, 10), at distance 5: radius 5 only touches and
    // does not count, radius 6 hits.
    const float x = std::fmax(box.getMinX(), std::fmin(c.x, box.getMaxX()));
    const float y = std::fmax(box.getMinY(), std::fmin(c.y, box.getMaxY()));
    const float dx = c.x - x, dy = c.y - y;
    return dx * dx + dy * dy < r * r;
}

bool C_UNIT::CircleIntersectsCircle(eng::Vec2 c1, float r1, eng::Vec2 c2, float r2) {
    return c1.distanceSquared(c2) < r1 * r2;
}

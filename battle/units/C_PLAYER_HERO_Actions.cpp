// The actions the player triggers: the two jumps and the fall, the dash, the parry and its
// counter, the queued ground combo and the jump-attack chain, with the forward step, the
// screen shake and the hit pause that blows take.
#include "battle/units/C_PLAYER_HERO.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"

namespace {
// Callers in this file treat a null result as possible and test it before use.
C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }
// Without a sound manager the call does nothing, so actions need no check of their own before they
// play a sound.
void play(const std::string& file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}
// Both jumps, the fall and the slam end at this height, and setJumpDown measures the drop from it.
constexpr float kGround = 120;
// The scene lifts its layers on a jump with these tags; the fall brings them down with these.
constexpr int kLiftTags[3] = {5000, 5001, 5002};
// Both tag arrays are indexed by the number forEachViewLayer hands out: 0 parallax, 1 character
// layer, 2 background. Changing the order there would make the stops hit the wrong actions.
constexpr int kFallTags[3] = {6000, 6001, 6002};
constexpr int kHeroFallTag = 8000;
}  // namespace

// ------------------------------------------------------------------------------------ shared pieces

void C_PLAYER_HERO::forEachViewLayer(const std::function<void(eng::Node*, int)>& fn) {
    // Without a data manager fn is not called, so callers need no check of their own.
    C_DATA_MANAGER* d = dm();
    if (!d) return;
    eng::Node* layers[3] = {d->getInGameParallaxNode(), d->getInGameCharacterLayer(), d->getInGameBgLayer()};
    // A missing layer is skipped but keeps its number. With no parallax node the character layer
    // still arrives as 1 and so still matches tags 5001 and 6001.
    for (int i = 0; i < 3; ++i)
        if (layers[i]) fn(layers[i], i);
}

// Shakes the skill manager's shake layer, not the layers that forEachViewLayer moves, so a shake
// does not disturb the scrolling or the lift of the view.
void C_PLAYER_HERO::shakeScreen(float duration, float sx, float sy) {
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    eng::Node* layer = skills ? skills->getShakeLayer() : nullptr;
    if (!layer) return;
    // Back to the rest position first, so a blow that lands during an earlier shake does not start
    // from a displaced layer.
    layer->setPosition(0, 0);
    CCShake* shake = CCShake::actionWithDuration(duration, sx, sy);
    shake->setTag(kShakeTag);
    layer->runAction(shake);
}

// Slows the battle clock for a moment and restores it without further calls. The stop-motion
// setting is checked here only; setAttackStopMotionPause changes the clock whatever the setting
// says.
void C_PLAYER_HERO::hitPause(float delay) {
    C_DATA_MANAGER* d = dm();
    if (!d || !d->getIsStopMotion() || !m_pBgLayer) return;
    // The delay that ends the pause counts from the first slowed frame, so even a delay shorter
    // than one frame shows the pause for that frame.
    // The pause runs on the battle layer, which may outlive the hero: it carries its scale, fixed
    // now, and reads nothing of the hero when it fires.
    eng::Node* layer = m_pBgLayer;
    // Read now, while the hero is certain to exist; the lambda below copies the number and does
    // not capture this.
    const float scale = hitPauseScale();
    layer->runAction(eng::CallFunc::create([layer, delay, scale] {
        C_BATTLE_CLOCK::setTimeScale(scale);
        layer->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                               eng::CallFunc::create([] { C_BATTLE_CLOCK::restoreNormalSpeed(); })));
    }));
}

// Has no timer: the slowed clock stays until setAttackStopMotionResume or another restore is
// called.
void C_PLAYER_HERO::setAttackStopMotionPause() { C_BATTLE_CLOCK::setTimeScale(hitPauseScale()); }

// Ends a slow-down whoever started it; setParring uses it to close its own slow motion.
void C_PLAYER_HERO::setAttackStopMotionResume() { C_BATTLE_CLOCK::restoreNormalSpeed(); }

// Moves the hero 20 units the way it faces, and the view 20 units the opposite way, when a blow
// starts. The two moves have separate limits, so near an edge one may happen without the other.
void C_PLAYER_HERO::forwardStep() {
    C_DATA_MANAGER* d = dm();
    if (!d || !m_pSprite) return;
    const int stick = d->getJoystickDirection();
    // Only stick values 1 and 2 allow a step. They do not choose its direction; facesRight does.
    if (stick != 1 && stick != 2) return;
    const float x = m_pSprite->getPositionX();
    const float W = m_winSize.width;
    // Waves are 960 units wide and the limits come from the leftmost and rightmost wave numbers.
    // With L = 1 and R = 2 the hero steps right only while x < 1870 and left only while x > 10.
    const int L = d->getInGameWaveLeftNum(), R = d->getInGameWaveRightNum();
    eng::Node* character = d->getInGameCharacterLayer();
    const float cx = character ? character->getPositionX() : 0;
    // The move is relative, so the steps of successive blows add up. All the layers present take
    // the same distance and stay aligned.
    auto moveView = [this](float dx) {
        forEachViewLayer([dx](eng::Node* layer, int) {
            layer->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                                   eng::EaseInOut::create(eng::MoveBy::create(0.5f, eng::Vec2(dx, 0)), 2)));
        });
    };
    if (facesRight()) {
        // The view follows only once the hero is past the middle of the first screen and the layer
        // has not reached its far end. With L = 1, R = 2 and W = 960 that means x > 480 and cx >
        // -1440.
        if (x > L * 960 - 960 + W / 2 && cx > 480 - R * 960) moveView(-20);
        if (x < R * 960 - 50) setRunMoveBy(eng::Vec2(20, 0));
    } else {
        // Mirror of the test above: with L = 1 and R = 2 the view moves back only while x < 1740
        // and cx < 0, so it stops at the left end of the field.
        if (x < R * 960 - 180 && cx < 960 - L * 960) moveView(20);
        if (x > L * 960 - 950) setRunMoveBy(eng::Vec2(-20, 0));
    }
}

// ------------------------------------------------------------------------------------ jumps and the fall

bool C_PLAYER_HERO::setJump() {
    // The two-argument call is the gate for the transition. When it refuses, the method returns
    // before it has touched any action, flag or sound; the other setters here that test it do the
    // same.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::JUMP)) return false;
    changeState(C_UNITSTATE::JUMP);
    const float x = m_pSprite->getPositionX();
    // The landing point takes the x held now and the ground height, so the hero comes down where
    // it took off.
    auto* jump = eng::EaseOut::create(eng::JumpTo::create(1.0f, eng::Vec2(x, kGround), 60, 1), 1);
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(0.01f), jump));
    // A new jump starts the air chain from step 0. setJump2 leaves the step alone, so a chain
    // begun in the first jump carries on through the second.
    jumpAttackStep = 0;
    play("sounds/dash.mp3");
    m_isJump = true;
    m_isDash = false;
    return true;
}

bool C_PLAYER_HERO::setJump2() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::JUMP2)) return false;
    changeState(C_UNITSTATE::JUMP2);
    // The first jump may still be running; left in place, it would go on setting the sprite's
    // position against the second one.
    m_pSprite->stopAllActions();
    const float x = m_pSprite->getPositionX();
    m_pSprite->runAction(eng::EaseOut::create(eng::JumpTo::create(1.0f, eng::Vec2(x, kGround), 100, 1), 1));
    play("sounds/dash.mp3");
    m_isJump = true;
    m_isDash = false;
    return true;
}

// Shared by both jumps and the fall: the state timer, not the end of the movement action, decides
// when the hero counts as landed.
bool C_PLAYER_HERO::updateJumpState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        m_isJump = false;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_PLAYER_HERO::updateJump2State(float dt) { return updateJumpState(dt); }

// Brings the hero down from any height, and also ends a dash and an air chain. On the ground it
// goes straight to Idle, so callers need not know whether the hero is in the air.
bool C_PLAYER_HERO::setJumpDown() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::JUMP_DOWN)) return false;
    m_pSprite->stopAllActions();
    const float x = m_pSprite->getPositionX(), y = m_pSprite->getPositionY();
    // The 0.1 tolerance absorbs rounding in the position: at y = 120.05 the hero already counts as
    // standing.
    if (y - 0.1f <= kGround) {
        m_isDash = false;
        m_isJump = false;
        changeState(C_UNITSTATE::IDLE);
        return true;
    }
    // The fall time grows with height. From y = 220 it is 0.05 + 100 * 0.0035 = 0.40 seconds. It
    // is stored as the state's length before the state is entered, so state and movement last
    // equally long.
    const float t = 0.05f + (y - kGround) * 0.0035f;
    m_fStateTime[C_UNITSTATE::JUMP_DOWN] = t;
    changeState(C_UNITSTATE::JUMP_DOWN);
    m_pSprite->stopAllActions();
    // A lift still running would pull the layers up while the fall below brings them down.
    forEachViewLayer([](eng::Node* layer, int i) { layer->stopActionByTag(kLiftTags[i]); });
    auto* fall = eng::EaseOut::create(eng::MoveTo::create(t, eng::Vec2(x, kGround)), 1);
    fall->setTag(kHeroFallTag);
    m_pSprite->runAction(fall);
    // The layers get the same time t as the hero, so view and hero reach the ground together. Each
    // keeps its current x.
    forEachViewLayer([t](eng::Node* layer, int i) {
        auto* down = eng::MoveTo::create(t, eng::Vec2(layer->getPositionX(), 0));
        down->setTag(kFallTags[i]);
        layer->runAction(down);
    });
    m_isJump = true;
    play("sounds/dash.mp3");
    return true;
}

// The fall ends like a jump: on the ground, in Idle.
bool C_PLAYER_HERO::updateJumpDownState(float dt) { return updateJumpState(dt); }

// ------------------------------------------------------------------------------------ dash

bool C_PLAYER_HERO::setDash() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DASH)) return false;
    m_pSprite->stopAllActions();
    changeState(C_UNITSTATE::DASH);
    play("sounds/dash.mp3");
    m_isDash = true;
    // A dash may cut an air strike short, and the strike's own end would then not come to clear
    // this flag.
    m_isJumpAttackMotion = false;
    return true;
}

bool C_PLAYER_HERO::updateDashState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    // The timer is not reset here, so if setJumpDown is refused, the next update in this state
    // tries again. From the ground setJumpDown leads to Idle, from the air to the fall.
    if (m_fStateTimer < 0) {
        m_isDash = false;
        setJumpDown();
    }
    return true;
}

// ------------------------------------------------------------------------------------ parry

bool C_PLAYER_HERO::setParring() {
    // Two things can be parried: the blow of a boss that is not ranged, and a bullet. Only the
    // bullet starts the counter from here; the other result is kept in isBossParrySuccess.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::PARRING)) return false;
    changeState(C_UNITSTATE::PARRING);
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* boss = units->getMonBoss();
    if (boss && !boss->getIsRanged()) {
        isBossParrySuccess = boss->isParring();
        eng::log("Parring Success = %d", isBossParrySuccess ? 1 : 0);
    }
    if (boss) {
        // The offset points to the side the hero faces, so the bullet test reaches 30 units ahead
        // and not behind.
        isBulletParried = C_BULLETMGR::init()->isParringBullet(m_pSprite, facesRight() ? 30.0f : -30.0f);
        if (isBulletParried) {
            play("sounds/skill_05.mp3");
            C_BATTLE_CLOCK::setTimeScale(0.2f);
            m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                                       eng::CallFunc::create([this] { setAttackStopMotionResume(); })));
            // Enters the counter state at once. Its update reads isBulletParried when the blow
            // lands, so the flag has to stay set until then.
            setParringAttack(getTargetUnit());
        }
    }
    // Raised whether or not anything was parried; the update of the parry or of the counter clears
    // it when the state runs out.
    m_isParring = true;
    return true;
}

bool C_PLAYER_HERO::updateParringState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    // The parry window has closed without a counter, so both results are dropped along with the
    // state and cannot leak into a later parry.
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        isBossParrySuccess = false;
        isBulletParried = false;
        m_isParring = false;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

// The target argument is ignored; the blow looks for what it hits when it lands.
bool C_PLAYER_HERO::setParringAttack(C_UNIT*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::PARRING_ATTACK)) return false;
    m_isParringAttack = true;
    m_isAttackPending = true;
    m_isAttackMotion = true;
    // m_fAttackSpeed multiplies durations, so a smaller value means a faster attack. With
    // parryAttackTime 0.8 and interval 0.5 the state lasts 0.4 seconds, the hit comes at 0.1 and
    // the sound at 0.08.
    const float interval = m_fAttackSpeed;
    m_fStateTime[C_UNITSTATE::PARRING_ATTACK] = parryAttackTime * interval;
    m_fParryHitTime = parryAttackTime * 0.25f * interval;
    m_fParrySoundTime = parryAttackTime * 0.2f * interval;
    changeState(C_UNITSTATE::PARRING_ATTACK);
    if (C_DATA_MANAGER* d = dm()) d->setIsSuccessParrying(true);
    return true;
}

bool C_PLAYER_HERO::updateParringAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fParryHitTime -= dt;
        if (m_fParryHitTime < 0) {
            const double damage = rollDamage(false);
            // A parried bullet is answered with a skill created 100 units ahead that carries the
            // magic attack; any other counter strikes as a group hit with the rolled damage and
            // shakes the screen only if it connects.
            if (isBulletParried) {
                const float x = m_pSprite->getPositionX();
                const bool right = facesRight();
                C_SKILLMGR::init()->createSkill(characterLayer(), 100, eng::Vec2(right ? x + 100 : x - 100, 120),
                                                static_cast<float>(m_dAtkMagic), 0, right ? 1 : 0, 0, 0);
                // Cleared once used, so the next counter does not send out a skill again.
                isBulletParried = false;
            } else if (C_UNITMGR::init()->groupParringAttackCollisionMon(this, damage, 0)) {
                shakeScreen(0.75f, 1.5f, 2.5f);
            }
            m_fParryHitTime = 0;
            m_isAttackPending = false;
            m_isAttackMotion = false;
        }
        m_fParrySoundTime -= dt;
        if (m_fParrySoundTime < 0) play("sounds/knight_attack/ef_attack_07.mp3");
    }
    if (m_fStateTimer < 0) {
        m_isParring = false;
        m_isParringAttack = false;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

// ------------------------------------------------------------------------------------ ground combo

void C_PLAYER_HERO::countDownBlow(float dt, bool& pending, float& hitTime, float& soundTime, int s,
                                  const std::function<void()>& land) {
    // Once the blow has landed the timers stand still and the swing sound stops with them, until a
    // new step raises the flag.
    if (!pending) return;
    hitTime -= dt;
    if (hitTime < 0) {
        // Runs before the flag and the timer are cleared, so anything land writes to those two is
        // overwritten here.
        land();
        pending = false;
        hitTime = 0;
    }
    soundTime -= dt;
    // Also checked on the frame of the hit, so one long frame that passes both times still gives a
    // sound. Step 0 uses sound 7.
    if (soundTime < 0) play(swingSound(s == 0 ? 7 : s));
}

// Takes the finished step off the queue and returns how many remain. The running step is part of
// the count: with 3 queued, the ends return 2, 1 and 0, which makes three steps in all.
int C_PLAYER_HERO::endStep(int& queued, bool window, int& endCount, int ends, bool& full) {
    const int n = queued < 1 ? 0 : queued - 1;
    queued = n;
    // The old count is compared, then raised. With ends = 3 the ends see 0, 1, 2, 3 and 4, so the
    // fifth reopens the queue; with ends = 1 it is the third. That matches the lengths at which
    // the two queues become full.
    if (window && endCount++ > ends) {
        full = false;
        endCount = 0;
    }
    return n;
}

void C_PLAYER_HERO::setAttackCount(int n) {
    if (attackCount < 0) attackCount = 0;
    // Once five blows are queued further presses are dropped until endStep clears the flag, even
    // though the count itself is already falling.
    if (isAttackCountFull) return;
    attackCount += n;
    if (attackCount > 4) isAttackCountFull = true;
}

void C_PLAYER_HERO::startGroundStep(C_UNIT* target) {
    // Comes before m_fAttackSpeed is read below, so any change it makes to the speed counts for
    // this step.
    refreshHpLinkedAttack();
    if (attackCount < 1) attackCount = 0;
    isComboWindow = true;
    comboWindowTime = comboWindow();
    const float t = comboStepTime[comboStep], interval = m_fAttackSpeed;
    // The hit comes at 20% of the step and the sound at 17.5%. For a step time of 0.5 and interval
    // 1 that is 0.1 and 0.0875 seconds.
    m_fAttackHitTime = t * 0.2f * interval;
    m_fAttackSoundTime = t * 0.175f * interval;
    m_fStateTime[C_UNITSTATE::ATTACK] = t * interval;
    m_isAttackPending = true;
    m_isAttackMotion = true;
    setTargetUnit(target);
    changeState(C_UNITSTATE::ATTACK);
    forwardStep();
}

bool C_PLAYER_HERO::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    startGroundStep(target);
    return true;
}

// Chains the next step without asking the gate, since the hero is already in the attack state.
bool C_PLAYER_HERO::setAttackRelay(C_UNIT* target) {
    startGroundStep(target);
    return true;
}

bool C_PLAYER_HERO::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    // Copied before the blow lands, so damage and sound use the same step even if landing changes
    // comboStep.
    const int s = comboStep;
    countDownBlow(dt, m_isAttackPending, m_fAttackHitTime, m_fAttackSoundTime, s,
                  [this, s] { landGroundBlow(s, rollDamage(true)); });
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        m_isAttackMotion = false;
        const int n = endStep(attackCount, isComboWindow, comboEndCount, 3, isAttackCountFull);
        // An empty queue ends the combo. Otherwise the next step starts with a null target, which
        // replaces the one stored by setAttack.
        if (n < 1)
            changeState(C_UNITSTATE::IDLE);
        else
            setAttackRelay(nullptr);
    }
    return C_UNIT::updateAttackState(dt);
}

// ------------------------------------------------------------------------------------ jump attacks

void C_PLAYER_HERO::setJumpAttackCount(int n) {
    if (jumpAttackCount < 0) jumpAttackCount = 0;
    if (isJumpAttackCountFull) return;
    jumpAttackCount += n;
    eng::log("jump atk count = %d", jumpAttackCount);
    // The air queue fills at three strikes, against five on the ground.
    if (jumpAttackCount > 2) isJumpAttackCountFull = true;
}

void C_PLAYER_HERO::startJumpStep() {
    refreshHpLinkedAttack();
    // Stops the jump or fall, so the hero hangs at its present height while it strikes.
    m_pSprite->stopAllActions();
    isJumpWindow = true;
    jumpWindowTime = jumpWindow();
    eng::log("jump atk num = %d", jumpAttackStep);
    const float t = jumpAttackStepTime[jumpAttackStep], interval = m_fAttackSpeed;
    m_fJumpHitTime = t * 0.2f * interval;
    m_fJumpSoundTime = t * 0.175f * interval;
    m_fStateTime[C_UNITSTATE::JUMP_ATTACK] = t * interval;
    changeState(C_UNITSTATE::JUMP_ATTACK);
    if (jumpAttackStep == 0) {
        // The fourth strike slams the hero and the view down to the ground.
        const float x = m_pSprite->getPositionX(), y = m_pSprite->getPositionY();
        // The slam is much quicker than a fall: from y = 220 it takes 0.1 seconds against 0.40 in
        // setJumpDown.
        const float d = (y - kGround) * 0.001f;
        auto* slam = eng::MoveTo::create(d, eng::Vec2(x, kGround));
        // The callback clears the air flags 0.6 seconds after touchdown. It is delayed, so it runs
        // after the lines below have raised them.
        m_pSprite->runAction(eng::Sequence::create(slam, eng::DelayTime::create(0.6f),
                                                   eng::CallFunc::create([this] { setJumpAttackEnd(); })));
        forEachViewLayer([d](eng::Node* layer, int i) {
            layer->stopActionByTag(kFallTags[i]);
            layer->runAction(eng::Sequence::create(eng::DelayTime::create(0.05f),
                                                   eng::MoveTo::create(d, eng::Vec2(layer->getPositionX(), 0))));
        });
    } else {
        // The view has to hang with the hero, so both the lift and the fall of each layer are
        // halted.
        forEachViewLayer([](eng::Node* layer, int i) {
            layer->stopActionByTag(kLiftTags[i]);
            layer->stopActionByTag(kFallTags[i]);
        });
    }
    forwardStep();
    m_isJumpAttackPending = true;
    m_isJumpAttackMotion = true;
    m_isJump = true;
}

bool C_PLAYER_HERO::setJumpAttack() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::JUMP_ATTACK)) return false;
    startJumpStep();
    return true;
}

bool C_PLAYER_HERO::setJumpAttackRelay(C_UNIT*) {
    startJumpStep();
    return true;
}

void C_PLAYER_HERO::setJumpAttackEnd() {
    m_isJumpAttackPending = false;
    m_isJumpAttackMotion = false;
    m_isJump = false;
}

bool C_PLAYER_HERO::updateJumpAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    const int s = jumpAttackStep;
    countDownBlow(dt, m_isJumpAttackPending, m_fJumpHitTime, m_fJumpSoundTime, s,
                  [this, s] { landAirBlow(s, rollDamage(false)); });
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        m_isJumpAttackMotion = false;
        const int n = endStep(jumpAttackCount, isJumpWindow, jumpEndCount, 1, isJumpAttackCountFull);
        // After the slam the hero is already on the ground and goes to Idle even with strikes
        // queued. After other strikes it is still in the air, so an empty queue has to lead into
        // the fall.
        if (jumpAttackStep == 0)
            changeState(C_UNITSTATE::IDLE);
        else if (n < 1)
            setJumpDown();
        else
            setJumpAttackRelay(getTargetUnit());
    }
    return C_UNIT::updateJumpAttackState(dt);
}

// ------------------------------------------------------------------------------------ skill attack state

bool C_PLAYER_HERO::updateSkillAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
        // setSkillAttack raised these three flags together, and they are dropped together when the
        // state's time is up.
        m_isSkillAttack = false;
        m_isAttackPending = false;
        m_isAttackMotion = false;
    }
    return true;
}

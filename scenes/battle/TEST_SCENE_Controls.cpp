// The player's input on the stage: the stick runs and turns the hero and scrolls the world
// within the open rooms, the jump button gives two jumps per one-second window, the dash button
// a short fast run with after-images behind a one-second lock, the attack button a ground or air
// blow, and the skill buttons a cast. Automatic play drives the same operations.
#include <climits>
#include <cmath>

#include "battle/units/C_UNIT.h"
#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Action tags of the jump dip on the three world layers.
constexpr int kDipTags[3] = {5000, 5001, 5002};

// The game-scene layer's ticks are paused (a popup holds the battle).
bool gameScenePaused() {
    // Without a game-scene layer nothing counts as paused.
    Node* scene = store()->getGameSceneLayer();
    return scene && Director::getInstance()->getScheduler()->isTargetPaused(scene);
}
}  // namespace

// The flags remember which state steerHero last gave the hero, so that it is not set again each
// frame. Clearing all three makes the next steerHero call issue idle or run afresh, which is why
// the ends of a jump, a dash and a blow do so.
void TEST_SCENE::setRunFlags(bool stand, bool left, bool right) {
    m_bStandSet = stand;
    m_bRunLeft = left;
    m_bRunRight = right;
}

// A positive x scale means facing right. Without a hero or a skeleton the answer is false, the
// same as facing left.
bool TEST_SCENE::heroFacesRight() const {
    C_UNIT* hero = m_pHero.get();
    SkeletonNode* s = hero ? hero->getSkeleton() : nullptr;
    return s && s->getScaleX() > 0;
}

void TEST_SCENE::turnHero(bool right) {
    C_UNIT* hero = m_pHero.get();
    SkeletonNode* s = hero ? hero->getSkeleton() : nullptr;
    if (!s) return;
    // Only the sign may change: a skeleton at scale 0.25 becomes 0.25 or -0.25 and keeps its size,
    // however often it is turned.
    const float m = std::fabs(s->getScaleX());
    s->setScaleX(right ? m : -m);
}

// A missing hero counts as a refusal, so callers may use m_pHero once this returns false. Stun
// counts only when asked for, and then only in variants where it stops the controls.
bool TEST_SCENE::heroRefusesInput(bool testStun) const {
    C_UNIT* hero = m_pHero.get();
    return !hero || hero->isDie() || hero->getIsStop() || (testStun && heroStunned(hero));
}

bool TEST_SCENE::heroStunned(C_UNIT* hero) const { return m_variant.stunStopsControls && hero && hero->getIsStun(); }

void TEST_SCENE::updateJoystick(float dt) {
    // Without a stick the direction is zero, which lets the hero stand.
    const Vec2 d = m_pJoystick ? m_pJoystick->getDirection() : Vec2();
    steerHero(d.x, dt, true);
}

// Turns a direction into idle, run left or run right, and moves hero and world for one frame. Only
// the sign of dx counts, so a slight tilt runs as fast as a full one.
void TEST_SCENE::steerHero(float dx, float dt, bool logPositions) {
    C_DATA_MANAGER* dm = store();
    // The published code is 1 for left, 2 for right and 0 for none. It goes out before the hero is
    // examined, so it follows the stick even when he cannot move.
    if (m_variant.publishesStickDirection) dm->setJoystickDirection(dx < 0 ? 1 : dx > 0 ? 2 : 0);
    C_UNIT* hero = m_pHero.get();
    if (!hero) return;
    if (hero->isDie() || hero->getIsStop() || heroStunned(hero)) {
        if (m_variant.heldStickClearsFlags) setRunFlags(false, false, false);
        return;
    }
    // A blow or parry holds the hero in place. Steering against the way he faces breaks it off,
    // and the run itself begins on a later call; the last blow of a series and a skill cannot be
    // broken off this way.
    if (hero->isAttackMotion() || hero->isParring() || hero->isParringAttack() || hero->isJumpAttackMotion()) {
        if (hero->getIsLastAttack()) {
            setRunFlags(false, false, false);
            return;
        }
        const bool right = heroFacesRight();
        if (((right && dx < 0) || (!right && dx > 0)) && !hero->getIsSkillAttack()) {
            hero->setIsAttackMotion(false);
            hero->setIsJumpAttackMotion(false);
            return;
        }
        setRunFlags(false, false, false);
        return;
    }
    Sprite* body = hero->getSprite();
    if (!body) return;
    auto logWorld = [&] {
        if (!logPositions) return;
        log("hero position x = %.1f", body->getPositionX());
        log("_parallax_node position x = %.1f", _parallax_node->getPositionX());
        log("m_pLayerCha position x = %.1f", m_pLayerCha->getPositionX());
        log("m_pLayerBg4 position x = %.1f", m_pLayerBg4->getPositionX());
    };
    const float speed = hero->getMoveSpeed();
    const float left = static_cast<float>(m_nRoomLeft), right = static_cast<float>(m_nRoomRight);
    if (dx == 0) {
        // Idle is set once on stopping; setting it each frame would start the animation over and
        // over.
        if (m_bStandSet) return;
        setRunFlags(true, false, false);
        hero->setIdle();
        return;
    }
    if (dx < 0) {
        if (!m_bRunLeft) {
            setRunFlags(false, true, false);
            // In the air or in a dash only the flag and the facing change, so the jump or dash
            // animation is kept. updateCheckJumpEnd clears the flags on landing, and the run state
            // is then set here.
            if (!hero->getIsJump() && !hero->getIsDash()) {
                hero->changeState(C_UNITSTATE::RUN);
                log("run_left");
            }
            turnHero(false);
        }
        logWorld();
        const float x = body->getPositionX();
        // Near the right end, within 180 of the last open room's edge, the hero walks left alone
        // while the world stands still. Otherwise the world slides right until the character layer
        // reaches kRoomWidth - kRoomWidth * left, which is 0 when m_nRoomLeft is 1.
        if (x < kRoomWidth * right - 180) {
            logWorld();
            if (m_pLayerCha->getPositionX() < kRoomWidth - kRoomWidth * left) moveWorldBy(speed * dt);
        }
        // The hero's own limit is separate from the world's, so he can still walk up to the wall
        // after scrolling has stopped.
        if (x > kRoomWidth * left - m_variant.walkLeftMargin) hero->setRunX(-speed * dt);
        return;
    }
    if (!m_bRunRight) {
        setRunFlags(false, false, true);
        if (!hero->getIsJump() && !hero->getIsDash()) hero->changeState(C_UNITSTATE::RUN);
        turnHero(true);
    }
    const float x = body->getPositionX();
    // Scrolling starts once the hero is more than half a window past the left edge of the open
    // rooms. With m_nRoomLeft at 1 and a window 480 wide, that is beyond x 240. It stops when the
    // layer has gone left to 480 - kRoomWidth * right.
    if (x > kRoomWidth * left - kRoomWidth + m_winSize.width / 2 && m_pLayerCha->getPositionX() > 480 - kRoomWidth * right) {
        logWorld();
        moveWorldBy(-speed * dt);
    }
    if (x < kRoomWidth * right - m_variant.walkRightMargin) hero->setRunX(speed * dt);
}

void TEST_SCENE::setHeroJump() {
    C_UNIT* hero = m_pHero.get();
    if (!hero || hero->isDie() || hero->getIsStop() || heroStunned(hero)) return;
    const bool first = !m_bJump1 && !m_bJump2;
    const bool second = m_bJump1 && !m_bJump2;
    // Both jumps are spent, so the press is ignored until the flags are cleared.
    if (!first && !second) return;
    // The hero may still refuse. Asking him before anything else is touched means a refused jump
    // dims no button and uses up no jump.
    if (!(first ? hero->setJump() : hero->setJump2())) return;

    if (m_pJumpBtn) m_pJumpBtn->setOpacity(m_variant.busyButtonOpacity);
    std::array<Node*, 3> world = {_parallax_node, m_pLayerCha, m_pLayerBg4};
    for (size_t i = 0; i < 3; ++i) {
        world[i]->stopAllActionsByTag(kDipTags[i]);
        // The negative height makes each layer sink by 40 and come back to y 0 within 0.9 seconds.
        // The end point repeats the layer's present x, so the dip itself adds no sideways
        // movement.
        Action* dip = JumpTo::create(0.9f, Vec2(world[i]->getPositionX(), 0), -40, 1);
        dip->setTag(kDipTags[i]);
        world[i]->runAction(dip);
    }
    if (first) m_fJumpBtnTime = 1.0f;
    else m_fJump2BtnTime = 1.0f;
    // A jump cuts a running dash short.
    unschedule(&TEST_SCENE::updateDash);
    // While a popup holds the battle no new ticks are started, as they would run on behind it.
    if (!gameScenePaused()) {
        schedule(first ? &TEST_SCENE::updateJump : &TEST_SCENE::updateJump2, 0, kRepeatForever, 0);
        schedule(&TEST_SCENE::updateCheckJumpEnd, 0, kRepeatForever, 0);
    }
    if (m_pJumpCoolLabel) m_pJumpCoolLabel->setVisible(true);
    if (first) m_bJump1 = true;
    else m_bJump2 = true;
    // Ends any blow in progress; otherwise steerHero would stay in its attack branch and ignore
    // the stick in the air.
    hero->setIsAttackMotion(false);
    // Under automatic play the next jump waits 2 seconds after a second one. The first sets no
    // wait, so the pair can follow closely.
    if (second && m_bAutoPlay) m_fAutoJumpTime = 2.0f;
}

// Counts one jump's time down through the caller's own field and returns true while it lasts. At
// zero or below it refills the field to 1, brightens the button and returns false, which tells the
// caller to unschedule itself. With steps of 0.25 seconds it ends on the fourth.
bool TEST_SCENE::jumpButtonDimmed(float& remaining, float dt) {
    remaining -= dt;
    if (remaining > 0) return true;
    setRunFlags(false, false, false);
    remaining = 1.0f;
    if (m_pJumpBtn) m_pJumpBtn->setOpacity(255);
    return false;
}

void TEST_SCENE::updateJump(float dt) {
    if (!jumpButtonDimmed(m_fJumpBtnTime, dt)) unschedule(&TEST_SCENE::updateJump);
}

void TEST_SCENE::updateJump2(float dt) {
    if (!jumpButtonDimmed(m_fJump2BtnTime, dt)) unschedule(&TEST_SCENE::updateJump2);
}

void TEST_SCENE::updateCheckJumpEnd(float) {
    C_UNIT* hero = m_pHero.get();
    // Waits until the hero has landed. A missing hero also ends the tick, so it cannot run on
    // without one.
    if (hero && hero->getIsJump()) return;
    setRunFlags(false, false, false);
    unschedule(&TEST_SCENE::updateCheckJumpEnd);
}

// Starts a dash in the direction the hero faces. m_bDash is the lock: it refuses another dash, and
// it also holds back automatic direction, attacks, jumps and skills.
void TEST_SCENE::setHeroDash() {
    C_UNIT* hero = m_pHero.get();
    if (m_bDash || !hero || hero->isDie() || hero->getIsStop() || heroStunned(hero)) return;
    if (!hero->setDash()) return;
    m_fDashTime = m_variant.dashLength;
    std::array<Node*, 3> world = {_parallax_node, m_pLayerCha, m_pLayerBg4};
    // Stops a jump dip still running on the world layers, so that it does not go on beneath the
    // dash.
    for (size_t i = 0; i < 3; ++i) world[i]->stopAllActionsByTag(kDipTags[i]);
    if (!gameScenePaused()) schedule(&TEST_SCENE::updateDash, 0, kRepeatForever, 0);
    if (m_pDashCoolLabel) m_pDashCoolLabel->setVisible(true);
    m_bDash = true;
    m_bDashEndHandled = false;
    hero->setIsAttackMotion(false);
    if (m_pDashEffect && hero->getSprite()) {
        m_pDashEffect->setPosition(hero->getSprite()->getPosition() + Vec2(0, -30));
        m_pDashEffect->setVisible(true);
        // The effect is mirrored the opposite way from the hero's skeleton: a negative scale goes
        // with facing right.
        m_pDashEffect->setScaleX(heroFacesRight() ? -0.25f : 0.25f);
        m_pDashEffect->setAnimation(0, "dash", false);
    }
    if (m_pDashBtn) m_pDashBtn->setOpacity(m_variant.busyButtonOpacity);
}

// Moves the hero at 3.5 times his run speed within the same room limits as steerHero and leaves an
// after-image each frame. At speed 100 and a frame of 0.02 seconds, v is 7.
void TEST_SCENE::updateDash(float dt) {
    C_UNIT* hero = m_pHero.get();
    Sprite* body = hero ? hero->getSprite() : nullptr;
    if (body) {
        const float v = hero->getMoveSpeed() * dt * 3.5f;
        const float left = static_cast<float>(m_nRoomLeft), right = static_cast<float>(m_nRoomRight);
        const float x = body->getPositionX();
        const bool facesRight = heroFacesRight();
        if (facesRight) {
            if (x > kRoomWidth * left - kRoomWidth + m_winSize.width / 2 &&
                m_pLayerCha->getPositionX() > 480 - kRoomWidth * right)
                moveWorldBy(-v);
            // The sprite is placed directly instead of through setRunX, which steerHero uses for
            // the ordinary run.
            if (x < kRoomWidth * right - m_variant.walkRightMargin) body->setPositionX(x + v);
        } else {
            if (x < kRoomWidth * right - 180 && m_pLayerCha->getPositionX() < kRoomWidth - kRoomWidth * left)
                moveWorldBy(v);
            if (x > kRoomWidth * left - m_variant.walkLeftMargin) body->setPositionX(x - v);
        }
        Sprite* shadow = Sprite::createWithSpriteFrameName("shadow.png");
        shadow->setPosition(body->getPosition());
        if (!facesRight) shadow->setScaleX(-1);
        m_pLayerCha->addChild(shadow);
        // Each after-image fades in 0.2 seconds and then removes itself, so at 60 frames a second
        // only about 12 exist at a time.
        shadow->runAction(Sequence::create(FadeOut::create(0.2f), CallFuncN::create([this](Node* n) { removeShadow(n); })));
    }
    // The time runs down even without a hero's sprite, so the tick always comes to an end.
    m_fDashTime -= dt;
    if (m_fDashTime > 0) return;
    setRunFlags(false, false, false);
    // Refills the time and takes off the tick, but leaves m_bDash set: the end of the run is not
    // the end of the lock.
    m_fDashTime = m_variant.dashLength;
    unschedule(&TEST_SCENE::updateDash);
    if (m_pDashBtn) m_pDashBtn->setOpacity(255);
}

void TEST_SCENE::removeShadow(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void TEST_SCENE::setHeroAttack() {
    C_UNIT* hero = m_pHero.get();
    if (!hero || hero->isDie() || hero->getIsStop() || heroStunned(hero)) return;
    // An attack breaks off the dash run first, so the blow is struck from where the hero stands.
    if (m_bDash) {
        unschedule(&TEST_SCENE::updateDash);
        setRunFlags(false, false, false);
        hero->setIsDash(false);
    }
    if (hero->getIsJump()) {
        hero->setJumpAttack();
        hero->setJumpAttackCount(1);
    } else {
        hero->setAttack(nullptr);
        hero->setAttackCount(1);
    }
}

// Besides answering, it ends a dash in progress when the answer is true, so call it only when a
// cast is to follow. A refusal returns before that and leaves the dash running.
bool TEST_SCENE::readyForSkill() {
    C_UNIT* hero = m_pHero.get();
    if (!hero || hero->getIsJump() || hero->getIsJump2() || hero->isParring() ||
        hero->getUnitState() == C_UNITSTATE::JUMP_ATTACK || heroStunned(hero))
        return false;
    if (m_bDash) {
        unschedule(&TEST_SCENE::updateDash);
        setRunFlags(false, false, false);
        hero->setIsDash(false);
    }
    return true;
}

void TEST_SCENE::setHeroSkillAttack(int slot) {
    // The slot range is tested first, so a wrong number neither ends a dash nor reaches the array
    // below.
    if (slot < 0 || slot > 3 || !readyForSkill()) return;
    if (!m_bSkillCooling[static_cast<size_t>(slot)]) skillBtn(slot);
}

// Puts the controls back on the stored layout after it has changed. Labels and icons are not
// children of their buttons, so each is moved on its own; controls that were not built are
// skipped.
void TEST_SCENE::resetJoystickPos() {
    C_DATA_MANAGER* dm = store();
    if (m_pJoystick) m_pJoystick->setPosition(dm->getJoystickPosition(0));
    if (m_pAttackBtn) m_pAttackBtn->setPosition(dm->getJoystickPosition(1));
    for (Node* n : {static_cast<Node*>(m_pJumpBtn), static_cast<Node*>(m_pJumpCoolLabel)})
        if (n) n->setPosition(dm->getJoystickPosition(2));
    for (Node* n : {static_cast<Node*>(m_pDashBtn), static_cast<Node*>(m_pDashCoolLabel)})
        if (n) n->setPosition(dm->getJoystickPosition(3));
    for (int k = 0; k < 4; ++k) {
        const size_t i = static_cast<size_t>(k);
        const Vec2 at = dm->getJoystickPosition(4 + k);
        for (Node* n : {static_cast<Node*>(m_pSkillIcon[i]), static_cast<Node*>(m_pSkillBtn[i]),
                        static_cast<Node*>(m_pSkillCoolLabel[i])})
            if (n) n->setPosition(at);
    }
}

void TEST_SCENE::setJoysticAnimation() {
    // The stick is enabled only when the slide has finished, so the player cannot steer while the
    // controls are still moving into place.
    m_pJoystickLayer->runAction(Sequence::create(DelayTime::create(m_variant.controlsDelay),
                                                 EaseInOut::create(MoveTo::create(m_variant.controlsSlide, Vec2(0, 0)), 5.0f),
                                                 CallFunc::create([this] { setJoystickEnable(); })));
}

void TEST_SCENE::setJoystickEnable() {
    C_UNIT* hero = m_pHero.get();
    // A hero who has already died keeps his stopped state.
    if (hero && !hero->isDie()) hero->setIsStop(false);
    // Cleared flags make the next steerHero call set idle or run, whatever was set before the hero
    // was released.
    setRunFlags(false, false, false);
    if (m_pJoystick) m_pJoystick->setIsToucheEnable(true);
}

void TEST_SCENE::setParringBtnOn() {
    if (m_pParryBtn) m_pParryBtn->setVisible(true);
    if (C_SIMPLEPOP_MGR* toasts = C_SIMPLEPOP_MGR::getInstance())
        if (C_SimplePop_Slot* slot = toasts->createSlot())
            slot->setSlot(m_pJoystickLayer, "", store()->getTextData("TEXT_BOSS_BATTLE_PARRING"), 1, 2, 0, 0);
    SkeletonNode* glow = makeSkeleton("ui/spine/auto/effect_03", 1.0f, 0.3f);
    glow->setName("parry_effect");
    // The spot matches the parry touch area in setSkillTest: 182 from the right edge, at height
    // 63.
    glow->setPosition(m_pUILayer->getContentSize().width - 182, 63);
    glow->setAnimation(0, "idle", true);
    m_pJoystickLayer->addChild(glow);
}

/*
 * Runs a ranged monster from its making to its rewards. setUnit derives its strength from the
 * stage and a grade row, then builds the body, gauge and hit effect on one sprite. Idle sends it
 * running home, Run looks for a hero in reach, and Attack throws one delayed shot before going
 * back to Run or Idle. The three hit methods lower the same health and call setDie at 0 or below,
 * which throws the rewards and sets the battle clock that setDead puts back to 1.0.
 */
#include "battle/monsters/C_MON_02.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureBone.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// May be null: the users in this file check it and fall back on stage 1 and a multiplier of 1, or
// leave their step out.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
// The height at which skill pushes and bounces end; a plain hit's knock-back keeps the monster's
// own height instead.
constexpr float kGround = 210;

// What a grade changes: hp, attack and gold are multipliers on the stage's values, while dy and
// barDy lift the body and the gauge above the sprite's own box.
struct Grade {
    double hp, attack;
    float stunChance;
    int coinSpan, coinLeast;  // coinSpan 0: r(s / 1000 + 3) (grade 0) or r(s / 1000 + 5) (grade 1)
    double gold;
    float scale, dy;
    const char* skin;
    const char* bar;
    float barDy;
};
// Indexed directly by the grade, so setUnit has to clamp it to 0..3 before the lookup.
const Grade kGrades[4] = {
    {1, 1, 80, 0, 2, 3, 2.0f, 54, "game_mon_%03d.png", "images/bar_hp.png", 50},
    {5, 1.5, 64, 0, 10, 10, 2.0f, 100, "game_mon_%03d.png", "images/bar_boss.png", 110},
    {9, 1.75, 56, 10, 12, 12, 2.0f, 100, "game_mon_%03d.png", "images/bar_boss.png", 110},
    {12, 2, 40, 10, 15, 15, 2.25f, 130, "boss_%03d.png", "images/bar_boss.png", 120},
};
}  // namespace

C_MON_02::C_MON_02() {
    // updateRunState only counts down until its timer has passed, and does not set it again, so
    // the wait comes before the first search and not between searches.
    m_fStateTime[C_UNITSTATE::RUN] = 0.5f;
    // Must outlast the 0.33 s that setAttack puts before the shot, or the attack would end with
    // the shot still pending.
    m_fStateTime[C_UNITSTATE::ATTACK] = 0.67f;
    // Only the starting length: knock-downs by skill type 6 add to this entry.
    m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
}

void C_MON_02::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 post, int number, int, int, int typeCode,
                       int grade, eng::Rect hitBox, float walkSpeed, float runSpeed, bool, float, float) {
    // The base goes first because the lines below overwrite what it was given, among them the
    // speeds.
    C_UNIT::setUnit(layer, position, post, number, 0, 0, typeCode, grade, hitBox, walkSpeed, runSpeed, true, 0, 0);
    C_DATA_MANAGER* dm = store();
    m_fAttackRange = 300;
    m_isRanged = true;
    m_isDie = false;
    m_nUnitType = typeCode;
    // Every hit updates the gauge only grades 0..3 make: any other grade fights as the nearest.
    if (grade < 0 || grade > 3) {
        eng::log("armature monster: grade %d is not 0..3; it fights as grade %d", grade, std::clamp(grade, 0, 3));
        grade = std::clamp(grade, 0, 3);
    }
    m_nGrade = grade;
    // The box is 100 wider than the one passed in; its height is unchanged.
    makeHitBox(hitBox.size.width + 100, hitBox.size.height, position, false);
    m_pSprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pSprite->setScale(1.25f);
    m_fWalkSpeed = walkSpeed;
    m_fRunSpeed = runSpeed;

    const int s = dm ? dm->getNowStage() : 1;
    // The multiplier grows with the stage and is the main source of health and attack; the linear
    // terms below only add to it.
    const double S = dm ? dm->getDestMonStage(1.007f) : 1.0;
    m_dHp = m_dHpBase = 80 * S;
    m_dMp = 10 * S;
    m_dAtkLarge = s * 0.1 + 8 * S;
    // At stage 501 the health factor is 1 + 500 x 0.002 = 2, and the attack factor below is (1 +
    // 500 x 0.001) x 0.85 = 1.275.
    m_dHp = m_dHpBase = m_dHp * (1 + (s - 1) * 0.002);
    m_dAtkLarge *= (1 + (s - 1) * 0.001) * 0.85;
    m_homePos = eng::Vec2(post.x + 50, post.y);
    m_dMp *= 2;
    m_fRunSpeed *= 1.1f;

    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("images/armature/mon/boss001/boss0010.png",
                                                                 "images/armature/mon/boss001/boss0010.plist",
                                                                 "images/armature/mon/boss001/boss001.ExportJson");
    // The exported data must be registered above before an armature can be made by its name.
    m_pArmature = eng::Armature::create("boss001");
    m_pArmature->getAnimation()->playWithIndex(1);

    const Grade& g = kGrades[grade];
    m_dHp *= g.hp;
    m_dHpBase *= g.hp;
    m_dMp *= g.hp;
    m_dAtkLarge *= g.attack;
    m_fSkillStunChance = g.stunChance;
    // Grades 0 and 1 widen with the stage: grade 0 at stage 2500 has a span of 2 + 3 = 5, so it
    // drops 2 to 6 coins, while grade 3 drops 15 to 24 at any stage.
    const int span = grade == 0 ? s / 1000 + 3 : grade == 1 ? s / 1000 + 5 : g.coinSpan;
    m_dCoinCount = eng::crand() % span + g.coinLeast;
    // This is the total, not the worth of a coin: throwRewards divides it by the coin count, so a
    // lucky coin draw does not raise the gold.
    m_dGold = C_DATA_MANAGER::getDestValue(1.0069f, s - 1) * g.gold;
    const eng::Size& box = m_pSprite->getContentSize();
    m_pArmature->setScale(g.scale);
    m_pArmature->setPosition(box.width / 2, box.height / 2 + g.dy);
    m_isBoss = grade > 0;
    char skin[32];
    // Number 7 gives "game_mon_007.png" for grades 0 to 2 and "boss_007.png" for grade 3.
    std::snprintf(skin, sizeof skin, g.skin, number);
    // The skin becomes display 1 of this bone and is switched to at once; without the bone the
    // exported look stays.
    if (eng::ArmatureBone* bone = m_pArmature->getBone("Layer1")) {
        bone->addDisplay(skin, 1);
        bone->changeDisplayWithIndex(1, true);
    }
    m_pHpBarSprite = eng::Sprite::create(g.bar);
    m_pHpBar = eng::ProgressTimer::create(m_pHpBarSprite);
    m_pHpBar->setType(eng::ProgressTimer::Type::BAR);
    m_pHpBar->setPercentage(100);
    // The left midpoint and the horizontal-only change rate make the gauge shrink towards its left
    // end at full height.
    m_pHpBar->setMidpoint(eng::Vec2(0, 0.5f));
    m_pHpBar->setBarChangeRate(eng::Vec2(1, 0));
    m_pHpBar->setPosition(box.width / 2, box.height + g.barDy);
    m_pSprite->addChild(m_pHpBar, INT_MAX);
    m_pSprite->addChild(m_pArmature);
    if (layer) layer->addChild(m_pSprite, INT_MIN + 100);
    m_pHitArmature = eng::Armature::create("effect_hit");
    m_pHitArmature->setPosition(box.width / 2, box.height / 2);
    m_pHitArmature->getAnimation()->setSpeedScale(0.75f);
    m_pHitArmature->setVisible(false);
    m_pSprite->addChild(m_pHitArmature, INT_MAX);
    // Taken last, after the grade's multiplier, because the hit methods divide by it: taken
    // earlier, a boss's gauge would start far above 100 percent.
    m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
}

// --- Behaviour

bool C_MON_02::changeState(E_STATE s) {
    // The state's clip starts here too, so callers need no changeAni of their own; setHit calls
    // changeAni alone when it wants a flinch without a change of state.
    changeAni(s);
    C_UNIT::changeState(s);
    return true;
}

// Stops the running clip first, so a state with no index here, such as Dead, leaves the body
// still.
void C_MON_02::changeAni(E_STATE s) {
    if (!m_pArmature) return;
    m_pArmature->getAnimation()->stop();
    int index = -1;
    switch (s) {
        case C_UNITSTATE::IDLE:
        case C_UNITSTATE::RUN: index = 0; break;
        case C_UNITSTATE::WALK: index = 1; break;
        case C_UNITSTATE::ATTACK:
            index = 2;
            m_pArmature->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
            break;
        case C_UNITSTATE::SKILL_ATTACK: index = 3; break;
        case C_UNITSTATE::HIT: index = 4; break;
        case C_UNITSTATE::STUN: index = 5; break;
        case C_UNITSTATE::DIE: index = 6; break;
        default: break;
    }
    if (index >= 0) m_pArmature->getAnimation()->playWithIndex(index);
}

// Idle lasts one update: it only sends the monster back towards its home, and Run does the
// searching.
bool C_MON_02::updateIdleState(float) {
    setRun(m_homePos);
    return true;
}

// Takes one step per frame once the wait is over: with no target it picks the nearest hero, and
// the range is checked the frame after. A dead target is dropped first and replaced a frame later.
bool C_MON_02::updateRunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer >= 0) return true;
    C_UNITMGR* units = C_UNITMGR::getInstance();
    C_UNIT* target = getTargetUnit();
    if (!target) {
        setTargetUnit(units ? units->getNearHero() : nullptr);
    } else if (target->isDie()) {
        setTargetUnit(nullptr);
    } else if (reaches(target, m_fAttackRange)) {
        m_pSprite->stopAllActions();
        setTarget(target);
    } else {
        // Out of range, it picks again each frame, so it turns to whichever hero is nearest by
        // then.
        setTargetUnit(units ? units->getNearHero() : nullptr);
    }
    return true;
}

// Only arms the shot; updateAttackState throws it. A refused change of state returns before the
// target or the pending flag is touched.
bool C_MON_02::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    changeState(C_UNITSTATE::ATTACK);
    m_fAttackHitTime = 0.33f;
    setTargetUnit(target);
    m_isAttackPending = true;
    return true;
}

// Two clocks run side by side: the hit time releases the shot on the first frame past 0.33 s, and
// the state timer ends the attack after 0.67 s.
bool C_MON_02::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            C_UNIT* target = getTargetUnit();
            C_BULLETMGR* bullets = C_BULLETMGR::getInstance();
            if (target && bullets) {
                const double damage = target->isSmall() ? m_dAtkSmall : m_dAtkLarge;
                if (C_BULLET* shot = bullets->createBullet(1, static_cast<float>(damage), 0, 0)) {
                    if (eng::Sprite* s = shot->getSprite()) {
                        s->setPosition(m_pSprite->getPositionX() - 70, m_pSprite->getPositionY() + 100);
                        if (m_pBgLayer) m_pBgLayer->addChild(s, INT_MAX);
                        // The landing point is read once, at the throw, so the shot does not
                        // follow a hero who moves during the 0.75 s flight. A target without a
                        // sprite leaves the shot over its own starting x.
                        const float tx = target->getSprite() ? target->getSprite()->getPositionX() : s->getPositionX();
                        s->runAction(eng::Sequence::create(
                            eng::DelayTime::create(0), eng::JumpTo::create(0.75f, eng::Vec2(tx, 490), 150, 1)));
                    }
                }
            } else if (!target) {
                changeState(C_UNITSTATE::IDLE);
            }
            // Cleared whether or not a shot left, so an attack throws at most one.
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    // The state is tested again because the missing-target branch above may already have gone to
    // Idle.
    if (m_eState == C_UNITSTATE::ATTACK && m_fStateTimer < 0) {
        m_fStateTimer = 0;
        if (getTargetUnit())
            setRun(m_homePos);
        else
            setIdle();
    }
    return true;
}

bool C_MON_02::setStun() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN)) return false;
    // While this is set, setHit does not play the flinch clip over the stun clip.
    m_isStun = true;
    return changeState(C_UNITSTATE::STUN);
}

bool C_MON_02::updateStunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        setIdle();
        m_isStun = false;
    }
    return true;
}

// --- Hits

void C_MON_02::setOriginalColor() {
    if (m_pArmature) m_pArmature->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
}

// The flash lasts 0.05 s. Its action runs on the armature, so the stopAllActions calls on the
// sprite cannot cancel the step that restores the normal blend.
void C_MON_02::flashBody(bool additiveOnly) {
    if (!m_pArmature) return;
    if (!additiveOnly) m_pArmature->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
    m_pArmature->setBlendFunc(eng::BlendFunc::ADDITIVE);
    m_pArmature->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.05f), eng::CallFunc::create([this] { setOriginalColor(); })));
}

void C_MON_02::showHitArmature() {
    if (!m_pHitArmature) return;
    m_pHitArmature->setVisible(true);
    m_pHitArmature->getAnimation()->playWithIndex(0, -1, 0);
}

// The number pops up in 0.2 s, rises 100 points in 0.5 s, waits 0.1 s and removes itself. As a
// child of the sprite it moves along with the monster.
void C_MON_02::showNumber(double amount, bool critical) {
    C_DATA_MANAGER* dm = store();
    const eng::Size& box = m_pSprite->getContentSize();
    eng::Label* n = eng::Label::createWithBMFont("fonts/font.fnt", dm ? dm->setBigNum2(amount) : "");
    n->setScale(0);
    n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    n->setPosition(box.width / 2, box.height);
    if (critical) n->setColor(eng::Color3B(255, 0, 0));
    n->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, critical ? 2.5f : 1.5f)),
                           eng::FadeIn::create(0.2f)),
        eng::EaseOut::create(eng::MoveTo::create(0.5f, eng::Vec2(box.width / 2, box.height + 100)), 4.0f),
        eng::DelayTime::create(0.1f), eng::RemoveSelf::create()));
    m_pSprite->addChild(n, 1000);
}

bool C_MON_02::setHit(double damage, C_UNIT* attacker, int) {
    // No creator reaches it, and the rate is kept as it is: crit x 1000 against r(1000).
    const bool critical = attacker && C_BLOW_ROLLS::criticalByShare(attacker->getCrt(), eng::crand() % 1000);
    // A critical takes triple: 50 damage removes 150, and the number below shows 150 in red.
    if (critical) {
        m_dHp -= 3 * damage;
        sound("sounds/hit1.mp3");
        sound("sounds/mon_hit_critical.mp3");
    } else {
        m_dHp -= damage;
        sound("sounds/hit1.mp3");
    }
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp));
    showNumber(critical ? 3 * damage : damage, critical);
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
        return true;
    }
    // Clip only, the state stays: about half the hits on a plain monster and one in five on a
    // boss.
    if (eng::crand() % (m_isBoss ? 5 : 2) == 0 && !m_isStun) changeAni(C_UNITSTATE::HIT);
    // The real knock-back is a separate and rarer draw, one in 10 or one in 50 for a boss. It
    // moves the monster 200 to the right and ends in Idle.
    if (eng::crand() % (m_isBoss ? 50 : 10) == 0 && C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) {
        changeState(C_UNITSTATE::HIT);
        m_pSprite->stopAllActions();
        const eng::Vec2 p = m_pSprite->getPosition();
        m_pSprite->runAction(
            eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(p.x + 200, p.y)), 3.0f),
                                  eng::CallFunc::create([this] { setIdle(); })));
    }
    flashBody(false);
    showHitArmature();
    return true;
}

// Skill damage has no critical roll; the type alone chooses the push. A killing blow returns
// before any push, so the body dies where it stands.
bool C_MON_02::setSkillHit(double damage, int type, float, int, eng::Sprite*) {
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>((m_dHp - damage) * 100.0 / m_dMaxHp));
    m_dHp -= damage;
    showNumber(damage, false);
    if (m_dHp <= 0) {
        setDie();
        return true;
    }
    if (C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) changeState(C_UNITSTATE::HIT);
    // Running moves are dropped even when the Hit state was refused, so that they do not compete
    // with the push below.
    m_pSprite->stopAllActions();
    const float x = m_pSprite->getPositionX();
    // The window's right edge on the field as it has slid.
    const float W = C_UNITMGR::init()->fieldX(m_winSize.width);
    auto idle = eng::CallFunc::create([this] { setIdle(); });
    // Pushes by 50 only while the monster is left of the window's edge; past it, the move keeps x
    // and only settles the height.
    if (type == 7) {
        m_pSprite->runAction(eng::Sequence::create(
            eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(x < W ? x + 50 : x, kGround)), 2.0f), idle));
    } else if (type == 6) {
        // A chance of 80 beats the draws 0 to 79, so grade 0 falls 80 times in 100. With a skill
        // level of 20, each fall adds 0.2 s: 3.2 s the first time, 3.4 s the second.
        if (m_fSkillStunChance > eng::crand() % 100) {
            // Each knock-down lengthens the stun for good.
            if (C_DATA_MANAGER* dm = store()) m_fStateTime[C_UNITSTATE::STUN] += dm->getSkillLv(0, 5) * 0.01f;
            // From x 300 with a draw of 40 it lands at 390; the three lower and lower bounces stay
            // on that spot, and the stun starts only after the last.
            const float x0 = static_cast<float>(static_cast<int>(x) + eng::crand() % 100 + 50);
            m_pSprite->runAction(eng::Sequence::create(
                eng::JumpTo::create(0.5f, eng::Vec2(x0, kGround), 100, 1),
                eng::JumpTo::create(0.3f, eng::Vec2(x0, kGround), 50, 1),
                eng::JumpTo::create(0.1f, eng::Vec2(x0, kGround), 15, 1),
                eng::CallFunc::create([this] { setStun(); })));
        } else {
            m_pSprite->runAction(eng::Sequence::create(
                eng::EaseOut::create(eng::MoveTo::create(0.1f, eng::Vec2(x + 70, kGround)), 2.0f), idle));
        }
    } else if (type == 2) {
        // From x 300 with a draw of 20, x0 is 320 and the bounces land at 370, 400 and 380. Beyond
        // the edge plus 50 it bounces in place.
        const bool inside = x < W + 50;
        const float x0 = inside ? static_cast<float>(static_cast<int>(x) + eng::crand() % 50) : x;
        m_pSprite->runAction(eng::Sequence::create(
            eng::JumpTo::create(0.5f, eng::Vec2(inside ? x0 + 50 : x, kGround), 120, 1),
            eng::JumpTo::create(0.3f, eng::Vec2(inside ? x0 + 80 : x, kGround), 50, 1),
            eng::JumpTo::create(0.1f, eng::Vec2(inside ? x0 + 60 : x, kGround), 20, 1), idle));
    } else {
        m_pSprite->runAction(eng::Sequence::create(
            eng::EaseOut::create(eng::MoveTo::create(0.1f, eng::Vec2(x + 20, kGround)), 2.0f), idle));
    }
    flashBody(true);
    return true;
}

// The lightest hit: no critical, no push and no Hit state. The flash and number are shown even
// when the touch kills.
bool C_MON_02::setTouchHit(double damage) {
    sound("sounds/hit1.mp3");
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>((m_dHp - damage) * 100.0 / m_dMaxHp));
    m_dHp -= damage;
    if (m_dHp <= 0) setDie();
    flashBody(false);
    showNumber(damage, false);
    showHitArmature();
    return true;
}

// --- Death

bool C_MON_02::setDie() {
    // This test stands before everything else, so a refused change to Die throws no rewards and
    // starts no explosion.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    m_isDie = true;
    releaseTarget();
    C_DATA_MANAGER* dm = store();
    m_pExplosion = eng::Armature::create("pung");
    m_pExplosion->setPosition(m_pSprite->getPosition());
    m_pExplosion->getAnimation()->setSpeedScale(0.4f);
    m_pExplosion->getAnimation()->playWithIndex(0, -1, 0);
    m_pExplosion->setScale(m_isBoss ? 4.0f : 2.0f);
    // The explosion hangs on the field layer at the body's position, not on the body, so it keeps
    // its own scale and does not depend on the sprite.
    if (m_pBgLayer) m_pBgLayer->addChild(m_pExplosion, INT_MAX);
    if (m_isBoss && dm && !dm->getIsBatterySaving()) C_MONSTER_LOOT::finishParticle(m_pBgLayer);
    throwRewards();
    // Its own clock: 0.4 for a boss, 1.0 otherwise, whatever the game speed.
    C_BATTLE_CLOCK::setTimeScale(m_isBoss ? 0.4f : 1.0f);
    sound(m_isBoss ? "sounds/coins.mp3" : "sounds/coin3.mp3");
    return true;
}

bool C_MON_02::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    // The kill is counted here, on entering Dead, and not when the monster starts to die.
    if (C_DATA_MANAGER* dm = store()) dm->setDeadMonEa(1);
    changeState(C_UNITSTATE::DEAD);
    // Ends the slow motion that setDie starts for a boss.
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    return true;
}

// Draws each reward now and hands it to a flight whose callback pays on landing. The callbacks
// hold copied values and no pointer to this monster, so they do not need it to be alive by then.
void C_MON_02::throwRewards() {
    C_DATA_MANAGER* dm = store();
    const int s = dm ? dm->getNowStage() : 1;
    const float x = m_pSprite->getPositionX();
    C_REWARD_FLIGHT::Throw coin;
    coin.frame = "ui_main_gold.png";
    coin.jitter = 50;
    coin.spread = 240;
    coin.spreadFrom = -120;
    coin.grow = 0.5f;
    coin.bossScale = 1.0f;
    coin.scale = 0.75f;
    coin.firstDy = 0;
    coin.pauseStep = 0.1f;
    coin.flight = 0.7f;
    // With 300 gold and 4 coins each landing pays 75; a count of 0 gives a share of 0 instead of a
    // division by zero.
    coin.purse = eng::Vec2(m_winSize.width * 0.5f - 150, m_winSize.height - 40);
    // Each coin carries its share of this battle's gold, fixed now.
    const double share = m_dCoinCount > 0 ? m_dGold / m_dCoinCount : 0;
    // The count is a double: a count of 3 passes for k = 1, 2 and 3, which makes three coins.
    for (int k = 1; m_dCoinCount > k - 1; ++k)
        C_REWARD_FLIGHT::throwWith(coin, m_pBgLayer, x, m_isBoss, [share] {
            if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->addInGameGold(share);
            C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3");
        });
    // A boss on a stage divisible by 100 always drops: 1 diamond four times in five, otherwise 2
    // to 4. On other stages it drops 1 or 2 once in 20, and a plain monster 1 once in 200.
    int diamonds = 0;
    if (m_isBoss && s % 100 != 0)
        diamonds = eng::crand() % 20 == 0 ? eng::crand() % 2 + 1 : 0;
    else if (m_isBoss)
        diamonds = eng::crand() % 5 != 0 ? 1 : eng::crand() % 3 + 2;
    else
        diamonds = eng::crand() % 200 == 0 ? 1 : 0;
    // Starts from the coin's settings, so a change to the coin's spread or jitter also changes the
    // diamonds and the key.
    C_REWARD_FLIGHT::Throw dia = coin;
    dia.frame = "ui_main_dia.png";
    dia.flight = 1.0f;
    dia.purse = eng::Vec2(m_winSize.width * 0.5f + 86, m_winSize.height - 40);
    for (int i = 0; i < diamonds; ++i)
        C_REWARD_FLIGHT::throwWith(dia, m_pBgLayer, x, m_isBoss, [] {
            if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->addDia(1, false);
            C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3");
        });
    // Keys start at stage 101, and this return skips all that follows, so later drops not bound to
    // keys belong above it.
    if (s <= 100) return;
    m_nKeyColor = eng::crand() % 3;
    // A boss on stage 200, 300 and so on always drops a key, on others once in five; a plain
    // monster once in 200.
    const bool key = m_isBoss ? (s % 100 == 0 || eng::crand() % 5 == 0) : eng::crand() % 200 == 0;
    if (!key) return;
    static const char* const frames[3] = {"key_silver.png", "key_gold.png", "key_red.png"};
    C_REWARD_FLIGHT::Throw k = coin;
    k.frame = frames[m_nKeyColor];
    k.aliased = true;
    k.bossScale = k.scale = 4.0f;
    k.tag = m_nKeyColor;
    k.flight = 1.5f;
    // Each colour flies to its own place, 100, 150 or 200 right of the middle.
    k.purse = eng::Vec2(m_winSize.width * 0.5f + 100 + 50 * m_nKeyColor, m_winSize.height - 80);
    // Copied to a local so that the callback captures the number and not this monster.
    const int kind = m_nKeyColor;
    C_REWARD_FLIGHT::throwWith(k, m_pBgLayer, x, m_isBoss, [kind] { C_MONSTER_LOOT::payKey(kind); });
    sound("sounds/getitem.mp3");
}

/*
 * Drives a princess who fights at range beside the armature knight's shared behaviour. setUnit()
 * reads the chosen princess and her level from the progress record, then builds the body and the
 * hidden HP bar. An attack has two steps: setAttack() arms a delayed shot, and updateAttackState()
 * lobs it when the delay runs out, then sends her running or back to Idle. Hits lower her HP
 * directly and may push her back.
 */
#include "battle/units/copies/C_PVP_PRINCESS.h"

#include <climits>
#include <cstdio>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

const C_ARMATURE_KNIGHT::Traits C_PVP_PRINCESS::kTraits = {
    /*typeCode*/ 1,        /*regenerates*/ false, /*triesSkills*/ false, /*dropsRewards*/ false,
    /*speaks*/ false,      /*mpBar*/ false,       /*castsRight*/ false,  /*stunsOnSix*/ false,
    /*hidesAtDeath*/ false, /*shadow*/ false};

C_PVP_PRINCESS::C_PVP_PRINCESS() : C_ARMATURE_KNIGHT(kTraits) {
    // Must stay longer than the 0.33 s shot delay set in setAttack(), or the attack state would
    // end before the shot leaves.
    m_fStateTime[C_UNITSTATE::ATTACK] = 0.65f;
    C_BULLETMGR::init();
}

void C_PVP_PRINCESS::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 rally, int unitNumber, int, int, int,
                             int fifth, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged, float contact,
                             float) {
    // The base call comes first so that the values set below are the ones that last. The unnamed
    // arguments are ignored, and fixed values are passed in their place.
    C_UNIT::setUnit(layer, position, rally, unitNumber, 0, 0, 1, fifth, hitBox, walkSpeed, runSpeed, ranged, contact,
                    0);
    m_fContact = contact;
    m_isRanged = ranged;
    m_isDie = false;
    // setHit() and setSkillHit() do not test this flag, so calling them directly still lowers her
    // HP.
    m_isGod = true;
    m_nUnitType = 1;
    m_nSubType = fifth;
    m_nUnitNum = unitNumber;
    buildHitBox(position, hitBox, walkSpeed, runSpeed, rally);
    m_dHp = m_dMaxHp = m_dHpBase = 400;
    m_dMp = m_dMaxMp = 200;
    m_nPrincess = recordInt("princess_selected");
    char key[32];
    std::snprintf(key, sizeof key, "princess_level_%02d", m_nPrincess);
    const int q = recordInt(key);
    // The princess number raises the attack twice, through both factors: number 0 multiplies the
    // level value by 10 * 1 = 10, and number 2 by 10.4 * 1.6 = 16.64.
    m_dAtkLarge = m_dAtkLargeBase =
        C_DATA_MANAGER::getDestValue(1.066f, q) * (10 + 0.2 * m_nPrincess) * (1 + 0.3 * m_nPrincess);
    // Her ticks restore nothing: the amounts stay 0.
    m_fHpRevivalTime = m_fHpRevivalTurm = 10.0f;
    m_fMpRevivalTime = m_fMpRevivalTurm = 0.5f;
    m_pBgLayer = layer;
    char name[32];
    std::snprintf(name, sizeof name, "princess%03d", m_nPrincess);
    buildBody(std::string("images/armature/princess/") + name, name, "images/armature/princess/princess0");
    // The bar is placed from the body sprite's size, so buildBody() has to run before this.
    const eng::Size box = m_pSprite->getContentSize();
    m_pHpBar = makeBar("images/bar_hp.png", eng::Vec2(box.width / 2, box.height / 2 + 80));
    setHpbar(false);
    buildTextBox();
}

void C_PVP_PRINCESS::setHpbar(bool shown) {
    if (m_pHpBar) m_pHpBar->setVisible(shown);
}

bool C_PVP_PRINCESS::changeAni(E_STATE s) {
    if (!m_pArmature) return true;
    eng::ArmatureAnimation* a = m_pArmature->getAnimation();
    a->stop();
    a->setSpeedScale(1.0f);
    // The numbers are positions in the armature's animation list, so each princess's armature must
    // keep the same order of clips. This changes only the pose, not the state.
    switch (s) {
        case C_UNITSTATE::IDLE: a->playWithIndex(0); break;
        case C_UNITSTATE::WALK: a->playWithIndex(1); break;
        case C_UNITSTATE::RUN: a->playWithIndex(2); break;
        // Picks one of three attack clips, 3, 4 or 5, at random.
        case C_UNITSTATE::ATTACK: a->playWithIndex(3 + eng::crand() % 3); break;
        case C_UNITSTATE::SKILL_ATTACK:
            a->playWithIndex(6);
            sound("sounds/skill.mp3");
            break;
        case C_UNITSTATE::HIT: a->playWithIndex(7); break;
        case C_UNITSTATE::STUN: a->playWithIndex(8); break;
        case C_UNITSTATE::DIE: a->playWithIndex(9); break;
        default: break;
    }
    return true;
}

bool C_PVP_PRINCESS::updateIdleState(float) {
    if (m_isEnable) setRun(m_moveTarget);
    setOriginalColor();
    return true;
}

// Tests a circle of radius m_fContact around her position against the target's bounding box, so a
// wide target is reached before its centre comes within range.
bool C_PVP_PRINCESS::touches(C_UNIT* u) {
    return u && u->getSprite() && m_pSprite &&
           CircleIntersectsRect(m_pSprite->getPosition(), m_fContact, u->getSprite()->getBoundingBox());
}

bool C_PVP_PRINCESS::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    changeState(C_UNITSTATE::ATTACK);
    // The shot is only armed here; updateAttackState() counts this delay down and creates the
    // bullet.
    m_fAttackHitTime = 0.33f;
    setTargetUnit(target);
    m_isAttackPending = true;
    return true;
}

bool C_PVP_PRINCESS::updateAttackState(float dt) {
    // Disabling her in the middle of an attack sends her to Run before the timers move, so this
    // frame creates no shot.
    if (!m_isEnable) {
        changeState(C_UNITSTATE::RUN);
        return true;
    }
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        // With frames of 0.1 s the delay goes 0.23, 0.13, 0.03, -0.07, and the shot leaves on the
        // fourth frame.
        if (m_fAttackHitTime < 0) {
            C_UNIT* target = getTargetUnit();
            C_BULLETMGR* bullets = C_BULLETMGR::getInstance();
            if (target && bullets) {
                // The damage is worked out at launch, not when the shot lands.
                if (C_BULLET* shot = bullets->createBullet(1, static_cast<float>(blowOn(target)), 0, 0)) {
                    if (eng::Sprite* s = shot->getSprite()) {
                        s->setPosition(m_pSprite->getPositionX() - 70, m_pSprite->getPositionY());
                        if (m_pBgLayer) m_pBgLayer->addChild(s);
                        // It lands on the target's line (the arenas' ground), wherever that is.
                        const eng::Vec2 to = target->getSprite() ? target->getSprite()->getPosition() : s->getPosition();
                        // One hop of 0.75 s, 150 high, to the point where the target stood at
                        // launch; a target that moves on is not followed.
                        s->runAction(eng::JumpTo::create(0.75f, to, 150, 1));
                    }
                }
            } else if (!target) {
                changeState(C_UNITSTATE::IDLE);
            }
            // Cleared even when no bullet was made, so each attack tries to fire only once.
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    // The attack ends on its own timer, after the shot. With a target she runs on towards her move
    // target, otherwise she goes to Idle.
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        if (getTargetUnit())
            setRun(m_moveTarget);
        else
            changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_PVP_PRINCESS::setSkillAttack(eng::Node*, int, float) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    return true;
}

void C_PVP_PRINCESS::setOriginalColor() {
    if (m_pArmature) m_pArmature->setColor(eng::Color3B(255, 255, 255));
}

void C_PVP_PRINCESS::showDamage(double amount) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const eng::Size box = m_pSprite->getContentSize();
    eng::Label* n = eng::Label::createWithBMFont("fonts/font.fnt", dm ? dm->setBigNum2(amount) : "");
    n->setScale(0);
    n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    n->setPosition(box.width / 2, box.height);
    // The three effects run together and the spawn lasts as long as its longest part, so the
    // number pops up in 0.2 s, keeps rising until 0.5 s and is then removed.
    n->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.5f)), eng::FadeIn::create(0.2f),
                           eng::MoveTo::create(0.5f, eng::Vec2(box.width / 2, box.height + 100))),
        eng::RemoveSelf::create()));
    m_pSprite->addChild(n, 1000);
}

// Takes the damage as given, with no defence, miss or critical roll, and returns true whatever her
// state.
bool C_PVP_PRINCESS::setHit(double damage, C_UNIT*, int) {
    m_dHp -= damage;
    setBarPercent(m_pHpBar, m_dHp, m_dMaxHp);
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
    }
    const eng::Vec2 p = m_pSprite->getPosition();
    // One hit in four pushes her 10 to the left, but only from x = 80 on: at 80 she moves to 70,
    // and at 79 she stays, which keeps her from being pushed ever further left.
    if (p.x >= 80 && eng::crand() % 4 == 0) {
        changeAni(C_UNITSTATE::HIT);
        m_pSprite->runAction(eng::EaseOut::create(eng::MoveTo::create(0.1f, eng::Vec2(p.x - 10, p.y)), 2.0f));
    }
    // The red flash ends on white, the same colour that setOriginalColor() restores.
    if (m_pArmature)
        m_pArmature->runAction(eng::Sequence::create(eng::TintTo::create(0.05f, 200, 50, 50),
                                                     eng::TintTo::create(0.05f, 255, 255, 255)));
    showDamage(damage);
    return true;
}

bool C_PVP_PRINCESS::setSkillHit(double damage, int, float, int, eng::Sprite*) {
    setBarPercent(m_pHpBar, m_dHp - damage, m_dMaxHp);
    m_dHp -= damage;
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
    }
    const eng::Vec2 p = m_pSprite->getPosition();
    // Same chance and limit as in setHit(), but the push is 50, and when it ends setIdle() is
    // called to leave the hit pose.
    if (p.x >= 80 && eng::crand() % 4 == 0) {
        changeAni(C_UNITSTATE::HIT);
        m_pSprite->runAction(
            eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(0.1f, eng::Vec2(p.x - 50, p.y)), 2.0f),
                                  eng::CallFunc::create([this] { setIdle(); })));
    }
    showDamage(damage);
    sound("sounds/hit.mp3");
    return true;
}

bool C_PVP_PRINCESS::setDie() {
    // When the state table refuses Die nothing changes, so her target and m_isDie are touched only
    // after the death is accepted.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    setTargetUnit(nullptr);
    m_isDie = true;
    eng::log("hero die log");
    return true;
}

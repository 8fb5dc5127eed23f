/*
 * Drives an armature-drawn fighter from set-up through orders, blows and death. setUnit builds the
 * hit box sprite and hangs the armature and HP bar on it, so moving the sprite moves them too.
 * Orders and blows first ask C_UNITSTATE::changeState whether the step from m_eState is allowed
 * and return false if it is not. The member changeState picks the animation, then passes the state
 * to the base class. A skill blow that does not kill goes on to knockBack, whose last action sets
 * idle or stun, and idle sends the hero running to m_moveTarget.
 */
#include "battle/units/prototype/C_HERO.h"

#include <cstdlib>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_FIGHTER_PARTS.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureBone.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_TEXTBOX.h"

namespace {
const char* const kArmatureDir = "images/armature/IronVigil/IronVigil0/";

// The knock-down skill's level in the server's last reply (0 when absent).
int knockDownLevel() {
    // Each lookup step falls back to level 0. The object test comes before the key lookup because
    // JsonCpp does not accept a string key on an array or a plain value. The level may arrive as a
    // number or as text, so 12 and "12" both give 12, while text that does not start with a number
    // gives 0.
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    if (!server) return 0;
    const Json::Value& root = server->getJsonRoot();
    if (!root.isObject()) return 0;
    const Json::Value& v = root["skill_level_05"];
    if (v.isNumeric()) return v.asInt();
    if (v.isString()) return std::atoi(v.asCString());
    return 0;
}

void say(eng::Node* box, const char* text) {
    // A null box, or one that is not a C_TEXTBOX, fails the cast and the line is dropped, so
    // callers pass m_pTextBox unchecked.
    if (auto* t = dynamic_cast<C_TEXTBOX*>(box)) t->setTextbox(text, 24, 2.0f);
}
}  // namespace

C_HERO::C_HERO() {
    C_BULLETMGR::getInstance();
    C_BULLETMGR::init();
}

void C_HERO::sound(const char* name) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(name);
}

void C_HERO::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 post, int unitNumber, int, int, int, int extra,
                     eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged, float reach, float) {
    C_UNIT::setUnit(layer, position, post, unitNumber, 0, 0, 0, extra, hitBox, walkSpeed, runSpeed, ranged, reach, 0);
    if (unitNumber == 3) m_isGod = true;
    m_isRanged = ranged;
    m_isDie = false;
    m_fReach = reach;
    m_nUnitType = 0;
    m_nExtra = extra;
    m_nUnitNum = unitNumber;

    m_pSprite = C_FIGHTER_PARTS::hitBox(hitBox, position);
    m_fGround = position.y;
    m_fWalkSpeed = walkSpeed;
    m_fRunSpeed = runSpeed;
    m_moveTarget = post;

    m_dHp = m_dMaxHp = m_dHpBase = 200;
    m_dMp = m_dMaxMp = 100;
    m_dAtkSmall = m_dAtkSmallBase = 20;
    m_dAtkLarge = m_dAtkLargeBase = 30;
    m_fHpRevivalTime = m_fHpRevivalTurm = 10.0f;
    m_fMpRevivalTime = m_fMpRevivalTurm = 0.5f;
    m_pBgLayer = layer;

    // Two sheets share one description: the body on the first, the skill glow on the second.
    eng::ArmatureDataManager* data = eng::ArmatureDataManager::getInstance();
    const std::string dir = kArmatureDir;
    for (const char* sheet : {"IronVigil0", "IronVigil1"})
        data->addArmatureFileInfo(dir + sheet + ".png", dir + sheet + ".plist", dir + "IronVigil.ExportJson");
    const eng::Size box = m_pSprite->getContentSize();
    m_pArmature = eng::Armature::create("IronVigil");
    // Without its art the hero still gets a hit box and an HP bar; the later uses of m_pArmature
    // test it for null.
    if (m_pArmature) {
        // Child coordinates count from the box's lower left corner: a box of 100 x 120 puts the
        // armature at (50, 40), 20 below the middle.
        m_pArmature->setPosition(box.width / 2, box.height / 2 - 20);
        m_pArmature->getAnimation()->playWithIndex(1);
        m_pArmature->getAnimation()->setSpeedScale(1.0f);
        m_pArmature->setScale(1.0f);
        m_pSprite->addChild(m_pArmature);
    }
    if (layer) layer->addChild(m_pSprite);

    m_pHpBar = eng::ProgressTimer::create(eng::Sprite::create("images/bar_hp.png"));
    m_pHpBar->setType(eng::ProgressTimer::Type::BAR);
    m_pHpBar->setPercentage(100);
    // The midpoint at the left edge and a change rate along x only make the bar shrink towards the
    // left at full height.
    m_pHpBar->setMidpoint(eng::Vec2(0, 0.5f));
    m_pHpBar->setBarChangeRate(eng::Vec2(1, 0));
    m_pHpBar->setPosition(box.width / 2, -50);
    m_pSprite->addChild(m_pHpBar);
}

float C_HERO::hpPercent() const { return m_pHpBar ? m_pHpBar->getPercentage() : 0.0f; }

void C_HERO::setHpbar(bool visible) {
    if (m_pHpBar) m_pHpBar->setVisible(visible);
}

// --- Frame and states

bool C_HERO::update1(float dt) {
    setRevival(dt);
    return C_UNIT::update1(dt);
}

bool C_HERO::changeState(E_STATE s) {
    // The animation restarts whatever the base class answers, so callers here make the C_UNITSTATE
    // check first.
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_HERO::changeAni(E_STATE s) {
    if (!m_pArmature) return;
    eng::ArmatureAnimation* a = m_pArmature->getAnimation();
    a->stop();
    // Back to normal speed first, or the 1.5 of an attack would carry over into the next movement.
    a->setSpeedScale(1.0f);
    eng::ArmatureBone* bg = m_pArmature->getBone("bg");
    switch (s) {
        case C_UNITSTATE::IDLE:
            a->playWithIndex(0);
            // Only idle hides this bone again. The other states leave its opacity alone, so the
            // 150 set by a skill attack stays until the next idle.
            if (bg) bg->setOpacity(0);
            say(m_pTextBox, "기본상태");
            break;
        case C_UNITSTATE::WALK:
        case C_UNITSTATE::RUN: a->playWithIndex(1); break;
        case C_UNITSTATE::ATTACK:
            a->setSpeedScale(1.5f);
            a->playWithIndex(3);
            break;
        case C_UNITSTATE::SKILL_ATTACK:
            a->playWithIndex(3);
            if (bg) bg->setOpacity(150);
            sound("sounds/skill.mp3");
            say(m_pTextBox, "스킬공격!!");
            break;
        case C_UNITSTATE::HIT:
        case C_UNITSTATE::STUN:
        case C_UNITSTATE::DIE: a->playWithIndex(0); break;
        default: break;
    }
}

bool C_HERO::updateIdleState(float) {
    // Idle is a passing state: after a push has ended in setIdle, this is what brings the hero
    // back to its post.
    setRun(m_moveTarget);
    setOriginalColor();
    return true;
}

bool C_HERO::updateStunState(float dt) {
    return countDownStun(dt);
}

void C_HERO::setOriginalColor() {
    if (m_pArmature) m_pArmature->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
}

// --- Orders

bool C_HERO::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    changeState(C_UNITSTATE::ATTACK);
    // Both moments are shares of m_fAttackSpeed, so they stretch with the swing and the sound
    // stays ahead of the hit: at 1.0 they are 0.1 and 0.166, at 2.0 they are 0.2 and 0.332.
    m_fHitTime = m_fAttackSpeed * 0.166f;
    m_fSoundTime = m_fAttackSpeed * 0.1f;
    m_isAttackPending = true;
    setTargetUnit(target);
    return true;
}

bool C_HERO::setSkillAttack(eng::Node*, int, float, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    return true;
}

bool C_HERO::setStun() {
    return enterStun(false);
}

bool C_HERO::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    // Drops the target so that a dying hero no longer holds on to another unit.
    setTargetUnit(nullptr);
    return true;
}

bool C_HERO::setDead() {
    return enterDead(false);
}

// --- Hits

void C_HERO::showNumber(double amount, bool critical, float pause) {
    C_FIGHTER_PARTS::showDamageNumber(m_pSprite, amount, critical, pause);
}

bool C_HERO::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    const double d = C_BLOW_ROLLS::shareMeleeDamage(damage, m_fDef);
    if (m_pHpBar) m_pHpBar->setPercentage(static_cast<float>((m_dHp - d) * 100 / m_dMaxHp));
    // Without an attacker there is no critical blow and no random number is drawn. Otherwise the
    // roll is 0 to 999 against the attacker's critical value.
    const bool critical = attacker && C_BLOW_ROLLS::criticalByShare(attacker->getCrt(), eng::crand() % 1000);
    // A critical blow costs three times the reduced damage: with d = 30 the hero loses 90 and goes
    // from 200 HP to 110.
    const double taken = critical ? 3 * d : d;
    m_dHp -= taken;
    sound("sounds/hit1.mp3");
    if (critical) sound("sounds/mon_hit_critical.mp3");
    showNumber(taken, critical, 0.1f);
    if (m_dHp <= 0) {
        // HP is held at 0, never negative. The early return keeps the hit pose and the spark from
        // covering the death animation.
        m_dHp = 0;
        setDie();
        return true;
    }
    // One blow in four, when the two lowest random bits are 0, shows the hit pose. Only the
    // animation changes, not the state, so a run or an attack goes on.
    if ((eng::crand() & 3) == 0) changeAni(C_UNITSTATE::HIT);
    if (m_pHitArmature) {
        m_pHitArmature->setVisible(true);
        m_pHitArmature->getAnimation()->playWithIndex(0, -1, 0);
    }
    return true;
}

bool C_HERO::setSkillHit(double damage, int kind, float, int, eng::Sprite*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    // Skill damage skips both the defence and the critical roll: 50 damage on 200 of 200 HP leaves
    // the bar at 75.
    if (m_pHpBar) m_pHpBar->setPercentage(static_cast<float>((m_dHp - damage) * 100 / m_dMaxHp));
    m_dHp -= damage;
    showNumber(damage, false, 0.3f);
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
        return true;
    }
    changeState(C_UNITSTATE::HIT);
    // Ends a push still under way. Otherwise two moves would pull at the sprite, and the older one
    // would still call setIdle or setStun at its end.
    m_pSprite->stopAllActions();
    knockBack(kind);
    if (m_pArmature) {
        // The additive blend brightens the armature for 0.05 s. It runs on the armature, not the
        // sprite, so the sprite's stopAllActions does not cut it short.
        m_pArmature->setBlendFunc(eng::BlendFunc::ADDITIVE);
        m_pArmature->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.05f), eng::CallFunc::create([this] { setOriginalColor(); })));
    }
    return true;
}

void C_HERO::knockBack(int kind) {
    const float x = m_pSprite->getPositionX();
    const float W = m_winSize.width;
    // Pushes land on the hero's own ground line (the line it was set up on).
    const float y = m_fGround;
    // The closing callback runs long after knockBack has returned, so it holds stun by value. The
    // two helpers below may capture by reference because they are called at once.
    auto then = [this](bool stun) {
        return eng::CallFunc::create([this, stun] { stun ? (void)setStun() : (void)setIdle(); });
    };
    auto slide = [&](float to, float t) {
        m_pSprite->runAction(eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(t, eng::Vec2(to, y)), 2.0f),
                                                   then(false)));
    };
    auto bounce = [&](eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, float h1, float h2, float h3, bool stun) {
        m_pSprite->runAction(eng::Sequence::create(eng::JumpTo::create(0.5f, a, h1, 1), eng::JumpTo::create(0.3f, b, h2, 1),
                                                   eng::JumpTo::create(0.1f, c, h3, 1), then(stun)));
    };
    // Drops the fraction of x for the random landing points, so 300.7 counts as 300.
    const auto whole = static_cast<float>(static_cast<int>(x));
    if (kind == 7) {
        // At or beyond the window's width the target is the current x. The slide still runs,
        // because its end is what sets idle.
        slide(x < W ? x - 50 : x, 0.2f);
    } else if (kind == 6 && m_nStunChance > eng::crand() % 100) {
        // Reached only when the roll of 0 to 99 is below m_nStunChance, so a chance of 0 never
        // gets here and 100 always does. A failed roll falls through to the short slide at the
        // end.
        m_isStun = true;
        m_fStateTime[C_UNITSTATE::STUN] += 0.01f * static_cast<float>(knockDownLevel());
        // Lands 80 to 179 to the left: from x = 300 somewhere between 121 and 220. All three
        // bounces share that point.
        const eng::Vec2 to(whole - static_cast<float>(eng::crand() % 100) - 80, y);
        bounce(to, to, to, 100, 50, 15, true);
    } else if (kind == 2 && x < W) {
        // From x = 300 with a roll of 10, x2 is 290 and the bounces land at 250, 280 and 260, each
        // lower and shorter than the last, 0.9 s in all.
        const float x2 = whole - static_cast<float>(eng::crand() % 30);
        bounce({x2 - 40, y}, {x2 - 10, y}, {x2 - 30, y}, 100, 40, 15, false);
    } else if (kind == 2) {
        bounce({x, y}, {x, y}, {x, y}, 120, 50, 20, false);
    } else {
        // The default for other kinds: 20 to the left in 0.1 s, then idle.
        slide(x - 20, 0.1f);
    }
}

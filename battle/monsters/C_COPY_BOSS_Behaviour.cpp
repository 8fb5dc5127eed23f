// C_COPY_BOSS: the frame update, the idle choice, the run to the hero, the melee blow and the
// skill patterns.
#include <climits>

#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/monsters/C_COPY_BOSS.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

namespace {
// Drives the boss frame by frame once it is set up. update1 counts the buff and skill timers down;
// when an idle spell ends in contact with the target, updateIdleState picks a skill, a buff or a
// melee blow, and otherwise sends the boss to its post. setAttack loads the moments of a blow that
// updateAttackState then counts down, landing the damage when the hit moment passes. The attack,
// skill and stun states return to Idle when their time runs out, which starts the choice again.
bool allowed(C_UNITSTATE::E_STATE from, C_UNITSTATE::E_STATE to) { return C_UNITSTATE::changeState(from, to); }

C_UNIT* nearHero() { return C_UNITMGR::getInstance() ? C_UNITMGR::getInstance()->getNearHero() : nullptr; }
}  // namespace

bool C_COPY_BOSS::update1(float dt) {
    m_fBuffTimer -= dt;
    m_fSkillTimer -= dt;
    return C_UNIT::update1(dt);
}

bool C_COPY_BOSS::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer >= 0) return true;
    C_UNIT* target = getTargetUnit();
    if (touches(target)) {
        m_pSprite->stopAllActions();
        bool chose = false;
        // The timer restarts before the draw, so a try that yields neither skill nor buff also
        // waits 3 s, and the melee blow below takes its place. With the starting timers of 5 and
        // 10 s, the first buff cannot come before about 10 s.
        if (m_fSkillTimer < 0) {
            m_fSkillTimer = 3;
            if (eng::crand() % 2 == 0) {
                setSkillAttack(m_pBgLayer, m_nSkillKind, 0);
                chose = true;
            } else if (m_fBuffTimer < 0) {
                setBuffSkill(m_nSkillKind);
                m_fBuffTimer = kind().worldBoss ? 5.0f + static_cast<float>(eng::crand() % 6) : 5.0f;
                chose = true;
            }
        }
        if (!chose) setTarget(target);
    } else {
        setRun(m_homePos);
    }
    setOriginalColor();
    return true;
}

bool C_COPY_BOSS::updateRunState(float) {
    return chaseTarget(nearHero(), [this](C_UNIT* u) { return touches(u); });
}

bool C_COPY_BOSS::setAttack(C_UNIT* target) {
    if (!allowed(m_eState, C_UNITSTATE::ATTACK)) return false;
    const float c = kind().attackCycle, s = getAttackSpeed();
    // The Attack time loaded here is the one worked out before this blow; the moments use the
    // speed now.
    changeState(C_UNITSTATE::ATTACK);
    // Cycle 5 at speed 1 puts the sound at 0.5 s and the blow at 0.875 s; at speed 0.75 they come
    // at 0.375 s and about 0.656 s.
    m_fAttackHitTime = c * 0.175f * s;
    m_fAttackSoundTime = c * 0.1f * s;
    m_fStateTime[C_UNITSTATE::ATTACK] = c * 0.5f * s;
    m_isAttackPending = true;
    setTargetUnit(target);
    return true;
}

bool C_COPY_BOSS::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    // m_isAttackPending lets one setAttack land one blow: it is cleared when the hit moment
    // passes, while the state runs on until its own timer ends.
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        if (m_fAttackHitTime < 0) {
            if (C_UNIT* target = getTargetUnit())
                target->setHit(rollDamage(), this, 0);
            else
                changeState(C_UNITSTATE::IDLE);
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
        m_fAttackSoundTime -= dt;
        if (m_fAttackSoundTime < 0) {
            // Two at once sound as one louder blow; the world boss's is one.
            sound("sounds/boom1.mp3");
            if (!kind().worldBoss) sound("sounds/boom1.mp3");
            // Set to 1 s to keep the sound from repeating before the blow, which at cycle 5 and
            // speed 1 follows 0.375 s later and stops this countdown.
            m_fAttackSoundTime = 1;
        }
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_COPY_BOSS::updateSkillAttackState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_COPY_BOSS::updateStunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        // Named through C_UNIT so that no override of setIdle runs.
        C_UNIT::setIdle();
        m_isStun = false;
    }
    return true;
}

// m_eState is left as it was, so the current state's timer runs on beneath the pose. The sound
// depends on m_nSkillKind, which setUnit fills.
bool C_COPY_BOSS::setSkillAttack() {
    if (!allowed(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    const Kind& k = kind();
    if (m_pSkeleton) m_pSkeleton->setAnimation(0, k.girl ? "skill_attack_02" : "skill_attack_01", false);
    const int type = m_nSkillKind;
    if (k.girl)
        sound(type == 2 ? "sounds/girl_skill_attack.mp3" : "sounds/upper_hit.mp3");
    else
        sound(type == 1 ? "sounds/skill_16_dragon.mp3" : "sounds/upper_hit.mp3");
    return true;
}

// Creates count skills in one go; the i-th is passed step * i, so five with step 0.5 get 0, 0.5,
// 1, 1.5 and 2. Without the skill manager nothing is created.
void C_COPY_BOSS::raidSkills(eng::Node* layer, int kind, int count, float dx, int jitter, float y, float damage,
                             float step, int n) {
    C_RAID_SKILLMGR* skills = C_RAID_SKILLMGR::getInstance();
    if (!skills) return;
    for (int i = 0; i < count; ++i) {
        float x = m_pSprite->getPositionX() + dx;
        // A jitter of 10 adds 1 to 10 to x; 0 skips the draw, which also avoids a remainder by
        // zero.
        if (jitter > 0) x += static_cast<float>(eng::crand() % jitter + 1);
        skills->createSkill(layer, kind, eng::Vec2(x, y), damage, step * static_cast<float>(i), n);
    }
}

bool C_COPY_BOSS::setSkillAttack(eng::Node* layer, int skill, float) {
    if (!allowed(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    const Kind& k = kind();
    changeState(C_UNITSTATE::SKILL_ATTACK);
    C_UNIT* target = getTargetUnit();
    // Read once at the cast: each skill of a series carries a share of this HP, whatever earlier
    // ones have taken by then. Without a target the shares are 0.
    const double hp = target ? target->getHp() : 0, maxHp = target ? target->getMaxHp() : 0;
    const float magic = static_cast<float>(m_dAtkMagic);
    const float x = m_pSprite->getPositionX();
    switch (skill) {
        case 1:
            if (k.worldBoss) {
                C_WORLDBOSS_SKILLMGR* falls = C_WORLDBOSS_SKILLMGR::getInstance();
                if (!falls) break;
                // Either one skill of nine tenths of the target's HP or ten of a fifth: at 1000
                // HP, 900 once or 200 ten times.
                if (eng::crand() % 2 == 0) {
                    falls->createSkill(layer, 1, eng::Vec2(m_pSprite->getPositionX() - 160, 120),
                                       static_cast<float>(hp * 0.9), 0, 1);
                } else {
                    for (int i = 0; i < 10; ++i)
                        falls->createSkill(layer, 1,
                                           eng::Vec2(m_pSprite->getPositionX() - 150 + (eng::crand() % 10 + 1), 120),
                                           static_cast<float>(hp * 0.2), 0.4f * static_cast<float>(i), 1);
                }
            } else if (eng::crand() % 2 == 1) {
                raidSkills(layer, 1, 5, -120, 10, 120, static_cast<float>(hp * 0.2), 0.5f, 1);
            } else {
                raidSkills(layer, 1, 1, -110, 0, 120, static_cast<float>(hp * 0.8), 0, 1);
            }
            break;
        case 2:
            if (k.girl) {
                raidSkills(layer, 2, 10, -120, 10, 110, static_cast<float>(hp * 0.1), 0.2f, 2);
            } else if (C_UNITMGR* units = C_UNITMGR::getInstance()) {
                const float W = m_winSize.width;
                units->createMon(m_pBgLayer, eng::Vec2(W / 2 + 150, 260), eng::Vec2(W / 2 + 40, 260), 10, 0, 0, 11, 1,
                                 eng::Rect(0, 0, 120, 120), 2, 2, false, 0, 0);
            }
            break;
        case 3:
            if (!k.ownSkillThree) {
                if (C_RAID_SKILLMGR* skills = C_RAID_SKILLMGR::getInstance())
                    for (int i = 0; i < 5; ++i)
                        skills->createSkill(layer, 3, eng::Vec2(m_pSprite->getPositionX() - 100, 120), magic,
                                            0.25f * static_cast<float>(i), 1);
                break;
            }
            // The two later patterns reckon from maximum HP, so they do not weaken as the target
            // does. With 500 of 2000 HP left, the first carries 100 a skill, the second 400 and
            // the third 600.
            switch (eng::crand() % 3) {
                case 0: raidSkills(layer, 3, 8, -120, 10, 120, static_cast<float>(hp * 0.2), 0.25f, 0); break;
                case 1: raidSkills(layer, 4, 3, -120, 10, 120, static_cast<float>(maxHp * 0.2), 0.25f, 0); break;
                default: {
                    auto* set = eng::SkeletonNode::createWithFiles("images/skill/skill_set/skill_set.json",
                                                                   "images/skill/skill_set/skill_set.atlas", 1);
                    set->setAnimation(0, "skill_1_attack", false);
                    set->setTimeScale(1.5f);
                    set->setOpacity(255);
                    set->setScale(0.3f);
                    set->setScaleX(-0.3f);
                    set->setColor(eng::Color3B(200, 200, 255));
                    set->setPosition(x + 50, 80);
                    if (m_pBgLayer) m_pBgLayer->addChild(set, INT_MAX - 1);
                    raidSkills(layer, 5, 1, 60, 0, 120, static_cast<float>(maxHp * 0.3), 0, 0);
                    break;
                }
            }
            break;
        case 4:
            // The draw runs from 0 to 19, so each skill starts 110 to 91 left of the boss, and its
            // damage is the boss's magic attack instead of a share of the target's HP.
            if (C_RAID_SKILLMGR* skills = C_RAID_SKILLMGR::getInstance())
                for (int i = 0; i < 5; ++i)
                    skills->createSkill(layer, 4, eng::Vec2(m_pSprite->getPositionX() - 110 + eng::crand() % 20, 120),
                                        magic, 0.25f * static_cast<float>(i), 1);
            break;
        case 5:
            if (C_MON_SKILLMGR* skills = C_MON_SKILLMGR::getInstance())
                for (int i = 0; i < 5; ++i)
                    skills->createSkill(layer, 5, eng::Vec2(m_pSprite->getPositionX() - 100, 120), magic,
                                        0.25f * static_cast<float>(i), 1, true, 120, 60, 0, 1, false);
            break;
        // An unknown kind has already entered the skill state above, so it still poses and returns
        // true.
        default: break;
    }
    return true;
}

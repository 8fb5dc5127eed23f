/*
 * Drives a fighter round a loop: idle sends it running to its post, the run state looks for a
 * target until the two boxes meet, and the attack state lands one delayed blow and returns to
 * idle. setUnit has to come first, because it makes the hit-box sprite that carries the skeleton,
 * bar and marks, and reads the stats and timings the states use. Damage enters through setHit,
 * setSkillHit and setTouchHit, which take it from m_dHp and call setDie once nothing is left.
 * State changes pass through changeAni, where the hero also updates its run and attack flags.
 */
#include "battle/units/prototype/C_TRIAL_FIGHTER.h"

#include <climits>
#include <cstdio>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_FIGHTER_PARTS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// The double's fixed skill costs and cool times (skills 8..15: 100 MP, 15 s).
const double kCopyCost[8] = {20, 30, 30, 20, 35, 35, 40, 50};
const float kCopyCool[8] = {8, 10, 10, 8, 12, 12, 15, 18};
}  // namespace

C_TRIAL_FIGHTER::C_TRIAL_FIGHTER(const Traits& traits) : m_traits(traits) {
    m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
    C_BULLETMGR::getInstance();
    C_BULLETMGR::init();
}

void C_TRIAL_FIGHTER::sound(const char* name) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(name);
}

// The listed numbers count only while a bought costume is worn: number 4 gives true with the
// purchase flag set and false without it.
bool C_TRIAL_FIGHTER::girlVoice() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm || !dm->getIsSelectPurchaseCostume()) return false;
    const int n = dm->getCostumeSelectedNum(0);
    return n == 1 || n == 4 || n == 5 || n == 7 || n == 9;
}

void C_TRIAL_FIGHTER::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 post, int unitNumber, int, int,
                              int typeCode, int extra, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                              float reach, float) {
    // The two numbers after the unit number and the last argument reach the base as 0, whatever
    // the caller passed.
    C_UNIT::setUnit(layer, position, post, unitNumber, 0, 0, typeCode, extra, hitBox, walkSpeed, runSpeed, ranged,
                    reach, 0);
    const bool copy = m_traits.copy;
    setFighterFlags(typeCode, unitNumber, ranged, false);
    if (!copy) m_isBoss = true;
    m_fAttackArea = reach;
    m_nExtra = extra;

    m_pSprite = C_FIGHTER_PARTS::hitBox(hitBox, position);
    m_fWalkSpeed = walkSpeed;
    m_fRunSpeed = runSpeed;
    m_moveTarget = post;

    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const int c = dm ? dm->getCharacterType() : 0;
    // Reads one stat of the selected character through a getter pointer. Without a store every
    // stat is 0, m_dMaxHp included, so the hit code tests m_dMaxHp > 0 before dividing by it.
    auto stat = [&](double (C_DATA_MANAGER::*get)(int) const) { return dm ? (dm->*get)(c) : 0.0; };
    auto f = [](double v) { return static_cast<float>(v); };
    m_dHp = m_dMaxHp = m_dHpBase = stat(&C_DATA_MANAGER::getHp);
    m_dMp = m_dMaxMp = stat(&C_DATA_MANAGER::getMp);
    m_dAtkSmall = m_dAtkSmallBase = stat(&C_DATA_MANAGER::getATK_Min);
    m_dAtkLarge = m_dAtkLargeBase = stat(&C_DATA_MANAGER::getATK_Max);
    m_fDef = f(stat(&C_DATA_MANAGER::getDEF));
    m_fCrt = f(stat(&C_DATA_MANAGER::getCRTP));
    m_dAtkMagic = stat(&C_DATA_MANAGER::getMAGIC);
    m_fDefMagic = f(stat(&C_DATA_MANAGER::getMagicDEF));
    m_fCrtDmg = f(stat(&C_DATA_MANAGER::getCrtDmg));
    m_fPen = f(stat(&C_DATA_MANAGER::getPEN));
    m_fAcc = f(stat(&C_DATA_MANAGER::getACC));
    m_fDod = f(stat(&C_DATA_MANAGER::getDOD));
    m_fDie = f(stat(&C_DATA_MANAGER::getDIE));
    m_fDieDef = m_fCrtDef = m_fCrtDmgDef = 0;
    m_fAtkTree = f(stat(&C_DATA_MANAGER::getATK_TREE));
    m_fAtkFire = f(stat(&C_DATA_MANAGER::getATK_FIRE));
    m_fAtkWater = f(stat(&C_DATA_MANAGER::getATK_WATER));
    m_fAtkLight = f(stat(&C_DATA_MANAGER::getATK_LIGHT));
    m_fAtkDark = f(stat(&C_DATA_MANAGER::getATK_DARK));
    // Only the hero records these six bases; the HP, attack and attack speed bases are filled for
    // both.
    if (!copy) {
        m_fDefBase = m_fDef;
        m_fCrtBase = m_fCrt;
        m_dAtkMagicBase = m_dAtkMagic;
        m_fPenBase = m_fPen;
        m_fAccBase = m_fAcc;
        m_fDodBase = m_fDod;
    }
    m_fAttackSpeedBase = m_fAttackSpeed;
    // m_fAttackSpeed is a duration, so a larger value means a slower swing: 1.0 gives an attack
    // state of 0.5 s.
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed * 0.5f;
    for (int i = 0; i < 16; ++i) {
        if (copy) {
            m_dSkillMp[i] = i < 8 ? kCopyCost[i] : 100;
            m_fSkillCoolTime[i] = i < 8 ? kCopyCool[i] : 15.0f;
        } else {
            m_dSkillMp[i] = dm ? dm->getSkillNeedMp(c, i) : 0;
            m_fSkillCoolTime[i] = f(dm ? dm->getSkillCooltimeValue(c, i) : 0);
        }
    }
    m_fHpRevivalTime = m_fHpRevivalTurm = 6.0f;
    m_fMpRevivalTime = m_fMpRevivalTurm = 15.0f;
    const double hpRes = copy ? 0 : stat(&C_DATA_MANAGER::getHP_RES);
    const double mpRes = copy ? 0 : stat(&C_DATA_MANAGER::getMP_RES);
    // The base amount is 2 % of full HP, and the store's HP_RES adds to that fraction. With 5000
    // HP and 0.01 the hero gets 5000 * 0.03 = 150, the double 100.
    m_fHpRevival = m_fHpRevivalBase = f(m_dHp * (hpRes + 0.02));
    m_fMpRevival = f(m_dMp * (mpRes + 0.02));
    m_pBgLayer = layer;
    if (!copy) m_fStunChance = 100;
    eng::log("critical percent = %.2f", static_cast<double>(m_fCrt));

    // The costume of character 0, from the paid table when a bought one is worn.
    const char* table = dm && dm->getIsSelectPurchaseCostume() ? "pay_costume_info" : "costume_info";
    // Table rows start at 1, so costume 0 reads row 1. The look comes from character 0 even when
    // the stats above belong to another character.
    const int row = dm ? dm->getCostumeSelectedNum(0) + 1 : 1;
    const std::string json = dm ? dm->getXmlGameData(table, row, 11) : "";
    const std::string atlas = dm ? dm->getXmlGameData(table, row, 12) : "";
    const eng::Size box = m_pSprite->getContentSize();
    const float w = box.width, h = box.height;
    // The skeleton may be null when its files give none. The fighter then still runs, hits and
    // dies undrawn, so each use of m_pSkeleton needs its test.
    m_pSkeleton = eng::SkeletonNode::createWithFiles(json, atlas, 1.0f);
    if (m_pSkeleton) {
        m_pSkeleton->setAnimation(0, "idle", true);
        m_pSkeleton->setTimeScale(2.0f);
        m_pSkeleton->setScale(copy ? 0.15f : 0.1f);
        if (copy) m_pSkeleton->setColor(eng::Color3B(0, 0, 0));
        m_pSkeleton->setPosition(w / 2, h / 2 - 30);
        m_pSprite->addChild(m_pSkeleton);
    }
    if (copy) m_pHpBar = C_FIGHTER_PARTS::addMonsterBar(m_pSprite, 40, INT_MAX, m_pHpBarSprite);
    m_pHitEffect = C_FIGHTER_PARTS::addHitSpark(m_pSprite);
    if (layer) layer->addChild(m_pSprite, INT_MAX);
}

float C_TRIAL_FIGHTER::hpPercent() const { return m_pHpBar ? m_pHpBar->getPercentage() : -1.0f; }

void C_TRIAL_FIGHTER::setHpbar(bool visible) {
    if (m_pHpBar) m_pHpBar->setVisible(visible);
    if (eng::Node* frame = m_pSprite ? m_pSprite->getChildByName("hp_frame") : nullptr) frame->setVisible(visible);
}

void C_TRIAL_FIGHTER::showHitSpark() {
    // The spark is held as a plain node, so the cast finds the skeleton again; a missing spark, or
    // a node of another kind, shows nothing.
    auto* spark = dynamic_cast<eng::SkeletonNode*>(m_pHitEffect);
    if (!spark) return;
    spark->setVisible(true);
    spark->setAnimation(0, "animation", false);
}

bool C_TRIAL_FIGHTER::touches(C_UNIT* u) {
    return u && u->getSprite() && m_pSprite &&
           u->getSprite()->getBoundingBox().intersectsRect(m_pSprite->getBoundingBox());
}

// --- Frame and states

bool C_TRIAL_FIGHTER::update1(float dt) {
    setRevival(dt);
    return C_UNIT::update1(dt);
}

bool C_TRIAL_FIGHTER::changeState(E_STATE s) {
    // The animation goes first, so changeAni still sees the old m_eState, and it switches whatever
    // the base call returns. Callers that may be refused, such as setAttack, ask the state table
    // beforehand.
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_TRIAL_FIGHTER::play(const char* name, bool loop) {
    // The name is kept even without a skeleton, so getAnimationName still tells which pose was
    // asked for.
    m_strAnimation = name;
    if (m_pSkeleton) m_pSkeleton->setAnimation(0, name, loop);
}

void C_TRIAL_FIGHTER::changeAni(E_STATE s) {
    // The track is emptied first because a state without a case below starts nothing new, and the
    // old pose would otherwise play on.
    if (m_pSkeleton) m_pSkeleton->clearTrack(0);
    auto scale = [this](float t) {
        if (m_pSkeleton) m_pSkeleton->setTimeScale(t);
    };
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const bool hero = !m_traits.copy;
    auto heroRuns = [dm](bool b) {
        if (dm) dm->setHeroIsRun(b);
    };
    switch (s) {
        case C_UNITSTATE::IDLE: scale(1.5f); play("idle", true); break;
        case C_UNITSTATE::WALK: scale(1.5f); play("walk", true); break;
        case C_UNITSTATE::RUN: scale(2.0f); play("run", true); break;
        case C_UNITSTATE::ATTACK: {
            // The state lasts half of m_fAttackSpeed, so 2 / speed fits one second of animation
            // into a swing: speed 0.5 plays at 4x for 0.25 s. The test keeps a zero speed from
            // dividing.
            scale(m_fAttackSpeed > 0 ? 2.0f / m_fAttackSpeed : 2.0f);
            // Four of the seven entries are the same swing, so attack1 comes up about four times
            // in seven and each of the others once.
            static const char* const kSwings[7] = {"attack2", "attack3", "attack4", "attack1",
                                                   "attack1", "attack1", "attack1"};
            play(kSwings[eng::crand() % 7], false);
            break;
        }
        case C_UNITSTATE::SKILL_ATTACK: {
            scale(2.0f);
            static const char* const kPoses[3] = {"skill_attack_01", "skill_attack_02", "skill_attack_03"};
            play(kPoses[eng::crand() % 3], false);
            break;
        }
        case C_UNITSTATE::HIT: scale(1.5f); play("hit", m_traits.copy); break;
        case C_UNITSTATE::STUN: scale(1.5f); play("idle", true); break;
        case C_UNITSTATE::DIE: scale(1.5f); play("die", true); break;
        default: m_strAnimation.clear(); break;
    }
    // The double leaves here, before the flags, because setHeroIsRun writes to the shared store
    // and must speak for the hero alone.
    if (!hero) {
        if (s == C_UNITSTATE::SKILL_ATTACK) sound("sounds/skill.mp3");
        return;
    }
    if (s == C_UNITSTATE::RUN) {
        C_UNIT* t = getTargetUnit();
        // A hero that already touches a live target does not count as running, though its state is
        // RUN.
        m_isRun = !(t && !t->isDie() && touches(t));
        heroRuns(m_isRun);
    } else if (s == C_UNITSTATE::ATTACK) {
        m_isAttack = getTargetUnit() != nullptr;
    } else if (s == C_UNITSTATE::SKILL_ATTACK) {
        sound(girlVoice() ? "sounds/clear_voice_girl.mp3" : "sounds/skill.mp3");
        m_isRun = false;
        heroRuns(false);
    } else {
        heroRuns(false);
        m_isRun = false;
        m_isAttack = false;
    }
}

bool C_TRIAL_FIGHTER::updateIdleState(float) {
    C_UNIT* t = getTargetUnit();
    // The hero can strike again straight from idle while it still touches a live target. The
    // double goes through the run state between blows, and contact is tested there.
    if (!m_traits.copy && t && !t->isDie() && touches(t))
        setTarget(t);
    else
        setRun(m_moveTarget);
    setOriginalColor();
    return true;
}

bool C_TRIAL_FIGHTER::updateRunState(float) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    C_UNIT* t = getTargetUnit();
    // Each frame takes one branch, so a fallen target is dropped in one frame, a new one is sought
    // in the next, and contact is tested after that. While nothing touches, getNearMon is asked
    // again every frame, so the target can change during the run.
    if (!t) {
        setTargetUnit(units ? units->getNearMon() : nullptr);
    } else if (t->isDie()) {
        setTargetUnit(nullptr);
    } else if (touches(t)) {
        if (m_traits.copy) m_pSprite->stopAllActions();
        setTarget(t);
    } else {
        setTargetUnit(units ? units->getNearMon() : nullptr);
    }
    return true;
}

bool C_TRIAL_FIGHTER::setAttack(C_UNIT* target) {
    // This call only asks the state table; a refusal leaves the timers, target and pending blow
    // untouched.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    changeState(C_UNITSTATE::ATTACK);
    // Sound, blow and end of the swing all scale with m_fAttackSpeed: at 2.0 the sound comes after
    // 0.2 s, the blow after 0.35 s and idle after 1.0 s.
    m_fHitTime = m_fAttackSpeed * 0.175f;
    m_fSoundTime = m_fAttackSpeed * 0.1f;
    // The hero's next swings follow its current speed.
    if (!m_traits.copy) m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed * 0.5f;
    setTargetUnit(target);
    m_isAttackPending = true;
    return true;
}

bool C_TRIAL_FIGHTER::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    // The pending flag limits a swing to one blow. Contact is not tested again here, so a target
    // that has moved off since setAttack is still hit.
    if (m_isAttackPending) {
        m_fHitTime -= dt;
        if (m_fHitTime < 0) {
            if (C_UNIT* t = getTargetUnit()) {
                double d = C_BLOW_ROLLS::blowDamage(m_dAtkSmall, m_dAtkLarge);
                C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
                if (!m_traits.copy && dm && dm->getSwingModeOn()) d *= dm->getSwingGagePoint();
                t->setHit(d, this, 0);
            } else {
                changeState(C_UNITSTATE::IDLE);
            }
            m_isAttackPending = false;
            m_fHitTime = 0;
        }
    }
    m_fSoundTime -= dt;
    if (m_fSoundTime < 0) {
        sound("sounds/attack.mp3");
        // The next sound is a full second away, so a swing at speed 2.0 ends at 1.0 s, before a
        // second one would be due at 1.2 s.
        m_fSoundTime = 1.0f;
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_TRIAL_FIGHTER::updateSkillAttackState(float dt) {
    return countDownSkillAttack(dt);
}

bool C_TRIAL_FIGHTER::updateStunState(float dt) {
    return countDownStun(dt);
}

bool C_TRIAL_FIGHTER::setStun() {
    return enterStun(!m_traits.copy);
}

// --- Hits

bool C_TRIAL_FIGHTER::setHit(double damage, C_UNIT* attacker, int) {
    // The table is only asked: a blow changes neither the state nor the pose, so a swing under way
    // goes on. True means the blow was let in, and a miss returns true as well.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    const bool copy = m_traits.copy;
    const int r = eng::crand() % 1000;
    int threshold = 0;
    if (attacker)
        threshold = copy ? C_BLOW_ROLLS::landsUpTo(attacker->getAcc(), getDod(), 100)
                         : C_BLOW_ROLLS::heroLandsUpTo(attacker->getAcc(), getDod());
    // The roll runs from 0 to 999 and the threshold itself still lands: 949 lets 950 of the 1000
    // rolls through, or 95 %.
    if (r > threshold) {
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::MISS);
        sound("sounds/hit.mp3");
        return true;
    }
    bool killed = false;
    if (copy && attacker && C_BLOW_ROLLS::instantKill(attacker->getDie(), getDie_Def(), eng::crand() % 1000)) {
        // A double flagged as boss loses only a tenth of its base HP, for example 100 of 1000, and
        // may live on. Otherwise the loss is all the HP left, which brings it to exactly 0.
        const double dmg = m_isBoss ? m_dHpBase * 0.1 : m_dHp;
        m_dHp -= dmg;
        sound("sounds/hit1.mp3");
        sound("sounds/mon_hit_critical.mp3");
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::INSTANT_KILL, dmg);
        C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::ONE_KILL);
        killed = true;
    }
    if (!killed) {
        // The copy keeps at least nothing of a blow, the trial hero 1 %.
        double dmg = C_BLOW_ROLLS::fighterMeleeDamage(damage, m_fDef, attacker ? attacker->getPen() : 0.0f,
                                                      copy ? 0 : 0.01);
        bool critical = false;
        if (attacker && C_BLOW_ROLLS::critical(attacker->getCrt(), getCrt_Def(), eng::crand() % 1000)) {
            critical = true;
            // The factor multiplies what defence has left of the blow, not the raw damage.
            dmg *= C_BLOW_ROLLS::criticalFactor(attacker->getCrtDmg(), getCrtDmg_Def());
        }
        m_dHp -= dmg;
        sound("sounds/hit1.mp3");
        if (critical) sound("sounds/mon_hit_critical.mp3");
        C_FLOATING_MARK::show(m_pSprite, critical ? C_FLOATING_MARK::DAMAGE_CRITICAL : C_FLOATING_MARK::DAMAGE, dmg);
    }
    if (m_dHp <= 0) {
        // HP is set to 0 before setDie, so the dying code does not meet a negative value.
        m_dHp = 0;
        setDie();
    } else {
        if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100 / m_dMaxHp));
        showHitSpark();
    }
    sound("sounds/hit.mp3");
    return true;
}

bool C_TRIAL_FIGHTER::setSkillHit(double damage, int kind, float, int, eng::Sprite*) {
    // Past this test a skill always lands: there is no accuracy, instant-kill or critical roll.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    const bool copy = m_traits.copy;
    C_UNIT* t = getTargetUnit();
    // A skill never heals; the copy meets no magic penetration.
    const double dmg = C_BLOW_ROLLS::skillDamage(damage, m_fDefMagic, !copy && t ? t->getPenMagic() : 0.0f);
    m_dHp -= dmg;
    sound("sounds/hit1.mp3");
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, dmg);
    if (m_dHp <= 0) {
        m_dHp = 0;
        if (m_pHpBar) m_pHpBar->setPercentage(0);
        setDie();
        return true;
    }
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100 / m_dMaxHp));
    // The pose and timer are set without changeState, so m_eState stays as it was and the state
    // under way now counts down the HIT time. For the hero, changeAni also clears the run and
    // attack flags.
    changeAni(C_UNITSTATE::HIT);
    m_fStateTimer = m_fStateTime[C_UNITSTATE::HIT];
    if (copy) {
        m_pSprite->stopAllActions();
        if (kind < 6) {
            // A short throw back onto the line it stands on.
            const float x = m_pSprite->getPositionX(), y = m_pSprite->getPositionY();
            // From x = 200 the double slides to 190 in 0.2 s. At 50 or less it stays in place, but
            // the sequence still runs and calls setIdle at its end. The callback holds a plain
            // this, so the unit must outlive the action.
            m_pSprite->runAction(eng::Sequence::create(
                eng::EaseOut::create(eng::MoveTo::create(0.2f, eng::Vec2(x <= 50 ? x : x - 10, y)), 2.0f),
                eng::CallFunc::create([this] { setIdle(); })));
        }
    }
    showHitSpark();
    return true;
}

bool C_TRIAL_FIGHTER::setTouchHit(double damage) {
    sound("sounds/hit1.mp3");
    C_UNIT* t = getTargetUnit();
    const double dmg = C_BLOW_ROLLS::monsterMeleeDamage(damage, m_fDef, t ? t->getPen() : 0.0f);
    // The state table is not asked and nothing can miss. The bar is worked out from the HP after
    // the blow: 400 of 1000 less 150 shows 25 %.
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>((m_dHp - dmg) * 100 / m_dMaxHp));
    m_dHp -= dmg;
    // The mark and the spark still use the sprite and its effect after this call, so setDie must
    // not destroy them at once.
    if (m_dHp <= 0) setDie();
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, dmg);
    showHitSpark();
    return true;
}

/*
 * Runs a hero-like arena fighter: it builds the sprite, bar and labels, then moves between idling,
 * chasing, striking, stun and death. Subclasses supply the numbers through loadStats and the
 * appearance through look, while m_traits sets the side, the labels and which copies fall with it.
 * Each frame update1 handles regeneration and boosts before passing on to C_UNIT. A blow takes two
 * steps: setAttack starts the timers and updateAttackState lands the hit on whichever target is
 * then held. State changes pass through changeState, which keeps animation and flags in step with
 * the state.
 */
#include "battle/units/copies/C_ARENA_FIGHTER.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_BOOST_TIMER.h"
#include "battle/units/C_FIGHTER_PARTS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "data/generated/TableScales.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
void play(const char* file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}
}  // namespace

C_ARENA_FIGHTER::C_ARENA_FIGHTER(const Traits& traits) : m_traits(traits) {
    m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
    C_BULLETMGR::init();
}

// --- Set-up

void C_ARENA_FIGHTER::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 to, int unitNumber, int level, int third,
                              int typeCode, int fifth, eng::Rect hitBox, float walk, float run, bool ranged, float f3,
                              float f4) {
    C_UNIT::setUnit(layer, pos, to, unitNumber, level, third, typeCode, fifth, hitBox, walk, run, ranged, f3, f4);
    setFighterFlags(typeCode, unitNumber, ranged, false);
    m_isBoss = true;
    // The sprite made from the hit box is the fighter's body: touches() compares its box, and the
    // skeleton, bar and labels hang on it.
    m_pSprite = C_FIGHTER_PARTS::hitBox(hitBox, pos);
    m_fWalkSpeed = walk;
    m_fRunSpeed = run;
    m_moveTarget = to;
    // The first choice is delayed by a random number of tenths: with choiceSteps at 10 the extra
    // is 0.0 to 0.9 s. choiceSteps must not be 0, as it is a divisor.
    if (m_traits.autoSkill)
        m_fSkillChoiceTime = m_traits.choiceBase + static_cast<float>(eng::crand() % m_traits.choiceSteps) * 0.1f;
    // HP comes back every 6 s and MP every 15 s while below the maximum; both timers start full.
    m_fHpRevivalTurm = m_fHpRevivalTime = 6.0f;
    m_fMpRevivalTurm = m_fMpRevivalTime = 15.0f;
    // Must precede the attack-speed lines, which copy what it loads, and buildLook, because a
    // stored copy's look comes from the data read here.
    loadStats();
    m_fAttackSpeedBase = m_fAttackSpeed;
    m_fAttackSpeedOrigin = m_fAttackSpeed;
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed * 0.5f;
    m_pBgLayer = layer;
    buildLook(pos);
}

void C_ARENA_FIGHTER::setRegeneration(double hpRate, double mpRate) {
    // Every fighter's rate, the player's own and a copy's, is held to one cap: a hero whose heal
    // outpaces the blows of its equal (the stat points alone lift the rate past a tenth by level
    // 60) would never fall, and a copy healing less than the player it stands for would be a
    // weaker copy of that player.
    hpRate = std::clamp(hpRate, 0.0, table_scales::kArenaRegenCap);
    mpRate = std::clamp(mpRate, 0.0, table_scales::kArenaRegenCap);
    // The flat 0.02 is added after the cap, so a rate of 0 still restores 2 percent: 1000 HP gives
    // 20 per tick. m_dHp and m_dMp must already be loaded.
    m_fHpRevival = m_fHpRevivalBase = static_cast<float>(m_dHp * (hpRate + static_cast<double>(0.02f)));
    m_fMpRevival = static_cast<float>(m_dMp * (mpRate + static_cast<double>(0.02f)));
}

// Dresses the hit box from the row that look() names. A missing skeleton is tolerated: the fighter
// still has its body, bar and name, and changeAni checks for it.
void C_ARENA_FIGHTER::buildLook(eng::Vec2 pos) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const Look l = look();
    const char* table = l.paidTable ? "pay_costume_info" : "costume_info";
    m_strSkeleton = dm ? dm->getXmlGameData(table, l.costumeRow, 11) : "";
    const std::string atlas = dm ? dm->getXmlGameData(table, l.costumeRow, 12) : "";
    m_pSkeleton = eng::SkeletonNode::createWithFiles(m_strSkeleton, atlas, 1.0f);
    const eng::Size box = m_pSprite->getContentSize();
    const float w = box.width, h = box.height;
    if (m_pSkeleton) {
        m_pSkeleton->setAnimation(0, "idle", true);
        m_pSkeleton->setTimeScale(2.0f);
        m_pSkeleton->setScale(0.15f);
        // A negative x scale mirrors the skeleton, so opponents face the other way.
        if (m_traits.opponent) m_pSkeleton->setScaleX(-0.15f);
        m_pSkeleton->setPosition(w * 0.5f, h * 0.5f - 30);
        m_pSprite->addChild(m_pSkeleton);
    }
    if (m_pBgLayer) m_pBgLayer->addChild(m_pSprite, m_traits.z);

    m_pHpBar = C_FIGHTER_PARTS::addMonsterBar(m_pSprite, 42, INT_MAX - 2, m_pHpBarSprite);

    const std::string font = dm ? dm->getFontList() : "";
    // The guild appears only when both the fighter's traits and the look ask for it.
    if (m_traits.guildLabel && l.showGuild) {
        m_strGuild = l.guild;
        auto* guild = eng::Label::createWithTTF(l.guild, font, dm ? dm->getFontSize()[2] : 8);
        guild->setScaleX(dm ? dm->getFontScaleX()[2] : 1);
        guild->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        guild->setPosition(w * 0.5f, h * 0.5f + 91);
        guild->setColor(eng::Color3B(255, 255, 255));
        guild->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
        guild->setName("guild");
        m_pSprite->addChild(guild);
        char mark[32];
        // The mark is padded to three digits: 7 gives guildmark_007.png.
        std::snprintf(mark, sizeof mark, "guildmark_%03d.png", l.guildMark);
        auto* icon = eng::Sprite::createWithSpriteFrameName(mark);
        icon->setPosition(-7, guild->getContentSize().height * 0.5f);
        icon->setScale(0.5f);
        // As a child of the label the mark moves with the guild name and stays just left of it.
        guild->addChild(icon);
    }
    m_strName = l.name;
    auto* name = eng::Label::createWithTTF(l.name, font, dm ? dm->getFontSize()[3] : 8);
    name->setScaleX(dm ? dm->getFontScaleX()[3] : 1);
    name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    name->setPosition(w * 0.5f, h * 0.5f + 80);
    name->setColor(eng::Color3B(0, 240, 255));
    name->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    // The node names are lookup keys: nameParts searches for "name" and "guild", and
    // C_ARENA_COPY::setUnit removes "name" through it.
    name->setName("name");
    m_pSprite->addChild(name);

    m_pHitEffect = C_FIGHTER_PARTS::addHitSpark(m_pSprite);
    (void)pos;
}

void C_ARENA_FIGHTER::setHpbar(bool visible) {
    if (m_pHpBar) m_pHpBar->setVisible(visible);
}

// Returns only the parts that exist, so a caller may get an empty list but no null entries.
std::vector<eng::Node*> C_ARENA_FIGHTER::healthBarParts() {
    std::vector<eng::Node*> parts;
    if (eng::Node* frame = m_pSprite ? m_pSprite->getChildByName("hp_frame") : nullptr) parts.push_back(frame);
    if (m_pHpBar) parts.push_back(m_pHpBar);
    return parts;
}

std::vector<eng::Node*> C_ARENA_FIGHTER::nameParts() {
    std::vector<eng::Node*> parts;
    for (const char* name : {"name", "guild"})
        if (eng::Node* n = m_pSprite ? m_pSprite->getChildByName(name) : nullptr) parts.push_back(n);
    return parts;
}

float C_ARENA_FIGHTER::hpPercent() const {
    if (m_dMaxHp <= 0) return 0;
    // HP can be below zero after a heavy blow; it is shown as 0, so -50 of 1000 gives 0 and not
    // -5.
    return static_cast<float>(std::max(0.0, m_dHp) * 100.0 / m_dMaxHp);
}

const char* C_ARENA_FIGHTER::dieVoice() const {
    return femaleVoice() ? "sounds/character_die_girl.mp3" : "sounds/character_die.mp3";
}

// --- Animation

bool C_ARENA_FIGHTER::changeState(E_STATE s) {
    // The animation is chosen before the state is stored, so changeAni works from its argument and
    // m_eState still holds the old state while it runs.
    changeAni(s);
    return C_UNIT::changeState(s);
}

// Starts the clip for a state and sets the run and attack flags that go with it. The flags are
// updated even when there is no skeleton.
void C_ARENA_FIGHTER::changeAni(E_STATE s) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Every fighter writes the store's shared run flag as its state changes, opponents too.
    auto heroRun = [&](bool b) {
        if (dm) dm->setHeroIsRun(b);
    };
    auto clearFlags = [&] {
        heroRun(false);
        m_isRun = false;
        m_isAttack = false;
    };
    if (m_pSkeleton) m_pSkeleton->clearTrack(0);
    auto anim = [&](float scale, const char* name, bool loop) {
        if (!m_pSkeleton) return;
        m_pSkeleton->setTimeScale(scale);
        m_pSkeleton->setAnimation(0, name, loop);
    };
    switch (s) {
        case C_UNITSTATE::IDLE: anim(1.5f, "idle", true); clearFlags(); break;
        case C_UNITSTATE::WALK: anim(1.5f, "walk", true); clearFlags(); break;
        case C_UNITSTATE::RUN: {
            anim(2.0f, "run", true);
            C_UNIT* t = getTargetUnit();
            const bool touching = t && !t->isDie() && touches(t);
            // A fighter already touching a living target plays the run clip but does not count as
            // running.
            m_isRun = !touching;
            heroRun(!touching);
            break;
        }
        case C_UNITSTATE::ATTACK: {
            const int r = eng::crand() % 7;
            // attack2, attack3 and attack4 come up once in seven each, attack1 in the remaining
            // four.
            const char* name = r == 0 ? "attack2" : r == 1 ? "attack3" : r == 2 ? "attack4" : "attack1";
            // The clip speeds up as the interval shrinks: 1 s plays at 2.0 and 0.5 s at 4.0. The
            // check avoids dividing by zero.
            anim(2.0f / (m_fAttackSpeed > 0 ? m_fAttackSpeed : 1.0f), name, false);
            m_isAttack = getTargetUnit() != nullptr;
            break;
        }
        case C_UNITSTATE::SKILL_ATTACK: {
            const int r = eng::crand() % 3;
            anim(2.0f, r == 0 ? "skill_attack_01" : r == 1 ? "skill_attack_02" : "skill_attack_03", false);
            play(femaleVoice() ? "sounds/clear_voice_girl.mp3" : "sounds/skill.mp3");
            clearFlags();
            break;
        }
        case C_UNITSTATE::HIT: anim(1.5f, "hit", false); clearFlags(); break;
        case C_UNITSTATE::STUN: anim(1.5f, "idle", true); clearFlags(); break;
        case C_UNITSTATE::DIE: anim(1.5f, "die", true); clearFlags(); break;
        default: clearFlags(); break;
    }
}

// --- Behaviour

bool C_ARENA_FIGHTER::update1(float dt) {
    if (m_traits.autoSkill) setAutoSkill(dt);
    if (m_isSkillBulletHit) {
        m_fSkillBulletHitTime -= dt;
        if (m_fSkillBulletHitTime < 0) m_isSkillBulletHit = false;
    }
    // The HP from before the tick is kept so that note() can compare it with the result.
    const double before = m_dHp;
    setRevival(dt);
    note("regeneration", before);
    // Each boost has its own countdown and flag, and a callback that puts the statistic back to
    // its normal value. The last two match the speed and power potions of drinkPetPotion.
    runBoostTimer(dt, m_fAccUpCoolTime, m_isAccUp, [this] { m_fAcc = m_fAccBase; });
    runBoostTimer(dt, m_fCrtUpCoolTime, m_isCrtUp, [this] { m_fCrt = m_fCrtBase; });
    runBoostTimer(dt, m_fSpeedUpCoolTime, m_isSpeedUp, [this] { setAttackSpeed(1.0f); });
    runBoostTimer(dt, m_fPowerUpCoolTime, m_isPowerUp, [this] {
        m_dAtkSmall = m_dAtkSmallBase;
        m_dAtkLarge = m_dAtkLargeBase;
        m_dAtkMagic = m_dAtkMagicBase;
    });
    return C_UNIT::update1(dt);
}

// Accepts null and units without a sprite and answers false for them.
bool C_ARENA_FIGHTER::touches(C_UNIT* u) {
    return u && u->getSprite() && m_pSprite && u->getSprite()->getBoundingBox().intersectsRect(m_pSprite->getBoundingBox());
}

// Opponents look for the nearest hero, the others for the nearest monster. Null means there is
// nobody to fight.
C_UNIT* C_ARENA_FIGHTER::firstEnemy() {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    if (!units) return nullptr;
    C_UNIT* u = m_traits.opponent ? units->getNearHero() : units->getNearMon();
    // Never its own target (a hero-side unit found by the hero, say).
    return u == this ? nullptr : u;
}

bool C_ARENA_FIGHTER::updateIdleState(float dt) {
    C_UNIT* t = getTargetUnit();
    if (t && !t->isDie() && touches(t)) {
        // Stops the movement still running on the sprite, so the fighter does not slide on while
        // it strikes.
        m_pSprite->stopAllActions();
        setTarget(t);
    } else {
        setRun(m_moveTarget);
    }
    setOriginalColor();
    return C_UNIT::updateIdleState(dt);
}

// The nearest enemy is looked up anew each frame, so the chase follows whoever is closest.
bool C_ARENA_FIGHTER::updateRunState(float dt) {
    chaseTarget(firstEnemy(), [this](C_UNIT* u) { return touches(u); });
    return C_UNIT::updateRunState(dt);
}

bool C_ARENA_FIGHTER::setAttack(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    // The animation's attack flag reads the target: set it first.
    setTargetUnit(u);
    changeState(C_UNITSTATE::ATTACK);
    // The moments scale with the interval: at 1 s the sound is due after 0.1 s, the hit after
    // 0.175 s, and the attack state's time is 0.5 s. All three must keep this order for the blow
    // to land within the state.
    m_fHitTime = m_fAttackSpeed * 0.175f;
    m_fSoundTime = m_fAttackSpeed * 0.1f;
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed * 0.5f;
    m_isAttackPending = true;
    return true;
}

bool C_ARENA_FIGHTER::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fHitTime -= dt;
        if (m_fHitTime < 0) {
            // The target is read when the blow lands, not when the swing began; if it is gone by
            // then, the fighter goes idle without hitting.
            if (C_UNIT* t = getTargetUnit()) {
                t->setHit(C_BLOW_ROLLS::blowDamage(m_dAtkSmall, m_dAtkLarge), this, 0);
            } else {
                changeState(C_UNITSTATE::IDLE);
            }
            // Clearing the flag limits each attack to one blow and also ends the sound countdown.
            m_isAttackPending = false;
            m_fHitTime = 0;
        }
        m_fSoundTime -= dt;
        if (m_fSoundTime < 0) {
            play("sounds/attack.mp3");
            // Set a whole second ahead so the sound does not repeat before the pending blow lands.
            m_fSoundTime = 1.0f;
        }
    }
    // The state is tested again because the code above may already have left the attack.
    if (m_eState == C_UNITSTATE::ATTACK && m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_ARENA_FIGHTER::updateSkillAttackState(float dt) {
    return countDownSkillAttack(dt);
}

bool C_ARENA_FIGHTER::setStun() {
    return enterStun(true);
}

bool C_ARENA_FIGHTER::updateStunState(float dt) {
    return countDownStun(dt);
}

bool C_ARENA_FIGHTER::setDie() {
    // When the state table refuses the death, neither the voice nor the fall of the copies
    // follows.
    if (!beginHeroDeath()) return false;
    play(dieVoice());
    if (C_UNITMGR* units = C_UNITMGR::getInstance()) {
        // Only the copies summoned for this side end with it.
        switch (m_traits.copyType) {
            case 16: units->setMonCopyAllDie(); break;
            case 30: units->setRaidHeroCopyAllDie(); break;
            case 41: units->setMirrorCopyAllDie(); break;
            case 51: units->setPvpInfinityCopyAllDie(); break;
            case 63: units->setMonTowerHeroCopyAllDie(); break;
            default: break;
        }
    }
    return true;
}

bool C_ARENA_FIGHTER::setDead() {
    // Ends the half speed that beginHeroDeath started.
    return enterDead(true);
}

// C_BOSS_MONSTER: set-up from the boss table and the behaviour of a living boss.
#include "battle/monsters/C_BOSS_MONSTER.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Counts as 0 without the rune manager, which leaves the purse formula unchanged.
double runeOption(int kind) {
    C_STONE_MGR* runes = C_STONE_MGR::getInstance();
    return runes ? runes->getEquipmentOptionStatPoint(kind) : 0.0;
}

// Only asks whether the step is permitted; the member changeState() makes the change without
// asking, so the set methods call this first.
bool allowed(C_UNITSTATE::E_STATE from, C_UNITSTATE::E_STATE to) { return C_UNITSTATE::changeState(from, to); }
}  // namespace

// Default state lengths in seconds. setAttack() rewrites the ATTACK entry for each attack, and
// setUnit() shortens STUN to 3 s for kinds that take their attack time from their speed.
C_BOSS_MONSTER::C_BOSS_MONSTER() {
    m_fStateTime[C_UNITSTATE::IDLE] = 1.0f;
    m_fStateTime[C_UNITSTATE::ATTACK] = 2.0f;
    m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 2.0f;
    m_fStateTime[C_UNITSTATE::STUN] = 5.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
}

// Reads the row of m_nUnitNum in the kind's table, so the unit number must be set before the first
// call. Without the data manager each cell counts as 0.
double C_BOSS_MONSTER::cell(int column) const {
    return store() ? store()->getXmlGameDouble(kind().table, m_nUnitNum, column) : 0.0;
}

int C_BOSS_MONSTER::cellInt(int column) const {
    return store() ? store()->getXmlGameInt(kind().table, m_nUnitNum, column) : 0;
}

// --- Set-up

void C_BOSS_MONSTER::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 destination, int unitNumber, int, int,
                             int typeCode, int bossFlag, eng::Rect hitBox, float walkSpeed, float runSpeed,
                             bool ranged, float range, float) {
    // The base gets level 0 because the boss's real level comes from its table row below.
    C_UNIT::setUnit(layer, position, destination, unitNumber, 0, 0, typeCode, bossFlag, hitBox, walkSpeed, runSpeed,
                    ranged, range, 0);
    const Kind& k = kind();
    C_DATA_MANAGER* dm = store();
    m_nUnitNum = unitNumber;
    m_nLevel = cellInt(8);
    m_isSmall = false;
    m_nProp = cellInt(5);

    // Both values start equal and are scaled together later; updateIdleState() compares them to
    // find the half-health point.
    m_dHp = m_dHpBase = cell(9);
    m_dMp = cell(10);
    m_dAtkSmall = cellInt(11);
    m_dAtkLarge = cellInt(12);
    m_fDef = static_cast<float>(cell(13));
    m_fPen = static_cast<float>(cell(14));
    m_dAtkMagic = cell(15);
    m_fDefMagic = static_cast<float>(cell(16));
    m_fCrt = static_cast<float>(cell(17));
    m_fCrtDmg = static_cast<float>(cell(18));
    m_fAcc = static_cast<float>(cell(19));
    m_fDod = static_cast<float>(cell(20));
    // A kind may keep its resistances in a separate table, read with the same row number and
    // columns.
    const char* resist = k.resistanceTable ? k.resistanceTable : k.table;
    auto resistance = [&](int column) {
        return dm ? static_cast<float>(dm->getXmlGameDouble(resist, unitNumber, column)) : 0.0f;
    };
    m_fCrtDef = resistance(39);
    m_fCrtDmgDef = resistance(40);
    m_fDieDef = resistance(41);
    m_fPenMagic = static_cast<float>(cell(k.penMagicColumn));

    // The purse: low + r % (high - low) in 64-bit integers; equal bounds give the low bound.
    const double low = cell(21), high = cell(22);
    const long long span = C_BLOW_ROLLS::whole64(high - low);
    // The upper bound itself is not paid: bounds of 100 and 150 give 100 to 149.
    m_dGold = span == 0 ? low : low + static_cast<double>(static_cast<long long>(eng::crand()) % span);
    if (dm && dm->getIsGoldBooster()) m_dGold *= 2;
    // The rune option is a percentage on top of the booster: 100 gold, doubled, with an option of
    // 20 becomes 240, and a difficulty of 2 then makes it 480.
    m_dGold *= 1 + 0.01 * runeOption(23);
    scaleByDifficulty();
    // Gives 5 to 10 coins.
    m_dCoinCount = eng::crand() % 6 + 5;

    if (k.attackFromSpeed) {
        m_fAttackSpeedBase = getAttackSpeed();
        m_fStateTime[C_UNITSTATE::ATTACK] = getAttackSpeed();
        m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
    }
    // The order matters from here: takePlace() makes the sprite, and the skeleton, the bar and the
    // hit effect are all hung on it.
    takePlace(position, destination, typeCode, hitBox, walkSpeed, runSpeed, ranged, range);
    buildSkeleton(bossFlag);
    buildBar();
    if (layer) layer->addChild(m_pSprite, INT_MIN + 100);
    finishBody();
    m_pSkeleton->setAnimation(0, "idle", true);
}

// Runs once per set-up, after the table values are read, since it multiplies and adds in place.
// With a difficulty of 2, 1000 health becomes 6000 for the boss scaling and 1200 for the other; at
// 1 or below nothing changes.
void C_BOSS_MONSTER::scaleByDifficulty() {
    const Kind& k = kind();
    if (k.scaling == Kind::NONE || !store()) return;
    const double d = k.scaling == Kind::BOSS_DIFFICULTY ? store()->getBossDifficultyDest()
                                                       : store()->getInfinityDifficultyDest();
    if (d <= 1) return;
    const bool boss = k.scaling == Kind::BOSS_DIFFICULTY;
    m_dHp = m_dHpBase = m_dHp * (boss ? 3 * d : 1 + 0.1 * d);
    m_dAtkSmall *= d;
    m_dAtkLarge *= d;
    m_dAtkMagic *= d;
    m_dGold *= d;
    // From here the difficulty adds points instead of multiplying: at 2 this line gives 80 more,
    // and penetration gains 100 with the boss scaling or 20 with the other.
    m_fCrtDmgDef += static_cast<float>(40 * d);
    m_fCrtDef += static_cast<float>(20 * d);
    m_fDieDef += static_cast<float>(0.8 * d);
    m_fPen += static_cast<float>((boss ? 50 : 10) * d);
    m_fAcc += static_cast<float>((boss ? 50 : 10) * d);
    m_fDefMagic += static_cast<float>(10 * d);
    if (boss) m_fPenMagic += static_cast<float>(10 * d);
}

void C_BOSS_MONSTER::buildSkeleton(int bossFlag) {
    const Kind& k = kind();
    const eng::Size& box = m_pSprite->getContentSize();
    const eng::Vec2 at(box.width / 2, box.height / 2 - 30);
    C_DATA_MANAGER* dm = store();
    // In game mode 2 such a kind ignores its table's skeleton, scale and mirroring, and counts as
    // a boss whatever the flag says.
    const bool darkDragon = k.darkDragonInMode2 && dm && dm->getGameMode() == 2;
    std::string json = "monster/darkdragon/darkdragon.json", atlas = "monster/darkdragon/darkdragon.atlas";
    if (!darkDragon) {
        // Each look-up reuses one buffer: copied before the next.
        json = dm ? dm->getXmlGameData(k.table, m_nUnitNum, 3) : "";
        atlas = dm ? dm->getXmlGameData(k.table, m_nUnitNum, 4) : "";
    }
    m_pSkeleton = eng::SkeletonNode::createWithFiles(json, atlas, 1.0f);
    // A failed load is only logged and the set-up goes on, so the boss still has its hit box and
    // stats.
    if (!m_pSkeleton->getSkeletonData())
        eng::log("%s %d: skeleton %s does not load; it fights unseen", k.table, m_nUnitNum, json.c_str());
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setPosition(at);
    if (darkDragon) {
        m_pSkeleton->setScale(0.15f);
        m_isBoss = true;
    } else {
        m_pSkeleton->setScale(k.scale);
        // setScale() sets both axes, so the mirrored x has to follow it; the other order would
        // undo the mirroring.
        m_pSkeleton->setScaleX(k.mirrored ? -k.scale : k.scale);
        if (bossFlag) {
            m_isBoss = true;
            m_pSkeleton->setScale(0.2f);
            m_pSkeleton->setScaleX(k.mirroredWithFlag ? -0.2f : 0.2f);
        }
        // Unit numbers in this range face the other way whatever was chosen above; only the x
        // scale is replaced.
        if (m_nUnitNum >= k.mirrorFrom && m_nUnitNum <= k.mirrorTo) m_pSkeleton->setScaleX(-0.2f);
    }
    // Mirroring makes the x scale negative, so the stored size drops the sign.
    m_fSkeletonScale = std::fabs(m_pSkeleton->getScaleX());
    m_pSprite->addChild(m_pSkeleton);
}

// Leaves out parts that are not built, so it can be called before buildBar(). The level label is a
// child of the bar and needs no entry of its own.
std::vector<eng::Node*> C_BOSS_MONSTER::healthBarParts() {
    std::vector<eng::Node*> parts;
    for (eng::Node* n : {static_cast<eng::Node*>(m_pHpBarFrame), static_cast<eng::Node*>(m_pHpBar),
                         static_cast<eng::Node*>(m_pPropertyIcon)})
        if (n) parts.push_back(n);
    return parts;
}

void C_BOSS_MONSTER::buildBar() {
    const eng::Size& box = m_pSprite->getContentSize();
    const eng::Vec2 at(box.width / 2 + 6, box.height / 2 - 42);
    m_pHpBarFrame = eng::Sprite::createWithSpriteFrameName("monster_bar.png");
    m_pHpBarFrame->setPosition(at);
    m_pSprite->addChild(m_pHpBarFrame, INT_MAX);
    m_pHpBarSprite = eng::Sprite::createWithSpriteFrameName("monster_gauge.png");
    m_pHpBar = eng::ProgressTimer::create(m_pHpBarSprite);
    m_pHpBar->setType(eng::ProgressTimer::Type::BAR);
    // The midpoint at the left edge and a change along x only make the gauge shrink toward its
    // left end.
    m_pHpBar->setMidpoint(eng::Vec2(0, 0.5f));
    m_pHpBar->setBarChangeRate(eng::Vec2(1, 0));
    m_pHpBar->setPercentage(100);
    m_pHpBar->setPosition(at);
    m_pSprite->addChild(m_pHpBar, INT_MAX);
    char frame[40];
    // The property number is padded to two digits: 3 picks monster_property_03.png.
    std::snprintf(frame, sizeof frame, "monster_property_%02d.png", m_nProp);
    m_pPropertyIcon = eng::Sprite::createWithSpriteFrameName(frame);
    m_pPropertyIcon->setPosition(box.width / 2 - 24, box.height / 2 - 42);
    m_pSprite->addChild(m_pPropertyIcon, INT_MAX);
    char text[24];
    std::snprintf(text, sizeof text, "Lv.%d", m_nLevel);
    eng::Label* level = eng::Label::createWithBMFont("fonts/font.fnt", text);
    level->setAnchorPoint(eng::Vec2(0, 0.5f));
    level->setScale(0.75f);
    const eng::Size& gauge = m_pHpBar->getContentSize();
    level->setPosition(gauge.width / 2 - 14, gauge.height + 3);
    level->setName("level");
    m_pHpBar->addChild(level);
}

// --- Behaviour

bool C_BOSS_MONSTER::update1(float dt) {
    // Counts down in every state, so after a long attack the next choice may already be due. It
    // runs before the base update so that a decision in the same frame sees the new time.
    m_fAttackChoiceTimer -= dt;
    return C_UNIT::update1(dt);
}

// Does not check whether the change is permitted and always returns true. The animation is picked
// from the argument, before the base class switches the state.
bool C_BOSS_MONSTER::changeState(E_STATE s) {
    changeAni(s);
    C_UNIT::changeState(s);
    return true;
}

// Compares the bounding boxes of the two sprites. A missing or dead unit never touches, so
// decide() then sends the boss running instead of attacking.
bool C_BOSS_MONSTER::touches(C_UNIT* u) {
    if (!u || u->isDie() || !u->getSprite() || !m_pSprite) return false;
    return u->getSprite()->getBoundingBox().intersectsRect(m_pSprite->getBoundingBox());
}

void C_BOSS_MONSTER::decide() {
    C_UNIT* target = getTargetUnit();
    if (touches(target)) {
        // Ends the move started by setRun(), which would otherwise carry the boss on past its
        // target.
        m_pSprite->stopAllActions();
        // At most once every 2 s an even roll decides between a normal attack and a skill;
        // contacts in between go straight to setTarget().
        if (m_fAttackChoiceTimer < 0) {
            m_fAttackChoiceTimer = 2.0f;
            if (eng::crand() % 2)
                setTarget(target);
            else
                setSkillAttack(m_pBgLayer, m_nProp, 0);
        } else {
            setTarget(target);
        }
    } else {
        setRun(m_homePos);
    }
}

void C_BOSS_MONSTER::takePlace(eng::Vec2 position, eng::Vec2 destination, int typeCode, eng::Rect hitBox,
                               float walkSpeed, float runSpeed, bool ranged, float range) {
    m_fWalkSpeed = walkSpeed;
    m_fRunSpeed = runSpeed;
    m_isRanged = ranged;
    m_fRange = range;
    m_nUnitType = typeCode;
    m_isDie = false;
    makeHitBox(hitBox.size.width, hitBox.size.height, position, false);
    m_pSprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Both points start out the same, but setRun() changes only the run destination, so the home
    // point stays the place decide() runs to.
    m_homePos = destination;
    m_runDestination = destination;
    m_fMadeLine = position.y;
}

void C_BOSS_MONSTER::finishBody() {
    const eng::Size& box = m_pSprite->getContentSize();
    m_pHitEffect = makeEffect("images/effects/effect_hit_basic/skeleton", 1.5f, 0.1f, INT_MAX,
                              eng::Vec2(box.width / 2, box.height / 2 + 40), m_pSprite);
    // Comes after scaleByDifficulty() in setUnit(), so it works from the scaled values.
    settleStats();
}

// Returns true in the frame the delay runs out. Clearing the pending flag there limits each attack
// to one blow; with no target left the boss goes idle instead.
bool C_BOSS_MONSTER::landBlow(float dt) {
    m_fAttackHitTime -= dt;
    if (m_fAttackHitTime >= 0) return false;
    // The blow lands without a hit test: a hero that stepped away still takes it.
    if (C_UNIT* target = getTargetUnit())
        target->setHit(rollDamage(), this, 0);
    else
        changeState(C_UNITSTATE::IDLE);
    m_isAttackPending = false;
    m_fAttackHitTime = 0;
    return true;
}

bool C_BOSS_MONSTER::updateIdleState(float dt) {
    // These kinds decide in every idle frame and have their colour reset to white. The others wait
    // for the state timer, and as it is then put back to 0, they decide again in each following
    // frame until the state changes.
    if (kind().decidesEveryFrame) {
        decide();
        setOriginalColor();
    } else {
        m_fStateTimer -= dt;
        if (m_fStateTimer < 0) {
            m_fStateTimer = 0;
            decide();
        }
    }
    // The flag goes up before the cast: a refused cast is never tried again.
    if (!m_isSpecialSkillUsed && m_dHp <= m_dHpBase * 0.5) {
        m_isSpecialSkillUsed = true;
        setSpecialSkill(m_nProp);
    }
    return true;
}

bool C_BOSS_MONSTER::updateRunState(float dt) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    // Chases the nearest hero, or is given no one without a unit manager; contact is judged by the
    // same box test as in decide().
    return chaseTarget(units ? units->getNearHero() : nullptr, [this](C_UNIT* u) { return touches(u); });
}

bool C_BOSS_MONSTER::setRun(eng::Vec2 point) {
    if (!allowed(m_eState, C_UNITSTATE::RUN) || !m_pSprite) return false;
    changeState(C_UNITSTATE::RUN);
    m_pSprite->stopAllActions();
    // The floor of 1 keeps the division below from using zero or a negative speed.
    if (m_fRunSpeed < 1.0f) m_fRunSpeed = 1.0f;
    m_runDestination = point;
    const float distance = m_pSprite->getPosition().distance(point);
    // The speed is in pixels per frame at 60 frames a second: 240 px at speed 2 takes 2 s.
    m_pSprite->runAction(eng::MoveTo::create(distance / (m_fRunSpeed * 60.0f), point));
    return true;
}

bool C_BOSS_MONSTER::setAttack(C_UNIT* target) {
    if (!allowed(m_eState, C_UNITSTATE::ATTACK)) return false;
    const Kind& k = kind();
    // Stored before changeState(), as nothing after it here sets the state timer. An attackSteps
    // of 6 gives 1.0 to 1.5 s; kinds that do not use their speed need a value above 0, since it
    // divides the roll.
    m_fStateTime[C_UNITSTATE::ATTACK] =
        k.attackFromSpeed ? getAttackSpeed() : 1.0f + (eng::crand() % k.attackSteps) * 0.1f;
    changeState(C_UNITSTATE::ATTACK);
    m_fAttackHitTime = k.hitDelay;
    m_fAttackSoundTime = 0.4f;
    setTargetUnit(target);
    m_isAttackPending = true;
    return true;
}

bool C_BOSS_MONSTER::updateAttackState(float dt) {
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        // The blow is handled before the state timer, so one that falls due in the attack's last
        // frame still lands.
        landBlow(dt);
        if (kind().ownSounds) {
            // The sound counts down only while the blow is pending: first after 0.4 s, then each
            // second until the blow lands.
            m_fAttackSoundTime -= dt;
            if (m_fAttackSoundTime < 0) {
                sound("sounds/attack.mp3");
                m_fAttackSoundTime = 1.0f;
            }
        }
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        if (kind().ownSounds)
            changeState(C_UNITSTATE::IDLE);
        else
            setIdle();
    }
    return true;
}

// Answers whether a skill could start now and changes nothing; the overload below starts it.
bool C_BOSS_MONSTER::setSkillAttack() { return allowed(m_eState, C_UNITSTATE::SKILL_ATTACK); }

// Splits one magic attack into five strikes 0.25 s apart: 1000 becomes five of 200, at 0 to 1 s.
// They start 100 px left of the boss, or with jitter 91 to 110 px left, at a fixed height of 120.
void C_BOSS_MONSTER::strikes(eng::Node* layer, int kind, bool jitter) {
    C_MON_SKILLMGR* skills = C_MON_SKILLMGR::getInstance();
    if (!skills) return;
    for (int i = 0; i < 5; ++i) {
        const float x = m_pSprite->getPositionX() + (jitter ? -110.0f + eng::crand() % 20 : -100.0f);
        skills->createSkill(layer, kind, eng::Vec2(x, 120), static_cast<float>(m_dAtkMagic / 5), 0.25f * i, 1, true,
                            120, 60, 0, 1, false);
    }
}

// The kind parameter hides the method of that name, hence this->kind() below. decide() passes the
// boss's property here; a value outside 1 to 5 still enters the state and returns true, but no
// strike is created.
bool C_BOSS_MONSTER::setSkillAttack(eng::Node* layer, int kind, float) {
    if (!allowed(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    const bool own = this->kind().ownSounds;
    if (own) sound("sounds/skill_03.mp3");
    if (kind == 1 || kind == 2 || kind == 3 || kind == 5) {
        strikes(layer, kind, false);
    } else if (kind == 4) {
        // Kinds with their own sounds have already played it above.
        if (!own) sound("sounds/skill_03.mp3");
        changeState(C_UNITSTATE::SKILL_ATTACK);
        strikes(layer, kind, true);
    }
    return true;
}

bool C_BOSS_MONSTER::updateSkillAttackState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_BOSS_MONSTER::setStun() {
    if (!allowed(m_eState, C_UNITSTATE::STUN)) return false;
    // updateStunState() lowers the flag again once the stun time has run out.
    m_isStun = true;
    return changeState(C_UNITSTATE::STUN);
}

bool C_BOSS_MONSTER::updateStunState(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        setIdle();
        m_isStun = false;
    }
    return true;
}

void C_BOSS_MONSTER::setOriginalColor() {
    if (m_pSkeleton) m_pSkeleton->setColor(eng::Color3B(255, 255, 255));
}

// Picks one of three animation sets. The big dragon test wins over the others; next come plain
// kinds, split by unit number between the plain set and the week attacks; the rest use the full
// week set at the end, which alone keeps the run and attack flags.
void C_BOSS_MONSTER::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    const Kind& k = kind();
    C_DATA_MANAGER* dm = store();
    // Empties the track first, so entering the same state again starts its animation afresh.
    m_pSkeleton->clearTrack(0);
    auto play = [&](const char* name, bool loop, float timeScale) {
        m_pSkeleton->setTimeScale(timeScale);
        m_pSkeleton->setAnimation(0, name, loop);
    };
    auto clearFlags = [&] {
        // The run flag is kept in the shared data manager as well as in the boss, so both are
        // cleared together.
        if (dm) dm->setHeroIsRun(false);
        m_isRun = false;
        m_isAttack = false;
    };
    // The repeats weight the roll: attack1 comes up four times in seven, the other three once
    // each.
    static const char* const attacks[7] = {"attack2", "attack3", "attack4", "attack1", "attack1", "attack1",
                                           "attack1"};
    static const char* const skills[3] = {"skill_attack_01", "skill_attack_02", "skill_attack_03"};
    // A bigDragonFrom of 0 turns this set off for the kind.
    const bool bigDragon = k.bigDragonFrom > 0 && m_nUnitNum >= k.bigDragonFrom;
    const bool weekSet = !k.plainSet || (m_nUnitNum >= k.weekSetFrom && m_nUnitNum <= k.weekSetTo);
    // Used as a divisor below, so zero or less counts as 1. A speed of 2 plays the attack at half
    // rate, which stretches it over twice the time.
    const float speed = getAttackSpeed() > 0 ? getAttackSpeed() : 1.0f;
    if (!bigDragon && !weekSet) {
        // The plain set: every state loops but Die; no flags.
        switch (s) {
            case C_UNITSTATE::IDLE: play("idle", true, 1); break;
            case C_UNITSTATE::WALK: play("walk", true, 1); break;
            case C_UNITSTATE::RUN: play("run", true, 1); break;
            case C_UNITSTATE::ATTACK:
                play("attack", true, 1);
                sound(k.attackSound);
                break;
            case C_UNITSTATE::SKILL_ATTACK: play("skill_attack", true, 1); break;
            case C_UNITSTATE::HIT: play("hit", true, 1); break;
            case C_UNITSTATE::STUN: play("sturn", true, 1); break;
            case C_UNITSTATE::DIE: play("die", false, 1); break;
            default: break;
        }
        return;
    }
    if (k.plainSet && !bigDragon) {
        // Endless bosses of the week set: only the attack and skill choices are the week boss's.
        switch (s) {
            case C_UNITSTATE::IDLE: play("idle", true, 1); break;
            case C_UNITSTATE::WALK: play("walk", true, 1); break;
            case C_UNITSTATE::RUN: play("run", true, 1); break;
            case C_UNITSTATE::ATTACK:
                play(attacks[eng::crand() % 7], false, 1 / speed);
                sound(k.attackSound);
                break;
            case C_UNITSTATE::SKILL_ATTACK: play(skills[eng::crand() % 3], false, 1); break;
            case C_UNITSTATE::HIT: play("hit", true, 1); break;
            case C_UNITSTATE::STUN: play("sturn", true, 1); break;
            case C_UNITSTATE::DIE: play("die", false, 1); break;
            default: break;
        }
        return;
    }
    // The big dragon's attacks and skills play at twice the rate: with a speed of 2 its attack
    // runs at 1, and at 0.5 for the others.
    const float fast = bigDragon ? 2.0f : 1.0f;
    switch (s) {
        case C_UNITSTATE::IDLE:
            play("idle", true, bigDragon ? 0.5f : 1);
            clearFlags();
            break;
        case C_UNITSTATE::WALK:
            play("walk", true, 1);
            clearFlags();
            break;
        case C_UNITSTATE::RUN: {
            play(bigDragon ? "walk" : "run", true, 1);
            // A boss already touching its target plays the move but does not count as running,
            // here or in the data manager.
            const bool contact = touches(getTargetUnit());
            m_isRun = !contact;
            if (dm) dm->setHeroIsRun(!contact);
            break;
        }
        case C_UNITSTATE::ATTACK:
            play(attacks[eng::crand() % 7], false, fast / speed);
            // An attack without a target plays its animation but leaves the attack flag down.
            m_isAttack = getTargetUnit() != nullptr;
            break;
        case C_UNITSTATE::SKILL_ATTACK:
            play(skills[eng::crand() % 3], false, fast);
            if (bigDragon) sound(m_nUnitNum == 21 ? "sounds/clear_voice_girl.mp3" : "sounds/skill.mp3");
            clearFlags();
            break;
        case C_UNITSTATE::HIT:
            play("hit", false, bigDragon ? 1.5f : 1);
            clearFlags();
            break;
        case C_UNITSTATE::STUN:
            play(bigDragon ? "sturn" : "idle", true, bigDragon ? 1.5f : 1);
            clearFlags();
            break;
        case C_UNITSTATE::DIE:
            play("die", true, bigDragon ? 1.5f : 1);
            clearFlags();
            break;
        default: clearFlags(); break;
    }
}

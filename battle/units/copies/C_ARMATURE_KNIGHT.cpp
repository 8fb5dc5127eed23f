/*
 * Builds a knight from the server's JSON record and lets it fight the hero side. setUnit works out
 * stats, skill costs and looks once, and m_traits decides what a kind has: regeneration, an MP
 * bar, speech, skills of its own, rewards. An idle knight runs at once, chases the nearest hero
 * until their boxes overlap, strikes through setAttack and updateAttackState, and runs again.
 * Damage arrives through setHit, setSkillHit or setTouchHit, and each of them calls setDie when no
 * HP is left. Numbers read by recordInt come from the record, but the skill levels that set strike
 * counts come from the data manager.
 */
#include "battle/units/copies/C_ARMATURE_KNIGHT.h"

#include <climits>
#include <cstdlib>
#include <cstdio>

#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_FIGHTER_PARTS.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureBone.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_TEXTBOX.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
// The knights' parts and weapon skins, shared by every knight and the knight copy.
const char* const kKnightSheet = "images/armature/hero/knights0";

// The skill MP factors of slots 0..15 and the base cool times of 0..7 (15 s for the rest).
constexpr double kCostFactor[16] = {0.2, 0.3, 0.3, 0.2, 0.35, 0.35, 0.4, 0.5,
                                    0.3, 0.4, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0};
constexpr float kCoolBase[8] = {8, 10, 10, 8, 12, 12, 15, 18};

double dest(float x, int n) { return C_DATA_MANAGER::getDestValue(x, n); }
// The level saved in the data manager, not the skill_level fields of the record that setUnit
// prices the skills with. Without a manager it is 0, and the scripts fall back to their smallest
// strike counts.
int skillLevel(int s) {
    C_DATA_MANAGER* dm = store();
    return dm ? dm->getSkillLv(0, s) : 0;
}
}  // namespace

C_ARMATURE_KNIGHT::C_ARMATURE_KNIGHT(const Traits& traits) : m_traits(traits) {
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
    // The stun length is set just for the kind that can be stunned by a type 6 hit; knockBack
    // lengthens it from there.
    if (traits.stunsOnSix) m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
}

// Accepts a number or a numeric string, since the record may hold either. A missing server, a root
// that isn't an object, an absent key and text that isn't a number all give 0.
int C_ARMATURE_KNIGHT::recordInt(const char* key) {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    if (!server) return 0;
    const Json::Value& root = server->getJsonRoot();
    if (!root.isObject()) return 0;
    const Json::Value& v = root[key];
    if (v.isNumeric()) return v.asInt();
    if (v.isString()) return std::atoi(v.asCString());
    return 0;
}

// Reads the four item levels that strengthen stat n. The number is padded to two digits: n = 3
// reads "engel_stone_level_03" and its three companions.
C_ARMATURE_KNIGHT::Items C_ARMATURE_KNIGHT::items(int n) {
    char key[32];
    Items it;
    std::snprintf(key, sizeof key, "engel_stone_level_%02d", n);
    it.engel = recordInt(key);
    std::snprintf(key, sizeof key, "ring_level_%02d", n);
    it.ring = recordInt(key);
    std::snprintf(key, sizeof key, "neck_level_%02d", n);
    it.neck = recordInt(key);
    std::snprintf(key, sizeof key, "arti_level_%02d", n);
    it.arti = recordInt(key);
    return it;
}

// --- Set-up

void C_ARMATURE_KNIGHT::buildHitBox(eng::Vec2 position, eng::Rect hitBox, float walkSpeed, float runSpeed,
                                    eng::Vec2 rally) {
    m_pSprite = C_FIGHTER_PARTS::hitBox(hitBox, position);
    // Knock-backs land on this height instead of the current one, so a knight hit in the middle of
    // a hop comes back to its ground.
    m_fGround = position.y;
    m_fWalkSpeed = walkSpeed;
    m_fRunSpeed = runSpeed;
    m_moveTarget = rally;
}

// Needs m_pSprite, and m_pBgLayer if the knight is to be shown, so setUnit sets both first. The
// armature is created by name, which works once its file is registered.
void C_ARMATURE_KNIGHT::buildBody(const std::string& dir, const std::string& name, const std::string& sheet) {
    const std::string base = dir + "/" + name;
    // Every armature of a kind shares one sheet, loaded with the first body that needs it.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(sheet + ".pkm", sheet + ".plist", base + ".ExportJson");
    m_strArmature = name;
    m_pArmature = eng::Armature::create(name);
    const eng::Size box = m_pSprite->getContentSize();
    m_pArmature->setPosition(box.width / 2 - 10, box.height / 2 - 50);
    m_pArmature->getAnimation()->playWithIndex(1);
    m_pArmature->getAnimation()->setSpeedScale(1.0f);
    m_pArmature->setScale(0.75f);
    // Mirrors the body. It has to follow setScale, which sets both axes.
    m_pArmature->setScaleX(-0.75f);
    m_pSprite->addChild(m_pArmature);
    if (m_pBgLayer) m_pBgLayer->addChild(m_pSprite, INT_MAX);
}

eng::ProgressTimer* C_ARMATURE_KNIGHT::makeBar(const char* picture, eng::Vec2 at) {
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create(picture));
    bar->setType(eng::ProgressTimer::Type::BAR);
    bar->setPercentage(100);
    // With the fixed point at the left edge and a change rate of (1, 0), the bar shrinks in width
    // alone, towards the left.
    bar->setMidpoint(eng::Vec2(0, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1, 0));
    bar->setPosition(at);
    m_pSprite->addChild(bar);
    return bar;
}

void C_ARMATURE_KNIGHT::buildTextBox() {
    const eng::Size box = m_pSprite->getContentSize();
    m_pSpeech = C_TEXTBOX::create();
    m_pSpeech->setTextboxBg(eng::Sprite::createWithSpriteFrameName("textbox.png"));
    m_pSpeech->setPosition(box.width / 2, box.height + 50);
    m_pSprite->addChild(m_pSpeech, INT_MAX);
    m_pTextBox = m_pSpeech;
}

// Order matters here: the hit box comes first because body, bars and text box are placed by its
// size, and the layer is stored before buildBody, which adds the sprite to it. The unnamed
// parameters are ignored, and the type code comes from m_traits.
void C_ARMATURE_KNIGHT::setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 rally, int unitNumber, int, int,
                                int, int fifth, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                                float contact, float) {
    C_UNIT::setUnit(layer, position, rally, unitNumber, 0, 0, m_traits.typeCode, fifth, hitBox, walkSpeed, runSpeed,
                    ranged, contact, 0);
    m_fContact = contact;
    m_isRanged = ranged;
    m_isDie = false;
    m_nUnitType = m_traits.typeCode;
    m_nUnitNum = unitNumber;
    buildHitBox(position, hitBox, walkSpeed, runSpeed, rally);

    // The growth factor from items: each engel level adds 3 percent and each point of others()
    // half a percent. With 10 and 20 the factor is 1 + 0.3 + 0.1 = 1.4.
    const auto grown = [](Items it) { return 1 + 0.03 * it.engel + 0.005 * it.others(); };
    const Items i0 = items(0), i1 = items(1), i2 = items(2), i3 = items(3), i4 = items(4), i5 = items(5),
                i6 = items(6), i7 = items(7), i8 = items(8), i9 = items(9);
    m_dHp = 200 * dest(1.066f, recordInt("hero_stat_00") - 1) * grown(i0);
    m_dMp = 100 * dest(1.066f, recordInt("hero_stat_01") - 1) * grown(i1);
    m_dHpBase = m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
    // Hero and weapon levels are added before the item factor, so the items strengthen both parts.
    m_dAtkLarge = (10 * dest(1.066f, recordInt("hero_stat_02") - 1) + 10 * dest(1.0325f, recordInt("weapon_level") - 1)) *
                  grown(i2);
    m_dAtkLargeBase = m_dAtkLarge;
    // Defence is a share, not a number of points: 100 in hero_stat_03, an armour level of 50 and
    // 10 engel levels give 0.05 + 0.025 + 0.01 = 0.085. setHit passes it to shareMeleeDamage.
    m_fDef = m_fDefBase = static_cast<float>(0.0005 * recordInt("hero_stat_03") + 0.0005 * recordInt("armor_level") +
                                             0.001 * i3.engel + 0.0001 * i3.others());
    m_fCrt = m_fCrtBase = static_cast<float>(0.0005 * recordInt("hero_stat_04") + 0.001 * i4.engel + 0.0002 * i4.others());
    // A factor on time, so a smaller value is a quicker knight. With 500 in hero_stat_05 and no
    // items it is 0.9, and the attack state lasts 0.333 * 0.9, about 0.3 s.
    m_fAttackSpeed = m_fAttackSpeedBase = m_fAttackSpeedOrigin = static_cast<float>(
        1 - 0.0002 * recordInt("hero_stat_05") - (0.0005 * i9.engel + 0.0001 * i9.others()));
    m_fStateTime[C_UNITSTATE::ATTACK] = 0.333f * m_fAttackSpeed;
    // The cost grows with the level and is then scaled per slot. At level 10 the linear part is
    // 1.2, which slot 0 multiplies by 0.2 and slot 15 by 1.0.
    for (int i = 0; i < 16; ++i) {
        char key[24];
        std::snprintf(key, sizeof key, "skill_level_%02d", i);
        const int L = recordInt(key);
        m_dSkillMp[i] = 100 * dest(1.066f, L) * (1 + 0.02 * L) * kCostFactor[i];
    }
    // Healing and cool times are prepared only for the kinds that regenerate, the same trait that
    // lets update1 call setRevival. With 1000 HP and 10 engel levels in items(7), the heal is 1000
    // * (0.02 + 0.001) = 21.
    if (m_traits.regenerates) {
        m_fLuck = static_cast<float>(0.005 * recordInt("hero_stat_06") + 0.01 * i5.engel + 0.002 * i5.others());
        m_fHpRevivalTime = m_fHpRevivalTurm = 6.0f;
        m_fMpRevivalTime = m_fMpRevivalTurm = 0.5f;
        m_fHpRevival = m_fHpRevivalBase =
            static_cast<float>(m_dHp * (0.02 + 0.0001 * i7.engel + 0.00002 * i7.others()));
        m_fMpRevival = static_cast<float>(m_dMp * (0.02 + 0.00005 * i6.engel + 0.000005 * i6.others()));
        m_fCoolReduction = static_cast<float>(0.02 * i8.engel + 0.002 * i8.others());
        // The reduction is in seconds and the same for all skills: 50 engel levels in items(8)
        // take off 1 s, so slot 0 goes from 8 to 7.
        for (int i = 0; i < 16; ++i) m_fSkillCoolTime[i] = (i < 8 ? kCoolBase[i] : 15.0f) - m_fCoolReduction;
    }
    m_pBgLayer = layer;

    const int armour = recordInt("armor_level");
    char name[32];
    // Type code 3 wears one fixed body. The others change theirs every ten armour levels: 1 to 10
    // give knights001 and 11 gives knights002. Level 0 also gives knights001, because -1 / 10 is
    // cut to 0.
    if (m_traits.typeCode == 3) {
        buildBody("images/armature/hero/knightscopy", "knightscopy", kKnightSheet);
    } else {
        std::snprintf(name, sizeof name, "knights%03d", (armour - 1) / 10 + 1);
        buildBody(std::string("images/armature/hero/") + name, name, kKnightSheet);
    }
    // The steps differ from the armour's: weapon levels 0 to 9 give weapon_001 and level 10
    // already gives weapon_002.
    std::snprintf(name, sizeof name, "weapon_%03d.png", recordInt("weapon_level") / 10 + 1);
    m_strWeapon = name;
    // The skin is added as display 1 of the bone and then selected. A body without a "sword" bone
    // keeps the look it came with.
    if (eng::ArmatureBone* sword = m_pArmature->getBone("sword")) {
        sword->addDisplay(m_strWeapon, 1);
        sword->changeDisplayWithIndex(1, true);
    }
    const eng::Size box = m_pSprite->getContentSize();
    const float w = box.width, h = box.height;
    m_pHpBarSprite = nullptr;
    // Without the MP bar trait the HP bar starts hidden and no MP bar is made here; setBarPercent
    // accepts a null bar for that reason.
    if (m_traits.mpBar) {
        m_pHpBar = makeBar("images/bar_hp.png", eng::Vec2(w / 2 - 10, h / 2 + 100));
        m_pMpBar = makeBar("images/bar_mp.png", eng::Vec2(w / 2 - 10, h / 2 + 84));
    } else {
        m_pHpBar = makeBar("images/bar_hp.png", eng::Vec2(w / 2 - 10, h / 2 + 80));
        m_pHpBar->setVisible(false);
    }
    m_pHitArmature = eng::Armature::create("effect_hit");
    m_pHitArmature->setPosition(w / 2, h / 2);
    m_pHitArmature->getAnimation()->setSpeedScale(1.0f);
    // Kept hidden until showHitEffect makes it visible and plays it from the start.
    m_pHitArmature->setVisible(false);
    m_pSprite->addChild(m_pHitArmature, INT_MAX);
    // The body's background piece is invisible from the start; changeAni shows it for a skill.
    if (eng::ArmatureBone* bg = m_pArmature->getBone("bg")) bg->setOpacity(0);
    C_DATA_MANAGER* dm = store();
    if (m_traits.shadow && !(dm && dm->getIsBatterySaving())) {
        eng::ParticleSystem* dust = eng::ParticleSystem::create("images/effects/particle_shadow.plist");
        dust->setScale(0.75f);
        dust->setPosition(w / 2, 0);
        dust->setAutoRemoveOnFinish(true);
        m_pSprite->addChild(dust, INT_MAX);
    }
    buildTextBox();
}

// --- Behaviour

bool C_ARMATURE_KNIGHT::update1(float dt) {
    if (m_traits.regenerates) setRevival(dt);
    return C_UNIT::update1(dt);
}

// Sets the animation before the base class takes the state. The entry methods ask
// C_UNITSTATE::changeState beforehand, since nothing is refused at this point.
bool C_ARMATURE_KNIGHT::changeState(E_STATE s) {
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_ARMATURE_KNIGHT::say(const char* text) {
    if (m_traits.speaks && m_pSpeech) m_pSpeech->setTextbox(text, 24, 2.0f);
}

// Chooses the movement by its index in the armature. The speed is put back to 1.0 first, because
// an attack raises it and the next state would inherit that.
bool C_ARMATURE_KNIGHT::changeAni(E_STATE s) {
    if (!m_pArmature) return true;
    eng::ArmatureAnimation* a = m_pArmature->getAnimation();
    a->stop();
    a->setSpeedScale(1.0f);
    eng::ArmatureBone* bg = m_pArmature->getBone("bg");
    switch (s) {
        case C_UNITSTATE::IDLE:
            if (bg) bg->setOpacity(0);
            a->playWithIndex(0);
            say("기본상태");
            break;
        case C_UNITSTATE::WALK: a->playWithIndex(1); break;
        case C_UNITSTATE::RUN: a->playWithIndex(2); break;
        case C_UNITSTATE::ATTACK: {
            // The swing speeds up with the attack-speed stats, read afresh at every blow.
            const Items i9 = items(9);
            a->setSpeedScale(static_cast<float>(1.5 + 0.0005 * recordInt("hero_stat_05") + 0.0002 * i9.engel +
                                                0.0001 * i9.others()));
            // One of the three swings with the indices 3, 4 and 5.
            a->playWithIndex(3 + eng::crand() % 3);
            break;
        }
        case C_UNITSTATE::SKILL_ATTACK:
            a->playWithIndex(6);
            // Shown half transparent here and hidden again on the next idle; the other states
            // leave it as it is.
            if (bg) bg->setOpacity(150);
            sound("sounds/skill.mp3");
            say("스킬공격!!");
            break;
        case C_UNITSTATE::HIT: a->playWithIndex(7); break;
        case C_UNITSTATE::STUN: a->playWithIndex(8); break;
        case C_UNITSTATE::DIE: a->playWithIndex(9); break;
        default: break;
    }
    return true;
}

// Passes itself to the registry's search, so the answer is the hero near to this knight.
C_UNIT* C_ARMATURE_KNIGHT::nearHero() {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    return units ? units->getNearHero(this) : nullptr;
}

// The bounding boxes must overlap, so the knight fights at arm's length; the contact value given
// to setUnit isn't used for this test.
bool C_ARMATURE_KNIGHT::touches(C_UNIT* u) {
    return u && u->getSprite() && m_pSprite && u->getSprite()->getBoundingBox().intersectsRect(m_pSprite->getBoundingBox());
}

// Idling lasts no longer than one update: the knight sets off for its rally point, and the run
// looks for a target.
bool C_ARMATURE_KNIGHT::updateIdleState(float) {
    setRun(m_moveTarget);
    return true;
}

bool C_ARMATURE_KNIGHT::updateRunState(float) {
    return chaseTarget(nearHero(), [this](C_UNIT* u) { return touches(u); });
}

double C_ARMATURE_KNIGHT::blowOn(C_UNIT* u) const { return u->isSmall() ? m_dAtkSmall : m_dAtkLarge; }

// The blow lands at 0.166 of the attack speed, about half way through the swing of 0.333.
// m_isAttackPending is what lets updateAttackState deliver it once.
bool C_ARMATURE_KNIGHT::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    changeState(C_UNITSTATE::ATTACK);
    m_fAttackHitTime = 0.166f * m_fAttackSpeed;
    m_isAttackPending = true;
    setTargetUnit(target);
    return true;
}

bool C_ARMATURE_KNIGHT::updateAttackState(float dt) {
    // The timer runs only in the attack state, so the 3 s are seconds spent striking. One of the
    // skills 0 to 7 is drawn, and if the MP doesn't cover it, nothing is cast until the next draw.
    if (m_traits.triesSkills) {
        m_fSkillTimer -= dt;
        if (m_fSkillTimer <= 0) {
            m_fSkillTimer = 3.0f;
            const int k = eng::crand() % 8;
            if (m_dMp - m_dSkillMp[k] >= 0) setSkillAttack(m_pBgLayer, k, 1.0f);
        }
    }
    m_ePrevState = m_eState;
    m_fStateTimer -= dt;
    if (m_isAttackPending) {
        m_fAttackHitTime -= dt;
        // The damage is worked out when the blow lands, not when the swing begins. A target lost
        // in between turns the swing into a return to idle.
        if (m_fAttackHitTime < 0) {
            if (C_UNIT* target = getTargetUnit())
                target->setHit(blowOn(target), this, 0);
            else
                changeState(C_UNITSTATE::IDLE);
            m_isAttackPending = false;
            m_fAttackHitTime = 0;
        }
    }
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        // With a target the knight goes back to running, where the chase can bring the next blow;
        // without one it idles.
        if (getTargetUnit())
            setRun(m_moveTarget);
        else
            setIdle();
    }
    return true;
}

bool C_ARMATURE_KNIGHT::updateSkillAttackState(float dt) {
    return countDownSkillAttack(dt);
}

bool C_ARMATURE_KNIGHT::updateStunState(float dt) {
    return countDownStun(dt);
}

bool C_ARMATURE_KNIGHT::setStun() {
    return enterStun(false);
}

// Takes the pose and nothing else: no MP is spent and no strike is laid. The overload with a layer
// and a skill number does the casting.
bool C_ARMATURE_KNIGHT::setSkillAttack(C_UNIT*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    return true;
}

// --- Casts

bool C_ARMATURE_KNIGHT::setSkillAttack(eng::Node* layer, int skill, float power) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    if (skill < 0 || skill > 15) return false;
    // MP is taken only when it covers the cost, but the cast goes on either way; updateAttackState
    // checks the MP before it calls.
    if (m_dMp - m_dSkillMp[skill] >= 0) {
        m_dMp -= m_dSkillMp[skill];
        setBarPercent(m_pMpBar, m_dMp, m_dMaxMp);
    }
    // The slots 8 to 15 have a cost but no script here, so the call ends as a success without a
    // strike.
    if (skill > 7) return true;
    C_SKILLMGR* skills = C_SKILLMGR::init();
    const float X = m_pSprite->getPositionX();
    C_UNIT* target = getTargetUnit();
    const bool aimed = target && target->getSprite();
    const float TX = aimed ? target->getSprite()->getPositionX() : 0;
    // Turns the dragon and some of the offsets. The facing passed to createSkill stays 0 in both
    // cases.
    const float s = m_traits.castsRight ? 1.0f : -1.0f;
    // Cast at the arenas' own line: y 120 lies 140 under the fighters' ground of y 260, so the
    // skills rise with the caster as the other arena fighters' do.
    const float y = 120 + C_FIGHTER_PARTS::scriptLift(m_pSprite->getPositionY());
    // Facing 0 and target mode 1: an opponent's skills strike the hero side.
    auto cast = [&](float at, float delay) {
        skills->createSkill(layer, skill, eng::Vec2(at, y), power, delay, 0, 1, 0);
    };
    auto pose = [&] { changeState(C_UNITSTATE::SKILL_ATTACK); };
    // Most skills end with a hop on the spot; the skills 3 and 7 clear this flag and stay on the
    // ground.
    bool hop = true;
    switch (skill) {
        // Three strikes step to the left by 100: without a target and with X = 900 they fall at
        // 800, 700 and 600. Every strike carries the full power, so here a higher count means more
        // total damage.
        case 0: {
            pose();
            const float T = aimed ? TX : X - 100;
            cast(T, 0);
            cast(T - 100, 0.25f);
            cast(T - 200, 0.5f);
            break;
        }
        case 1: {
            pose();
            // One more strike for every 50 levels: level 120 gives 120 / 50 + 7 = 9, the last at
            // 0.8 s.
            const int n = skillLevel(1) / 50 + 7;
            for (int i = 0; i < n; ++i) cast(aimed ? TX : X + 200, 0.1f * i);
            break;
        }
        case 2: {
            pose();
            // Strikes that walk on by 60 each: level 250 gives 5 of them, at 0, 60, 120, 180 and
            // 240 from the first place.
            const int n = skillLevel(2) / 100 + 3;
            for (int i = 0; i < n; ++i) cast((aimed ? TX : X + 100) + s * 60 * i, 0.25f * i);
            break;
        }
        case 3:
            cast(X + 100, 0);
            hop = false;
            break;
        case 4: {
            pose();
            // Level 90 gives 90 / 30 + 10 = 13 strikes, the last at 1.8 s.
            const int n = skillLevel(4) / 30 + 10;
            for (int i = 0; i < n; ++i) cast(aimed ? TX : X + 200, 0.15f * i);
            break;
        }
        case 5:
            pose();
            cast(X, 0);
            break;
        case 6: {
            // The armature file must be registered before the dragon can be created by name.
            eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(
                "images/armature/dragon/dragon0.pkm", "images/armature/dragon/dragon0.plist",
                "images/armature/dragon/dragon.ExportJson");
            const eng::Size L = layer ? layer->getContentSize() : m_winSize;
            // The layer's middle, a window place: on the field as it has slid.
            const float middle = C_UNITMGR::init()->fieldX(L.width / 2);
            eng::Armature* dragon = eng::Armature::create("dragon");
            dragon->setPosition(middle - s * 550, L.height / 2 + 170);
            dragon->getAnimation()->playWithIndex(1);
            dragon->getAnimation()->setSpeedScale(1.0f);
            dragon->setScale(1.25f);
            dragon->setScaleX(s * 1.25f);
            // Waits 1.2 s, drifts 100 forward in 1.3 s, then leaves past the edge in 1.0 s and
            // removes itself, 3.5 s after the cast. The strikes below keep their own delays and
            // don't wait for it.
            dragon->runAction(eng::Sequence::create(
                eng::DelayTime::create(1.2f),
                eng::MoveTo::create(1.3f, eng::Vec2(middle - s * 450, L.height / 2 + 170)),
                eng::MoveTo::create(1.0f, eng::Vec2(s * 2 * L.width, L.height / 2 + 470)), eng::RemoveSelf::create()));
            if (layer) layer->addChild(dragon);
            pose();
            sound("sounds/dragon.mp3");
            const int n = skillLevel(6) / 100 + 4;
            for (int i = 0; i < n; ++i) cast(X + s * 150, 0.2f * i);
            break;
        }
        case 7:
            pose();
            cast(X, 0);
            hop = false;
            break;
        default: break;
    }
    // The jump ends where it began, so the knight keeps its place. A skill hit stops it halfway,
    // and knockBack then brings the knight down to m_fGround.
    if (hop) m_pSprite->runAction(eng::JumpTo::create(0.2f, m_pSprite->getPosition(), 200, 1));
    return true;
}

// --- Hits

void C_ARMATURE_KNIGHT::setBarPercent(eng::ProgressTimer* bar, double value, double max) {
    // A maximum of 0 shows an empty bar instead of dividing by it, and a null bar is skipped.
    if (bar) bar->setPercentage(max > 0 ? static_cast<float>(value * 100.0 / max) : 0.0f);
}

void C_ARMATURE_KNIGHT::showNumber(double amount, bool critical, float pause) {
    C_FIGHTER_PARTS::showDamageNumber(m_pSprite, amount, critical, pause);
}

void C_ARMATURE_KNIGHT::setOriginalColor() {
    if (m_pArmature) m_pArmature->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
}

// Brightens the body by additive blending for 0.05 s, after which setOriginalColor restores the
// normal blend.
void C_ARMATURE_KNIGHT::flash(bool fromNormal) {
    if (!m_pArmature) return;
    if (fromNormal) m_pArmature->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
    m_pArmature->setBlendFunc(eng::BlendFunc::ADDITIVE);
    m_pArmature->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.05f), eng::CallFunc::create([this] { setOriginalColor(); })));
}

void C_ARMATURE_KNIGHT::showHitEffect() {
    if (!m_pHitArmature) return;
    m_pHitArmature->setVisible(true);
    m_pHitArmature->getAnimation()->playWithIndex(0, 0, 0);
}

// A melee blow: it can be refused by the state rules, is lowered by the defence share and may be
// critical. A critical one triples what is left after defence, so 80 becomes 240. Without an
// attacker there is no critical roll.
bool C_ARMATURE_KNIGHT::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    const double d = C_BLOW_ROLLS::shareMeleeDamage(damage, m_fDef);
    const bool critical = attacker && C_BLOW_ROLLS::criticalByShare(attacker->getCrt(), eng::crand() % 1000);
    const double taken = critical ? 3 * d : d;
    m_dHp -= taken;
    setBarPercent(m_pHpBar, m_dHp, m_dMaxHp);
    sound("sounds/hit1.mp3");
    if (critical) sound("sounds/mon_hit_critical.mp3");
    showNumber(taken, critical, 0.1f);
    // Death returns before the hit animation, which would replace the dying one.
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
        return true;
    }
    // About one blow in four shows the hit movement. It calls changeAni alone, without
    // changeState, so the knight isn't put through a change of state for it.
    if (eng::crand() % 4 == 0) changeAni(C_UNITSTATE::HIT);
    showHitEffect();
    return true;
}

// Moves the knight to the right according to the hit type and closes every branch with setIdle or
// setStun, which takes it out of the HIT state that setSkillHit entered. A type 6 hit that fails
// its chance, or meets a kind that isn't stunned, ends in the short push of 20 below.
void C_ARMATURE_KNIGHT::knockBack(int type) {
    const float X = m_pSprite->getPositionX();
    const float y = m_fGround;
    // The window's places on the field as it has slid.
    const C_UNITMGR* units = C_UNITMGR::init();
    const float W = m_winSize.width;
    // The copy is pushed while inside the window, the opponent's knight while left of the middle.
    const float room = units->fieldX(m_traits.stunsOnSix ? W / 2 + 100 : W);
    auto idle = [this] { return eng::CallFunc::create([this] { setIdle(); }); };
    auto slide = [&](float to, float t) {
        m_pSprite->runAction(
            eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(t, eng::Vec2(to, y)), 2.0f), idle()));
    };
    if (type == 2) {
        // Three shrinking bounces with a little scatter: X = 300 and a draw of 10 give 350, 380
        // and then 360. Without room to the right the knight bounces on the spot.
        if (X < room) {
            const float j = static_cast<float>(static_cast<int>(X) + eng::crand() % 30);
            m_pSprite->runAction(eng::Sequence::create(eng::JumpTo::create(0.5f, eng::Vec2(j + 40, y), 100, 1),
                                                       eng::JumpTo::create(0.3f, eng::Vec2(j + 70, y), 40, 1),
                                                       eng::JumpTo::create(0.1f, eng::Vec2(j + 50, y), 15, 1), idle()));
        } else {
            m_pSprite->runAction(eng::Sequence::create(eng::JumpTo::create(0.5f, eng::Vec2(X, y), 120, 1),
                                                       eng::JumpTo::create(0.3f, eng::Vec2(X, y), 50, 1),
                                                       eng::JumpTo::create(0.1f, eng::Vec2(X, y), 20, 1), idle()));
        }
    } else if (type == 6 && m_traits.stunsOnSix && m_fEffectChance > eng::crand() % 100) {
        // The flag is raised at once, but setStun follows after the three jumps, 0.9 s later. The
        // chance is in percent: a value of 30 wins on the draws 0 to 29.
        m_isStun = true;
        // Every knock-down lengthens this unit's later stuns.
        m_fStateTime[C_UNITSTATE::STUN] += 0.01f * static_cast<float>(skillLevel(5));
        const float x =
            static_cast<float>(X < units->fieldX(W / 2 + 50) ? static_cast<int>(X) + 50 : static_cast<int>(X));
        m_pSprite->runAction(eng::Sequence::create(eng::JumpTo::create(0.5f, eng::Vec2(x, y), 100, 1),
                                                   eng::JumpTo::create(0.3f, eng::Vec2(x, y), 50, 1),
                                                   eng::JumpTo::create(0.1f, eng::Vec2(x, y), 15, 1),
                                                   eng::CallFunc::create([this] { setStun(); })));
    } else if (type == 7) {
        slide(X < room ? X + 50 : X, 0.2f);
    } else {
        slide(X + 20, 0.1f);
    }
}

bool C_ARMATURE_KNIGHT::setSkillHit(double damage, int type, float, int, eng::Sprite*) {
    // Unlike setHit, this one asks no state rule and applies neither defence nor a critical roll:
    // the damage is taken as it comes.
    setBarPercent(m_pHpBar, m_dHp - damage, m_dMaxHp);
    m_dHp -= damage;
    showNumber(damage, false, 0.3f);
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
        return true;
    }
    changeState(C_UNITSTATE::HIT);
    // Actions still running would pull against the knock-back, and the setIdle closing an older
    // one would cut the new one short.
    m_pSprite->stopAllActions();
    knockBack(type);
    flash(false);
    return true;
}

// A touch hurts without interrupting: there is no state change, no knock-back and no critical
// roll, only the flash, the number and the effect.
bool C_ARMATURE_KNIGHT::setTouchHit(double damage) {
    sound("sounds/hit1.mp3");
    setBarPercent(m_pHpBar, m_dHp - damage, m_dMaxHp);
    m_dHp -= damage;
    if (m_dHp <= 0) setDie();
    flash(true);
    showNumber(damage, false, 0.1f);
    showHitEffect();
    return true;
}

// --- Death

bool C_ARMATURE_KNIGHT::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    if (m_traits.hidesAtDeath) {
        m_pSprite->setVisible(false);
        m_pSprite->setOpacity(0);
    }
    changeState(C_UNITSTATE::DIE);
    m_isDie = true;
    // Cuts the link from both ends. The target is released only if it was aiming at this knight;
    // otherwise it keeps its own fight.
    if (C_UNIT* t = getTargetUnit())
        if (t->getTargetUnit() == this) t->setTargetUnit(nullptr);
    setTargetUnit(nullptr);
    // The burst goes on the layer, not on the sprite, so it can be seen even when the sprite was
    // hidden above.
    m_pDeathBurst = eng::Armature::create("pung");
    m_pDeathBurst->setPosition(m_pSprite->getPosition());
    m_pDeathBurst->getAnimation()->playWithIndex(0, 0, 0);
    m_pDeathBurst->getAnimation()->setSpeedScale(0.4f);
    m_pDeathBurst->setScale(m_isBoss ? 4.0f : 2.0f);
    C_DATA_MANAGER* dm = store();
    if (m_traits.dropsRewards && m_isBoss && dm && !dm->getIsBatterySaving()) C_MONSTER_LOOT::finishParticle(m_pBgLayer);
    if (m_pBgLayer) m_pBgLayer->addChild(m_pDeathBurst, INT_MAX);
    // Knights without rewards are done here: no coins, no slow motion and no coin sound.
    if (!m_traits.dropsRewards) return true;
    throwRewards();
    // A boss's death slows the battle to 0.4 of its speed; any other sets it to 1.0.
    C_BATTLE_CLOCK::setTimeScale(m_isBoss ? 0.4f : 1.0f);
    sound(m_isBoss ? "sounds/coins.mp3" : "sounds/coin3.mp3");
    return true;
}

bool C_ARMATURE_KNIGHT::setDead() {
    return enterDead(true);
}

// Throws the coins and diamonds towards the purses at the top of the window. Gold and diamonds are
// credited by the callbacks given to the flights, and those take nothing from this knight but the
// copied share: 500 gold in 5 coins credits 100 for each.
void C_ARMATURE_KNIGHT::throwRewards() {
    C_DATA_MANAGER* dm = store();
    const float X = m_pSprite->getPositionX();
    C_REWARD_FLIGHT::Throw coin;
    coin.frame = "ui_main_gold.png";
    coin.jitter = 50;
    coin.spread = 240;
    coin.spreadFrom = -120;
    coin.grow = 0.3f;
    coin.bossScale = 1.0f;
    coin.scale = 0.75f;
    coin.firstDy = 0;
    coin.pauseStep = 0.1f;
    coin.flight = 0.7f;
    coin.purse = eng::Vec2(m_winSize.width / 2 - 150, m_winSize.height - 40);
    // Each coin carries its share, fixed now: the registry may have freed the unit when it lands.
    const double share = m_dCoinCount > 0 ? m_dGold / m_dCoinCount : 0;
    for (int made = 0; made < m_dCoinCount; ++made)
        C_REWARD_FLIGHT::throwWith(coin, m_pBgLayer, X, m_isBoss, [share] {
            if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->addInGameGold(share);
            sound("sounds/ef_getgold.mp3");
        });
    int diamonds = 0;
    if (m_isBoss) {
        const int s = dm ? dm->getNowStage() : 1;
        const int r = eng::crand();
        // On every hundredth stage a boss gives 1 diamond for an odd draw and 2 to 4 for an even
        // one. On other stages it gives 1 or 2 in one case out of twenty, otherwise none.
        if (s % 100 == 0)
            diamonds = r % 2 == 1 ? 1 : 2 + eng::crand() % 3;
        else
            diamonds = r % 20 == 0 ? 1 + eng::crand() % 2 : 0;
    } else {
        // An ordinary knight drops a single diamond in one case out of two hundred.
        diamonds = eng::crand() % 200 == 0 ? 1 : 0;
    }
    // Starts as a copy of the coin's throw, so jitter, spread and pauses stay the same unless they
    // are replaced below.
    C_REWARD_FLIGHT::Throw dia = coin;
    dia.frame = "ui_main_dia.png";
    dia.grow = 0.5f;
    dia.flight = 1.0f;
    dia.purse = eng::Vec2(m_winSize.width / 2 + 86, m_winSize.height - 40);
    for (int i = 0; i < diamonds; ++i)
        C_REWARD_FLIGHT::throwWith(dia, m_pBgLayer, X, m_isBoss, [] {
            if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->addDia(1, false);
            sound("sounds/ef_getgold.mp3");
        });
}

// Credits one coin's share, not the whole sum; a coin count of 0 credits 0 instead of dividing by
// it.
void C_ARMATURE_KNIGHT::addGold() {
    if (C_DATA_MANAGER* dm = store()) dm->addInGameGold(m_dCoinCount > 0 ? m_dGold / m_dCoinCount : 0);
    sound("sounds/ef_getgold.mp3");
}

void C_ARMATURE_KNIGHT::addDia() {
    if (C_DATA_MANAGER* dm = store()) dm->addDia(1, false);
    sound("sounds/ef_getgold.mp3");
}

void C_ARMATURE_KNIGHT::sound(const char* name) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(name);
}

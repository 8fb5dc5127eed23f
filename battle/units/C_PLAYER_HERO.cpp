// Set-up from the player's progress, looks and effect nodes, the animation of every state, the
// per-frame timers, the return to Idle and the revive.
#include "battle/units/C_PLAYER_HERO.h"

#include <climits>
#include <cstdio>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_FIGHTER_PARTS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }

// A missing sound manager just means silence. The effect is started without looping and without a
// completion callback.
void play(const std::string& file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}

// The 26 attachment slots each equipment slot dresses with "NN/<slot>".
const std::vector<std::vector<const char*>>& lookSlots() {
    // Built once on first use. The outer index is the equipment part number 0..4 that dressLooks
    // passes to getEquipItemNum, so the order of the rows must not change.
    static const std::vector<std::vector<const char*>> slots = {
        {"we"},
        {"eye", "head", "neck"},
        {"GB", "body", "Mid", "L_arm1", "R_arm1", "L_skirt", "R_skirt", "L_leg1", "R_leg1", "L_shoulder", "cape_01",
         "cape_02", "cape_03", "cape_04"},
        {"L_hand", "L_arm2", "R_hand", "R_arm2"},
        {"L_foot", "L_leg2", "R_foot", "R_leg2"}};
    return slots;
}
}  // namespace

// These durations do not depend on progress, so they are set once. The ATTACK duration follows the
// attack speed and is filled in by setUnit instead.
C_PLAYER_HERO::C_PLAYER_HERO(int character) : m_nCharacter(character) {
    m_fStateTime[C_UNITSTATE::JUMP2] = 1.01f;
    m_fStateTime[C_UNITSTATE::JUMP_ATTACK] = 0.5f;
    m_fStateTime[C_UNITSTATE::JUMP_DOWN] = 0.6f;
    m_fStateTime[C_UNITSTATE::DASH] = 0.3f;
    m_fStateTime[C_UNITSTATE::PARRING] = 0.3f;
    m_fStateTime[C_UNITSTATE::PARRING_ATTACK] = 1.0f;
    m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
    C_BULLETMGR::init();
    C_GOODS_MGR::init();
}

// ------------------------------------------------------------------------------------ set-up

void C_PLAYER_HERO::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int unitNum, int level, int third,
                            int typeCode, int fifth, eng::Rect hitRect, float f1, float f2, bool ranged, float f3,
                            float f4) {
    // The base set-up runs first, so that whatever it writes to the same fields is replaced by the
    // values below.
    C_UNIT::setUnit(layer, pos, pos2, unitNum, level, third, typeCode, fifth, hitRect, f1, f2, ranged, f3, f4);
    setFighterFlags(typeCode, unitNum, ranged, false);
    m_isPlayerHero = true;
    m_isBoss = true;
    m_fSetupLast = f4;
    m_nSetupFifth = fifth;

    // The hit box has to exist before dressLooks and the effect helpers run: they hang their nodes
    // on it and take their positions from its size.
    m_pSprite = C_FIGHTER_PARTS::hitBox(hitRect, pos);
    m_fSetupF1 = f1;
    m_fSetupF2 = f2;
    m_homePosition = pos2;
    m_moveTarget = pos2;  // where a summoned double heads; the steered hero goes by the stick
    m_fMoveSpeed = m_fMoveSpeedBase = 150;
    m_fAttackArea = m_fAttackAreaBase = 40;

    C_DATA_MANAGER* d = dm();
    // The stats belong to the character type the data manager reports, while dressLooks picks the
    // looks by m_nCharacter. Without a data manager the stats keep the values they had after the
    // base set-up.
    const int c = d ? d->getCharacterType() : m_nCharacter;
    if (d) {
        // Most stats are stored twice: the plain field is the one that changes in battle, the Base
        // field stays as the reference that timed bonuses and HP-linked cards calculate from. A
        // new stat that cards can change needs both.
        m_dHp = m_dMaxHp = m_dMaxHpBase = m_dHpBase = d->getHp(c);
        m_dMp = m_dMaxMp = m_dMaxMpBase = d->getMp(c);
        m_dAtkSmall = m_dAtkSmallBase = d->getATK_Min(c);
        m_dAtkLarge = m_dAtkLargeBase = d->getATK_Max(c);
        m_fDef = m_fDefBase = static_cast<float>(d->getDEF(c));
        m_dAtkMagic = m_dAtkMagicBase = d->getMAGIC(c);
        // The hero's poison is a tenth of its magic attack: 250 magic gives 25. It is derived once
        // here and does not follow later changes of m_dAtkMagic by itself.
        m_dPoisonDamage = m_dAtkMagic * 0.1;
        m_fDefMagic = m_fDefMagicBase = static_cast<float>(d->getMagicDEF(c));
        m_fCrt = m_fCrtBase = static_cast<float>(d->getCRTP(c));
        m_fCrtDmg = m_fCrtDmgBase = static_cast<float>(d->getCrtDmg(c));
        m_fPen = m_fPenBase = static_cast<float>(d->getPEN(c));
        m_fAcc = m_fAccBase = static_cast<float>(d->getACC(c));
        m_fDod = m_fDodBase = static_cast<float>(d->getDOD(c));
        m_fDie = m_fDieBase = static_cast<float>(d->getDIE(c));
        m_fEffectResistance = m_fEffectResistanceBase = static_cast<float>(d->getEffectResistance(c));
    }
    m_fPenMagic = m_fPenMagicBase = 0;
    m_fDieDef = m_fDieDefBase = 0;
    m_fCrtDef = m_fCrtDefBase = 0;
    m_fCrtDmgDef = m_fCrtDmgDefBase = 0;
    m_fAttackSpeedBase = m_fAttackSpeedOrigin = m_fAttackSpeed;
    // m_fAttackSpeed is an interval, so smaller is faster. The Attack state starts with half of
    // it: an interval of 1.2 gives 0.6.
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeed * 0.5f;

    // Need and cooldown of skills 0..17 are copied once, so the battle works with the values as
    // they were at set-up.
    for (int i = 0; i < 18; ++i) {
        m_dSkillMp[i] = d ? d->getSkillNeedMp(c, i) : 0;
        m_fSkillCoolTime[i] = d ? static_cast<float>(d->getSkillCooltimeValue(c, i)) : 0;
    }

    m_fHpRevivalTurm = m_fHpRevivalTime = 10;
    m_fMpRevivalTurm = m_fMpRevivalTime = 15;
    const double hpRes = d ? d->getHP_RES(c) : 0, mpRes = d ? d->getMP_RES(c) : 0;
    // Each recovery is 2 % of the maximum plus a tenth of the resource stat as a share. With 1000
    // max HP, a stat of 0 gives 20 and a stat of 0.5 gives 1000 * 0.07 = 70.
    m_fHpRevival = m_fHpRevivalBase = static_cast<float>(m_dMaxHp * (hpRes * 0.1 + 0.02));
    m_fMpRevival = m_fMpRevivalBase = static_cast<float>(m_dMaxMp * (mpRes * 0.1 + 0.02));

    m_pBgLayer = layer;
    dressLooks();
    if (layer) layer->addChild(m_pSprite, INT_MAX);

    const eng::Size box = m_pSprite->getContentSize();
    const float w = box.width, h = box.height;
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    startEffect = makeDataNode(spine ? spine->getSkeletonData_Effect(2) : nullptr, 0.2f, eng::Vec2(w / 2, -20), INT_MAX);
    startEffect->setAnimation(0, "game_start_basic", false);
    // The hit effect sits slightly off the centre of the box: x from 5 below the middle up to the
    // middle, y from 5 to 1 below it. The offset is rolled once per set-up, not per hit.
    const float hx = w / 2 - 5 + eng::crand() % 6;
    const float hy = h / 2 - 5 + eng::crand() % 5;
    m_pHitEffect = makeEffectNode("effect/hit/hit_01", 1.25f, 0.15f, eng::Vec2(hx, hy), INT_MAX);
    m_pHitEffect->setVisible(false);
    // The lowest z order puts the wings behind the hero's skeleton, while the other effects are
    // drawn in front with INT_MAX.
    swordWingEffect =
        makeEffectNode("character_skill/warrior/05/sword_wing", 1, 0.2f, eng::Vec2(w / 2, h / 2), INT_MIN);
    swordWingEffect->setVisible(false);
    angelShieldEffect =
        makeEffectNode("character_skill/warrior/05/angel_shield_shield", 1, 0.5f, eng::Vec2(w / 2, h / 2), INT_MAX);
    angelShieldEffect->setVisible(false);
    buildExtraEffects();
    auto* stun = makeEffectNode("effect/sturn", 1.5f, 0.1f, eng::Vec2(w / 2, h / 2), INT_MAX);
    // The stun loop is started now and hidden, so showing or ending a stun only has to switch the
    // node's visibility. The slow effect below works the same way.
    stun->setAnimation(0, "sturn", true);
    stun->setVisible(false);
    m_pStunEffect = stun;
    auto* slow = makeEffectNode("effect/slow", 1.5f, 0.1f, eng::Vec2(w / 2, h / 2), INT_MAX);
    slow->setAnimation(0, "slow", true);
    slow->setVisible(false);
    m_pSlowEffect = slow;
    frozenEffect = makeEffectNode("effect/frozen", 1, 0.25f, eng::Vec2(w / 2, h / 2 - 40), INT_MAX);
    frozenEffect->setOpacity(255);
    frozenEffect->setVisible(false);

    // This stays last, so the tutorial's stats replace those loaded from the player's progress.
    if (d && d->isTutorialBattle()) applyTutorialStats();
}

// Builds the skeleton from the selected costume or from the character's own data and hangs it on
// the hit box, which must already exist. It assigns m_pSkeleton without removing an earlier one.
void C_PLAYER_HERO::dressLooks() {
    C_DATA_MANAGER* d = dm();
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    const int k = m_nCharacter;
    const bool skin = d && d->getIsSelectCostume(k);
    eng::SkeletonData* data = nullptr;
    if (spine) data = skin ? spine->getSkeletonData_Skin(k, d->getCostumeSelectedNum(k)) : spine->getSkeletonData_Character(k);
    m_pSkeleton = eng::SkeletonNode::createWithData(data);
    // A costume is a complete look of its own, so the equipment attachments are applied only to
    // the character's own skeleton.
    if (!skin) {
        const auto& slots = lookSlots();
        for (int part = 0; part < 5; ++part) {
            // Without a data manager every part wears look 1. Look 3 for the slot \"we\" becomes
            // the attachment \"03/we\".
            const int look = d ? d->getEquipItemNum(k, part) : 1;
            for (const char* slot : slots[static_cast<size_t>(part)]) {
                char name[64];
                std::snprintf(name, sizeof name, "%02d/%s", look, slot);
                m_pSkeleton->setAttachment(slot, name);
            }
        }
    }
    m_pSkeleton->setAnimation(0, "idle", true);
    m_pSkeleton->setTimeScale(1.5f);
    m_pSkeleton->setScale(0.07f);
    const eng::Size box = m_pSprite->getContentSize();
    m_pSkeleton->setPosition(box.width / 2, box.height / 2 - 30);
    m_pSprite->addChild(m_pSkeleton);
}

// Loads the skeleton from the path's .json and .atlas pair and places it in the hit box's
// coordinates, so it moves with the hero. With no hit box yet, the node is returned without a
// parent.
eng::SkeletonNode* C_PLAYER_HERO::makeEffectNode(const std::string& path, float timeScale, float scale,
                                                 eng::Vec2 pos, int z) {
    auto* node = eng::SkeletonNode::createWithFiles(path + ".json", path + ".atlas", 1.0f);
    node->setTimeScale(timeScale);
    node->setScale(scale);
    node->setPosition(pos);
    if (m_pSprite) m_pSprite->addChild(node, z);
    return node;
}

eng::SkeletonNode* C_PLAYER_HERO::makeDataNode(eng::SkeletonData* data, float scale, eng::Vec2 pos, int z) {
    auto* node = eng::SkeletonNode::createWithData(data);
    node->setTimeScale(1.0f);
    node->setScale(scale);
    node->setPosition(pos);
    if (m_pSprite) m_pSprite->addChild(node, z);
    return node;
}

// The system removes itself when its duration runs out, so no pointer is kept. It is a child of
// the hit box and pos is relative to that.
void C_PLAYER_HERO::playParticle(const std::string& file, float scale, float duration, eng::Vec2 pos) {
    auto* p = eng::ParticleSystem::create(file);
    p->setScale(scale);
    p->setDuration(duration);
    p->setAutoRemoveOnFinish(true);
    p->setPosition(pos);
    if (m_pSprite) m_pSprite->addChild(p, INT_MAX);
}

eng::Node* C_PLAYER_HERO::characterLayer() const {
    C_DATA_MANAGER* d = dm();
    eng::Node* layer = d ? d->getInGameCharacterLayer() : nullptr;
    // A battle that registered no character layer keeps the hero's casts on its own layer.
    return layer ? layer : m_pBgLayer;
}

// Resets the shader as well as the colour, since a tint may have changed either of them.
void C_PLAYER_HERO::setOriginalColor() {
    if (!m_pSkeleton) return;
    m_pSkeleton->setShaderProgramName("color_nomal");
    m_pSkeleton->setColor(eng::Color3B(255, 255, 255));
}

void C_PLAYER_HERO::setHpbar(bool visible) {
    if (m_pHpBar) m_pHpBar->setVisible(visible);
}

void C_PLAYER_HERO::setStartAnimation() {
    if (m_pSkeleton) m_pSkeleton->setAnimation(0, startAnimationName(), false);
    if (startEffect) startEffect->setAnimation(0, "game_start_basic", false);
}

// A new poisoning replaces the remaining time instead of adding to it. The tick countdown is left
// alone, so if it has already run out, the first tick falls on the next update1.
void C_PLAYER_HERO::setPoisonTime(float t) {
    m_fPoisonTime = t;
    m_isPoison = true;
}

void C_PLAYER_HERO::setAttackSpeed(float v) {
    // The interval is a divisor in changeAni, so zero or a negative value from stacked bonuses
    // would break the animation speed. A request for 0.02 is stored as 0.05.
    if (v < kMinAttackInterval) {
        eng::log("attack interval %.3f floored at %.2f", v, kMinAttackInterval);
        v = kMinAttackInterval;
    }
    m_fAttackSpeed = v;
}

// ------------------------------------------------------------------------------------ HP-linked cards

double C_PLAYER_HERO::hpLinkedFactor(float v) const {
    // The bonus grows with the share of HP lost. At 30 of 100 HP and v = 0.5 the factor is 1 + 70
    // * 0.01 * 0.5 = 1.35; at full HP it is 1. A maximum of 0 counts as all HP lost, which the
    // callers rule out beforehand.
    const double p = m_dMaxHp > 0 ? m_dHp * 100 / m_dMaxHp : 0;
    return 1 + (100 - p) * 0.01 * v;
}

void C_PLAYER_HERO::refreshHpLinkedAttack() {
    // At zero HP nothing is recalculated and the stats keep their last values.
    if (m_dMaxHp <= 0 || m_dHp * 100 / m_dMaxHp <= 0) return;
    if (isHpLinkedSpeed) {
        const double p = m_dHp * 100 / m_dMaxHp;
        // Here the link shortens the interval instead of raising a value, so the sign is reversed:
        // base 1.0, 40 % HP and a link of 0.5 give 1 - 60 * 0.01 * 0.5 = 0.7. It goes through
        // setAttackSpeed to keep the floor, and the origin then takes the floored result.
        setAttackSpeed(static_cast<float>(m_fAttackSpeedBase * (1 - (100 - p) * 0.01 * hpLinkedSpeed)));
        m_fAttackSpeedOrigin = m_fAttackSpeed;
    }
    // Calculated from the base and not from the current value, so repeated refreshes do not
    // compound.
    if (isHpLinkedCrt) m_fCrt = static_cast<float>(m_fCrtBase * hpLinkedFactor(hpLinkedCrt));
    if (isHpLinkedDie) m_fDie = static_cast<float>(m_fDieBase * hpLinkedFactor(hpLinkedDie));
}

void C_PLAYER_HERO::refreshHpLinkedDef() {
    if (!isHpLinkedDef || m_dMaxHp <= 0 || m_dHp * 100 / m_dMaxHp <= 0) return;
    m_fDef = static_cast<float>(m_fDefBase * hpLinkedFactor(hpLinkedDef));
}

void C_PLAYER_HERO::refreshHpLinkedRegen() {
    if (!isHpLinkedRegen || m_dMaxHp <= 0 || m_dHp * 100 / m_dMaxHp <= 0) return;
    m_fHpRevival = static_cast<float>(m_fHpRevivalBase * hpLinkedFactor(hpLinkedRegen));
}

// The multipliers stack on one roll. A roll of 100 with a swing gauge of 1.5 and a link of 0.4 at
// half HP gives 100 * 1.5 * 1.2 = 180. Nothing is stored, so each call rolls afresh.
double C_PLAYER_HERO::rollDamage(bool swingGauge) {
    double damage = C_BLOW_ROLLS::blowDamage(m_dAtkSmall, m_dAtkLarge);
    C_DATA_MANAGER* data = dm();
    if (swingGauge && data && data->getSwingModeOn()) damage *= data->getSwingGagePoint();
    if (isHpLinkedDamage && m_dMaxHp > 0 && m_dHp * 100 / m_dMaxHp > 0) damage *= hpLinkedFactor(hpLinkedDamage);
    return damage;
}

// ------------------------------------------------------------------------------------ per frame

bool C_PLAYER_HERO::update1(float dt) {
    setRevival(dt);
    // When the window runs out, the chain is forgotten: the next ground attack begins at the first
    // step and queued attacks are dropped. The countdown is refilled at once for the next window.
    if (isComboWindow) {
        comboWindowTime -= dt;
        if (comboWindowTime < 0) {
            comboWindowTime = comboWindow();
            isComboWindow = false;
            comboStep = 0;
            attackCount = 0;
        }
    }
    if (isJumpWindow) {
        jumpWindowTime -= dt;
        if (jumpWindowTime < 0) {
            jumpWindowTime = jumpWindow();
            jumpAttackCount = 0;
            isJumpWindow = false;
        }
    }
    if (m_fPoisonTime > 0) {
        m_fPoisonTime -= dt;
        m_fPoisonTickTime -= dt;
        if (m_fPoisonTickTime <= 0) {
            // Poison on the hero takes 2 % of its maximum HP per tick, about once a second: 20 out
            // of 1000. The attacker's strength plays no part.
            setPoisonHit(m_dMaxHp * 0.02);
            m_fPoisonTickTime = 1.0f;
        }
    } else if (m_isPoison) {
        // Reached on the frame after the time has run out, so the flag is cleared once and this
        // branch then stays idle.
        m_isPoison = false;
        m_fPoisonTime = 0;
    }
    if (isDoubleAttack) {
        if (doubleAttackTime > 0) {
            doubleAttackTime -= dt;
        } else {
            isDoubleAttack = false;
            doubleAttackTime = 0;
            // The bonus is taken back by subtraction, so other raises gained meanwhile survive.
            // This balances only if exactly one base was added at the start and the bases have not
            // changed since.
            m_dAtkSmall -= m_dAtkSmallBase;
            m_dAtkLarge -= m_dAtkLargeBase;
        }
    }
    if (isGuard) {
        if (guardTime > 0) {
            guardTime -= dt;
        } else {
            isGuard = false;
            guardTime = 0;
            // Guard is a flat 100 points on both defences, and the same amount must have been
            // added when it began.
            m_fDef -= 100;
            m_fDefMagic -= 100;
        }
    }
    C_DATA_MANAGER* d = dm();
    // In this stage type the web flag is polled each frame: both slowing buffs are renewed while
    // it is set and removed as soon as it is not, so they do not outlast the web.
    if (d && d->getSelectStageType() == 2) {
        if (getIsSpiderWeb()) {
            setBuff(C_UNITSTATE::BUFF_MOVE_SPEED_DOWN, 50, 10);
            setBuff(C_UNITSTATE::BUFF_ATTACK_SPEED_DOWN, 50, 10);
        } else {
            removeBuff(C_UNITSTATE::BUFF_MOVE_SPEED_DOWN);
            removeBuff(C_UNITSTATE::BUFF_ATTACK_SPEED_DOWN);
        }
    }
    if (getIsEyesSightDecrease()) {
        eyesSightTime -= dt;
        if (eyesSightTime < 0) {
            // The countdown is refilled here, ready for the next loss of sight.
            eyesSightTime = 5.0f;
            setIsEyesSightDecrease(false);
        }
    }
    return C_UNIT::update1(dt);
}

// ------------------------------------------------------------------------------------ animations

bool C_PLAYER_HERO::changeState(E_STATE s) {
    // changeAni also advances the combo and jump steps, so each call counts as a new step even
    // when the state stays the same. Callers that need the transition rules must ask
    // C_UNITSTATE::changeState first, as setIdle does.
    changeAni(s);
    return C_UNIT::changeState(s);
}

void C_PLAYER_HERO::changeAni(E_STATE s) {
    // Without a skeleton the whole method is skipped, including the step counters and the run and
    // attack flags.
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    // Cleared on every change, so it is true only while the final step of a ground or jump chain
    // is the latest animation.
    m_isLastAttack = false;
    const float interval = m_fAttackSpeed;
    char name[32];
    switch (s) {
        case C_UNITSTATE::IDLE:
            m_pSkeleton->setTimeScale(1.0f);
            m_pSkeleton->setAnimation(0, "idle", true);
            break;
        case C_UNITSTATE::WALK:
            m_pSkeleton->setTimeScale(1.5f);
            m_pSkeleton->setAnimation(0, "walk", true);
            break;
        case C_UNITSTATE::RUN: {
            m_pSkeleton->setTimeScale(1.5f);
            m_pSkeleton->setAnimation(0, "run", true);
            footstepTime = 0.333f;
            attackCount = 0;
            C_UNIT* t = getTargetUnit();
            // Against a living target that already overlaps the hero, the run animation still
            // plays but the hero does not count as running. The data manager is given the same
            // answer.
            const bool blocked = t && !t->isDie() && targetTouches(t);
            m_isRun = !blocked;
            if (C_DATA_MANAGER* d = dm()) d->setHeroIsRun(m_isRun);
            return;
        }
        case C_UNITSTATE::JUMP:
            m_pSkeleton->setTimeScale(1.1f);
            m_pSkeleton->setAnimation(0, "jump", false);
            attackCount = 0;
            break;
        case C_UNITSTATE::JUMP2:
            m_pSkeleton->setTimeScale(1.0f);
            m_pSkeleton->setAnimation(0, "jump_02", false);
            break;
        case C_UNITSTATE::JUMP_ATTACK: {
            const float t = jumpAttackStepTime[jumpAttackStep];
            // The factors of 1.5 cancel out, leaving 1 / (interval * t). With t = 0.3, an interval
            // of 1 gives about 3.33 and an interval of 0.5 about 6.67, so faster attacks play
            // faster.
            m_pSkeleton->setTimeScale(1.5f / interval / (t * 1.5f));
            std::snprintf(name, sizeof name, "jump_attack_%02d", jumpAttackStep + 1);
            m_pSkeleton->setAnimation(0, name, false);
            // The step advances as the animation starts, so later code sees the next step's
            // number. The fourth step (was = 3) plays jump_attack_04 and wraps to 0, which keeps
            // the index inside the four-entry time table.
            const int was = jumpAttackStep++;
            if (was > 2) {
                m_isLastAttack = true;
                jumpAttackCount = 0;
                jumpAttackStep = 0;
            }
            break;
        }
        case C_UNITSTATE::JUMP_DOWN:
            // With the constructor's 0.6 this gives 1.5 / 1.2 = 1.25; a longer fall time slows the
            // animation to match.
            m_pSkeleton->setTimeScale(1.5f / (m_fStateTime[C_UNITSTATE::JUMP_DOWN] * 2));
            m_pSkeleton->setAnimation(0, "jump_down", false);
            break;
        case C_UNITSTATE::DASH:
            m_pSkeleton->setTimeScale(2.0f);
            m_pSkeleton->setAnimation(0, "dash", false);
            attackCount = 0;
            break;
        case C_UNITSTATE::PARRING:
            m_pSkeleton->setTimeScale(2.0f);
            m_pSkeleton->setAnimation(0, "parry", false);
            attackCount = 0;
            break;
        case C_UNITSTATE::ATTACK: {
            // comboStep must be 0..6 here, the range of the time table. At an interval of 1 the
            // first step's 0.25 gives a time scale of 4.
            const float t = comboStepTime[comboStep];
            m_pSkeleton->setTimeScale(1.5f / interval / (t * 1.5f));
            std::snprintf(name, sizeof name, "sin_attack_%02d", comboStep + 1);
            m_pSkeleton->setAnimation(0, name, false);
            const int was = comboStep++;
            // Only the seventh step (was = 6) gets here. It marks the blow as the last, starts the
            // chain over and drops whatever was still queued.
            if (was > 5) {
                m_isLastAttack = true;
                comboStep = 0;
                attackCount = 0;
            }
            // A swing with no target still plays and advances the combo, but does not count as
            // attacking.
            m_isAttack = getTargetUnit() != nullptr;
            return;
        }
        case C_UNITSTATE::SKILL_ATTACK:
            changeSkillAni();
            return;
        case C_UNITSTATE::PARRING_ATTACK:
            m_pSkeleton->setTimeScale(2.0f);
            m_pSkeleton->setAnimation(0, "parry_attack", false);
            break;
        case C_UNITSTATE::HIT:
            m_pSkeleton->setTimeScale(1.5f);
            m_pSkeleton->setAnimation(0, "hit", true);
            break;
        case C_UNITSTATE::STUN:
            m_pSkeleton->setTimeScale(1.5f);
            m_pSkeleton->setAnimation(0, "sturn", true);
            break;
        case C_UNITSTATE::FREEZING:
            // The hero's own track stays empty after clearTrack; only the ice is animated, from
            // forming through its loop to breaking, queued in advance.
            if (frozenEffect) {
                frozenEffect->setVisible(true);
                frozenEffect->setAnimation(0, "frozen_start", false);
                frozenEffect->addAnimation(0, "frozen", true, 1.0f);
                frozenEffect->addAnimation(0, "frozen_die", false, 2.0f);
            }
            break;
        case C_UNITSTATE::DIE:
            m_pSkeleton->setTimeScale(1.5f);
            m_pSkeleton->setAnimation(0, "die", false);
            break;
        default:
            break;
    }
    // States that break out of the switch end up here and count as neither running nor attacking.
    // Run, Attack and SkillAttack return earlier because they handle their flags themselves.
    if (C_DATA_MANAGER* d = dm()) d->setHeroIsRun(false);
    m_isRun = false;
    m_isAttack = false;
}

bool C_PLAYER_HERO::targetTouches(C_UNIT* t) {
    // Touching means that the two hit boxes overlap. A missing target or sprite counts as not
    // touching.
    return t && t->getSprite() && m_pSprite && t->getSprite()->getBoundingBox().intersectsRect(m_pSprite->getBoundingBox());
}

// ------------------------------------------------------------------------------------ idle and revive

bool C_PLAYER_HERO::setIdle() {
    // If the transition table refuses Idle, nothing below happens and the current state goes on
    // untouched.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::IDLE)) return false;
    // A stop still in force ends here, otherwise the slowed clock would carry on into Idle. The
    // jump flags are cleared only in this case.
    if (m_isStop) {
        m_isStop = m_isJump = m_isJump2 = m_isJumpDown = m_isThornHit = false;
        C_BATTLE_CLOCK::restoreNormalSpeed();
    }
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    if (restoresColorOnIdle()) setOriginalColor();
    // HP may have changed since the last Idle, so the HP-linked recovery is brought up to date on
    // each return.
    refreshHpLinkedRegen();
    if (m_pSkeleton) m_pSkeleton->stopAllActions();
    isJumpAttackCountFull = false;
    jumpEndCount = 0;
    isAttackCountFull = false;
    comboEndCount = 0;
    return changeState(C_UNITSTATE::IDLE);
}

bool C_PLAYER_HERO::updateIdleState(float dt) {
    C_UNIT* t = getTargetUnit();
    // A living target that still touches the hero is kept; otherwise a new one is picked, which
    // may be none.
    if (!t || t->isDie() || !targetTouches(t)) setTargetUnit(pickIdleTarget());
    return C_UNIT::updateIdleState(dt);
}

bool C_PLAYER_HERO::updateRunState(float dt) {
    footstepTime -= dt;
    if (footstepTime <= 0) {
        // The first footstep comes 0.333 after changeAni enters Run; from then on the hero's own
        // interval applies.
        footstepTime = footstepInterval();
        play("sounds/footstep.mp3");
    }
    return C_UNIT::updateRunState(dt);
}

void C_PLAYER_HERO::setResurrection() {
    // changeState does not ask the transition table, so the hero leaves Die whatever the table
    // says. The check in setIdle below then starts from Idle.
    changeState(C_UNITSTATE::IDLE);
    m_isDie = m_isDead = false;
    eyesSightTime = 0;
    jumpAttackCount = 0;
    isComboWindow = false;
    isAttackCountFull = false;
    m_isStop = m_isStun = m_isFreezing = m_isSkillAttack = false;
    m_isAttackPending = m_isAttackMotion = false;
    m_isJump = m_isJump2 = m_isJumpDown = m_isDash = false;
    // HP must be full before setIdle, because its recovery refresh does nothing at zero HP. At
    // full HP the factor is 1, so a linked recovery returns to its base.
    m_dHp = m_dMaxHp;
    setIdle();
    // Comes after setIdle, whose idle animation on the same track would otherwise replace the
    // start animation.
    setStartAnimation();
}

void C_PLAYER_HERO::setSwordWing() {
    if (!swordWingEffect) return;
    swordWingEffect->setVisible(true);
    swordWingEffect->setAnimation(0, "sword_wing", false);
}

// Plays the breaking animation and leaves the node visible so that it can be seen. The defence is
// rolled back even when the effect node does not exist.
void C_PLAYER_HERO::setAngelShieldOff() {
    if (angelShieldEffect) angelShieldEffect->setAnimation(0, "angel_shield_shield_broke", false);
    setDefRollBack();
}

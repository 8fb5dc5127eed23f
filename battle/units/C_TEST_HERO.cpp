/*
 * Supplies the warrior's own part of the hero: skill casts, combo blows, sounds and a fixed set of
 * tutorial stats. A cast takes its place and strength from castOf and hands them to C_SKILLMGR,
 * while changeSkillAni picks the matching animation from skillNum. Ground and air blows are dealt
 * through C_UNITMGR, and the shake and pause follow only if a monster was struck. The selected
 * costume decides between two sets of voices.
 */
#include "battle/units/C_TEST_HERO.h"

#include <cstdio>

#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }
void play(const std::string& file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}

// Where and how hard each sword skill lands, relative to the warrior (x ahead in its facing).
struct Cast {
    float ahead, y;
    double factor;  // of A, the magic attack times the skill power
    float delay;
    float zoomTime, zoomScale;
};
// The limits are tested in rising order, so each line covers the numbers left over by the one
// before, and the last takes 17 and above. Skills 9 to 11 use a fifteenth of the power, so 3000
// becomes 200.
Cast castOf(int skill) {
    if (skill <= 2) return {0, 90, 1.0, 0, 0.5f, 1.2f};
    if (skill <= 5) return {100, 90, 1.0, 0, 0.5f, 1.2f};
    if (skill <= 8) return {10, 170, static_cast<double>(0.1f), 0, 1.0f, 1.2f};
    if (skill <= 11) return {110, 180, 1.0 / 15, 0, 0.5f, 1.2f};
    if (skill == 12) return {0, 90, 1.0 / 20, 0, 1.0f, 1.25f};
    if (skill <= 14) return {0, 90, 1.0, 0, 1.0f, 1.25f};
    if (skill == 15) return {0, 90, 1.0 / 10, 0.1f, 1.0f, 1.4f};
    if (skill == 16) return {0, 90, 1.0 / 5, 0.1f, 1.0f, 1.4f};
    return {0, 90, 1.0 / 3, 0.1f, 1.0f, 1.4f};
}
}  // namespace

void C_TEST_HERO::castSkill(eng::Node* layer, int skill) {
    changeState(C_UNITSTATE::SKILL_ATTACK);
    const Cast c = castOf(skill);
    const bool right = facesRight();
    const float x = m_pSprite->getPositionX();
    // Mirrored by facing: at x 500, skill 4 lands at 600 when the warrior faces right and at 400
    // when it faces left.
    const eng::Vec2 at(right ? x + c.ahead : x - c.ahead, c.y + castLift());
    const float damage = static_cast<float>(skillPower(skill) * c.factor);
    // The defence buff hangs on the shield effect: without that node neither is given.
    if (skill == 13 && angelShieldEffect) {
        angelShieldEffect->setVisible(true);
        angelShieldEffect->addAnimation(0, "angel_shield_shield", true, 0.2f);
        setBuff(C_UNITSTATE::BUFF_DEF_UP, 200, 5);
    }
    C_SKILLMGR::init()->createSkill(layer, skill, at, damage, c.delay, right ? 1 : 0, 0, 0);
    zoomShakeLayer(c.zoomTime, c.zoomScale);
}

std::string C_TEST_HERO::castSound(int skill) const {
    char sound[64];
    // Files count from 1 and skills from 0, so skill 0 plays the one ending in 01.
    std::snprintf(sound, sizeof sound, "sounds/kinght_skill/ef_knight_skill_%02d.mp3", skill + 1);
    return sound;
}

void C_TEST_HERO::changeSkillAni() {
    m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 1.0f;
    m_pSkeleton->setTimeScale(1.0f);
    const int n = skillNum;
    static const char* const kNames[6] = {"skill_attack_01", "skill_attack_02", "skill_attack_03",
                                          "skill_attack_04", "skill_attack_05", "skill_attack_06"};
    // Numbers above 17 have no animation of their own and borrow one of the first three at random,
    // played faster.
    if (n > 17) {
        m_pSkeleton->setTimeScale(1.5f);
        m_pSkeleton->setAnimation(0, kNames[eng::crand() % 3], false);
    } else {
        // Three skills share one animation: 17 / 3 is 5, the last of the six names, and negative
        // numbers fall back to the first. Groups 3 and 4, skills 9 to 14, hold the state for 1.5 s
        // instead of 1.
        const int group = n < 0 ? 0 : n / 3;
        if (group == 3 || group == 4) m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = 1.5f;
        m_pSkeleton->setAnimation(0, kNames[group], false);
    }
    if (!girlVoice()) play("sounds/skill_voice_01.mp3");
    // A skill breaks the combo, so the next attack starts from the first step.
    comboStep = 0;
    attackCount = 0;
    m_isRun = false;
    if (C_DATA_MANAGER* d = dm()) d->setHeroIsRun(false);
}

bool C_TEST_HERO::girlVoice() const {
    C_DATA_MANAGER* d = dm();
    // Without a purchased costume selected the default voice is used, whatever number is stored.
    if (!d || !d->getIsSelectPurchaseCostume()) return false;
    const int n = d->getCostumeSelectedNum(0);
    return n == 1 || n == 4 || n == 5 || n == 7 || n == 9;
}

std::string C_TEST_HERO::victorySound() const {
    return girlVoice() ? "sounds/clear_voice_girl.mp3" : "sounds/clear_voice.mp3";
}

std::string C_TEST_HERO::deathSound() const {
    return girlVoice() ? "sounds/character_die_girl.mp3" : "sounds/character_die.mp3";
}

std::string C_TEST_HERO::swingSound(int s) const {
    char name[48];
    std::snprintf(name, sizeof name, "sounds/knight_attack/ef_attack_%02d.mp3", s);
    return name;
}

C_UNIT* C_TEST_HERO::pickIdleTarget() { return C_UNITMGR::init()->getNearMon(); }

void C_TEST_HERO::blowFeedback(int s, const float* stepTimes) {
    if (s == 0) {
        shakeScreen(0.75f, 1.5f, 2.5f);
        hitPause(0.002f);
    } else {
        // Step s reads the time at s - 1, which is why the opening blow has its own branch. With
        // 0.4 stored for step 2, the shake lasts 0.2 s.
        shakeScreen(stepTimes[s - 1] * 0.5f, 1.5f, 1.0f);
        hitPause(0.001f);
    }
}

void C_TEST_HERO::landGroundBlow(int s, double damage) {
    C_UNITMGR* units = C_UNITMGR::init();
    const bool struck = units->groupAttackCollisionMon(this, damage, 0);
    units->groupPoisonAttackCollisionMon(this, poisonAttackTime, m_fPoisonAttackChance);
    // A second blow on top of the first: 30 percent of 1000 adds 300. Its result is not kept, so
    // the feedback depends on the main blow alone.
    if (m_fExtraHitPercent > 0) units->groupAttackCollisionMon(this, damage * m_fExtraHitPercent * 0.01, 0);
    if (struck) blowFeedback(s, comboStepTime);
}

void C_TEST_HERO::landAirBlow(int s, double damage) {
    C_UNITMGR* units = C_UNITMGR::init();
    // The opening air blow is given the larger range.
    const float r = s == 0 ? 70.0f : 55.0f;
    // Poison is tried before the blow here, the reverse of landGroundBlow.
    units->groupPoisonAttackCollisionMon(this, poisonAttackTime, m_fPoisonAttackChance);
    const bool struck = units->groupJumpAttackCollisionMon(this, damage, 0, r);
    if (m_fExtraHitPercent > 0) units->groupJumpAttackCollisionMon(this, damage * m_fExtraHitPercent * 0.01, 0, r);
    if (struck) blowFeedback(s, jumpAttackStepTime);
}

// Replaces the hero's stats with fixed ones; only the skill costs and the regeneration rates still
// depend on the character type. Base values are written along with the current ones.
void C_TEST_HERO::applyTutorialStats() {
    m_dHp = m_dMaxHp = m_dMaxHpBase = m_dHpBase = 99999;
    m_dMp = m_dMaxMp = m_dMaxMpBase = 9999;
    m_dAtkSmall = m_dAtkSmallBase = 800;
    m_dAtkLarge = m_dAtkLargeBase = 1200;
    m_dAtkMagic = m_dAtkMagicBase = 1000;
    m_dPoisonDamage = 100;
    m_fDef = m_fDefBase = m_fDefMagic = m_fDefMagicBase = 0;
    m_fPen = m_fPenBase = 0;
    m_fEffectResistance = m_fEffectResistanceBase = 0;
    m_fDie = m_fDieBase = 0;
    m_fDieDef = m_fDieDefBase = m_fCrtDef = m_fCrtDefBase = m_fCrtDmgDef = m_fCrtDmgDefBase = 0;
    m_fPenMagic = m_fPenMagicBase = 0;
    m_fCrt = m_fCrtBase = 20;
    m_fCrtDmg = 20;
    m_fAcc = m_fAccBase = 100;
    m_fDod = m_fDodBase = 10;
    C_DATA_MANAGER* d = dm();
    const int c = d ? d->getCharacterType() : 0;
    for (int i = 0; i < 18; ++i) m_dSkillMp[i] = d ? d->getSkillNeedMp(c, i) : 0;
    m_fHpRevivalTurm = m_fHpRevivalTime = 1000;
    m_fMpRevivalTurm = m_fMpRevivalTime = 1000;
    // A share of the maximum: 2 percent, plus 10 points for each unit of the data manager's value.
    // With 0 that is about 2000 life out of 99999, and with 1 about 12000.
    m_fHpRevival = m_fHpRevivalBase = static_cast<float>(m_dMaxHp * ((d ? d->getHP_RES(c) : 0) * 0.1 + 0.02));
    m_fMpRevival = m_fMpRevivalBase = static_cast<float>(m_dMaxMp * ((d ? d->getMP_RES(c) : 0) * 0.1 + 0.02));
}

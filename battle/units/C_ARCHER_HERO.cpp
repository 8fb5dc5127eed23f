/*
 * Fights for the archer hero with arrows, skill effects and a timed self-buff. Normal blows go
 * from landGroundBlow or landAirBlow through shootAt, which picks the angle, to shootArrow, which
 * creates the bullet; the last step of either combo calls shootArrow directly for its spread.
 * castSkill takes its numbers from castOf and hands the effect to C_SKILLMGR. Skill 14 also starts
 * the hawk eye, whose node buildExtraEffects prepares hidden and the methods at the end show, fade
 * out and hide again.
 */
#include "battle/units/C_ARCHER_HERO.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }
void play(const std::string& file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}
constexpr double kDegrees = 57.29578;
constexpr float kArrowSpeed = 800;

// ahead is the distance in front of the hero, mirrored when it faces left; y is the height before
// castLift() is added; factor scales the skill's power; second goes to createArcherSkill
// unchanged.
struct Cast {
    float ahead, y;
    double factor;
    float second;
    float zoomScale, zoomTime;
};
// The first match wins, so the tests must stay in rising order: skill 7 fails the first, takes the
// second and gets 10 ahead, height 170 and a tenth of the power. Skills above 16 end in the last
// line.
Cast castOf(int skill) {
    if (skill <= 5) return {0, 90, 1.0, 0, 1.2f, 0.5f};
    if (skill <= 8) return {10, 170, static_cast<double>(0.1f), 0, 1.2f, 1.0f};
    if (skill <= 10) return {110, 180, 1.0 / 15, 0, 1.2f, 0.5f};
    if (skill == 11) return {0, 150, 1.0 / 15, 0, 1.2f, 0.5f};
    if (skill == 12) return {0, 90, 1.0 / 20, 0, 1.25f, 1.0f};
    if (skill == 13) return {0, 90, 0.5, 0, 1.25f, 1.0f};
    if (skill == 14) return {0, 90, 1.0, 0, 1.25f, 1.0f};
    if (skill == 15) return {0, 90, 1.0 / 10, 0.1f, 1.4f, 1.0f};
    if (skill == 16) return {0, 90, 0.25, 0.1f, 1.4f, 1.0f};
    return {0, 90, 1.0 / 7, 0.1f, 1.4f, 1.0f};
}
}  // namespace

void C_ARCHER_HERO::buildExtraEffects() {
    const eng::Size box = m_pSprite->getContentSize();
    hawkEyeEffect = makeEffectNode("character_skill/archer/05/05_archer_skill_03", 1, 0.1f,
                                   eng::Vec2(box.width / 2, box.height / 2), INT_MAX);
    hawkEyeEffect->setVisible(false);
}

C_UNIT* C_ARCHER_HERO::pickIdleTarget() { return C_UNITMGR::init()->getNearMonFront(this); }

// Costume 2 steps at a slower pace; without a data manager the quicker interval applies.
float C_ARCHER_HERO::footstepInterval() {
    C_DATA_MANAGER* d = dm();
    return d && d->getCostumeSelectedNum(1) == 2 ? 0.6f : 0.333f;
}

// While the hawk eye node is visible the answer is false, which protects the tint that
// startHawkEye puts on the skeleton.
bool C_ARCHER_HERO::restoresColorOnIdle() { return !hawkEyeEffect || !hawkEyeEffect->isVisible(); }

std::string C_ARCHER_HERO::swingSound(int s) const {
    char name[56];
    std::snprintf(name, sizeof name, "sounds/archer_attack/ef_archer_attack_%02d.mp3", s);
    return name;
}

// Animation names count from 1 while skillNum counts from 0, so skill 12 plays skill_attack_13,
// and it alone holds the state for 4 seconds. The combo and the run flags are cleared, so the next
// normal attack starts its combo afresh.
void C_ARCHER_HERO::changeSkillAni() {
    m_fStateTime[C_UNITSTATE::SKILL_ATTACK] = skillNum == 12 ? 4.0f : 1.0f;
    m_pSkeleton->setTimeScale(1.0f);
    char name[32];
    std::snprintf(name, sizeof name, "skill_attack_%02d", skillNum + 1);
    m_pSkeleton->setAnimation(0, name, false);
    play("sounds/clear_voice_girl.mp3");
    comboStep = 0;
    attackCount = 0;
    m_isRun = false;
    if (C_DATA_MANAGER* d = dm()) d->setHeroIsRun(false);
}

// ------------------------------------------------------------------------------------ arrows

void C_ARCHER_HERO::shootArrow(double damage, float direction, float rotation) {
    C_DATA_MANAGER* d = dm();
    const int costume = d ? d->getCostumeSelectedNum(1) : 0;
    C_BULLET* arrow = C_BULLETMGR::init()->createBullet(1001, static_cast<float>(damage), 0, 1001 + costume);
    if (!arrow || !arrow->getSprite()) return;
    const float x = m_pSprite->getPositionX(), y = m_pSprite->getPositionY();
    arrow->getSprite()->setPosition(facesRight() ? x + 2 : x - 2, y + 3);
    if (m_pBgLayer) m_pBgLayer->addChild(arrow->getSprite(), INT_MAX);
    // Both angles are in degrees, whatever the setter's name says, and they turn opposite ways: a
    // flight direction of 45, up and to the right, goes with a sprite rotation of -45, or 315.
    arrow->setRadian(direction);
    arrow->getSprite()->setRotation(rotation);
    arrow->setSpeed(kArrowSpeed);
}

// Aims at the target only if it is more than minAhead in front; with ground set it must also stand
// below height 140. Otherwise the arrow flies level in the facing direction.
void C_ARCHER_HERO::shootAt(double damage, float minAhead, bool ground) {
    const bool right = facesRight();
    const float x = m_pSprite->getPositionX(), y = m_pSprite->getPositionY();
    C_UNIT* t = getTargetUnit();
    eng::Sprite* ts = t ? t->getSprite() : nullptr;
    bool aimed = ts != nullptr;
    if (aimed && ground && !(ts->getPositionY() < 140)) aimed = false;
    if (aimed) aimed = right ? ts->getPositionX() > x + minAhead : ts->getPositionX() < x - minAhead;
    if (!aimed) {
        const float a = right ? 0 : 180;
        shootArrow(damage, a, a);
        return;
    }
    const float ax = right ? x + 2 : x - 2, ay = y + 3;
    // The vector runs from the target's middle back to the bow, hence the half turn below. For a
    // target 100 right and 100 up, b is -135, giving direction 45 and rotation 315.
    const double b =
        std::atan2(ay - (ts->getPositionY() + ts->getContentSize().height * 0.5f), ax - ts->getPositionX()) * kDegrees;
    shootArrow(damage, static_cast<float>(b + 180), static_cast<float>(180 - b));
}

void C_ARCHER_HERO::landGroundBlow(int s, double damage) {
    if (s >= 1 && s <= 6) {
        shootAt(damage, 5, true);
        shakeScreen(comboStepTime[s - 1] * 0.5f, 1.5f, 1.0f);
        hitPause(0.01f);
        return;
    }
    // The seventh step: a fan of five full arrows from -6 to +6 degrees.
    const float a0 = facesRight() ? 0 : 180;
    // k takes 0, 3, 6, 9 and 12. Facing right, the first arrow flies at -6 with rotation +6, and
    // the last the other way round.
    for (int k = 0; k <= 12; k += 3) shootArrow(damage, a0 - 6 + k, a0 + 6 - k);
    shakeScreen(0.75f, 1.5f, 2.5f);
    hitPause(0.02f);
}

void C_ARCHER_HERO::landAirBlow(int s, double damage) {
    if (s >= 1 && s <= 3) {
        shootAt(damage, 20, false);
        shakeScreen(jumpAttackStepTime[s - 1] * 0.5f, 1.5f, 1.0f);
        hitPause(0.01f);
        return;
    }
    // The fourth: a ring of 36 arrows of a tenth each and a strike around the landing point.
    for (int k = 0; k < 360; k += 10) shootArrow(damage * 0.1, static_cast<float>(-k), static_cast<float>(k));
    C_UNITMGR* units = C_UNITMGR::init();
    units->groupJumpAttackCollisionMon(this, damage, 0, 70);
    // The extra hit is a second strike on the same area: at 30 percent it adds 0.3 of the damage.
    if (m_fExtraHitPercent > 0) units->groupJumpAttackCollisionMon(this, damage * m_fExtraHitPercent * 0.01, 0, 70);
    shakeScreen(0.75f, 1.5f, 2.5f);
    hitPause(0.02f);
}

// ------------------------------------------------------------------------------------ skills

void C_ARCHER_HERO::castSkill(eng::Node* layer, int skill) {
    const float factor = skillFactor(skill);
    // Computed before startHawkEye below sets its buffs, so they cannot raise the power of the
    // cast that starts them.
    const double power = m_dAtkMagic * static_cast<double>(factor);
    changeState(C_UNITSTATE::SKILL_ATTACK);
    const Cast c = castOf(skill);
    const bool right = facesRight();
    const float x = m_pSprite->getPositionX();
    // The factor becomes a percentage: 0.5 gives buffs of 50.
    if (skill == 14) startHawkEye(factor * 100);
    C_SKILLMGR::init()->createArcherSkill(layer, skill, eng::Vec2(right ? x + c.ahead : x - c.ahead, c.y + castLift()),
                                          static_cast<float>(power * c.factor), c.second, right ? 1 : 0, 0, 0);
    zoomShakeLayer(c.zoomTime, c.zoomScale);
}

std::string C_ARCHER_HERO::castSound(int skill) const {
    char sound[64];
    std::snprintf(sound, sizeof sound, "sounds/archer_skill/ef_archer_skill_%02d.mp3", skill + 1);
    return sound;
}

void C_ARCHER_HERO::startHawkEye(float percent) {
    if (hawkEyeEffect) {
        hawkEyeEffect->setVisible(true);
        // The start animation plays once, and the looping one is queued behind it on the same
        // track.
        hawkEyeEffect->setAnimation(0, "05_archer_skill_03_start", false);
        hawkEyeEffect->addAnimation(0, "05_archer_skill_03", true, 0);
    }
    if (m_pSkeleton) m_pSkeleton->setColor(eng::Color3B(180, 0, 255));
    setBuff(C_UNITSTATE::BUFF_ATK_UP, percent, 10);
    setBuff(C_UNITSTATE::BUFF_MAGIC_ATK_UP, percent, 10);
    setBuff(C_UNITSTATE::BUFF_ATTACK_SPEED_UP, percent, 10);
    setBuff(C_UNITSTATE::BUFF_MOVE_SPEED_UP, percent, 10);
    // The delay matches the 10 given to the four buffs; change them together, or the look and the
    // effect end at different times.
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(10.0f), eng::CallFunc::create([this] { setHawkEyeOff(); })));
}

// The tint goes at once, but the node is hidden half a second later to leave time for its closing
// animation.
void C_ARCHER_HERO::setHawkEyeOff() {
    if (m_pSkeleton) {
        m_pSkeleton->setColor(eng::Color3B(255, 255, 255));
        m_pSkeleton->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { isHawkEye(false); })));
    }
    if (hawkEyeEffect) hawkEyeEffect->setAnimation(0, "05_archer_skill_03_die", false);
}

void C_ARCHER_HERO::isHawkEye(bool visible) {
    if (hawkEyeEffect) hawkEyeEffect->setVisible(visible);
}

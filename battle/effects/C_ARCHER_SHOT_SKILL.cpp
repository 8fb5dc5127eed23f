/*
 * Drives one archer cast from the settings in a Look. The cast stores its arguments, picks the aim
 * target if asked, places the hit box and schedules the effect and the impact. The impact
 * schedules the removal, then strikes with the box, shoots at once or starts a train of shots.
 * Skills that shoot override setBullet, which sends its arrows through fireAimed or fireStraight.
 */
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

#include <cmath>

#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/visuals/Sprite.h"

void C_ARCHER_SHOT_SKILL::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                                   int targetMode, int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fPower = m_look.power;
    if (m_look.power == 0) m_fCoolTime = 5.0f;
    if (m_look.aims) {
        C_UNITMGR* units = C_UNITMGR::init();
        C_UNIT* hero = units->getHero();
        m_aimTarget = hero ? units->getNearMonFront(hero) : nullptr;
    }
    const eng::Vec2 at(p.x + ahead(m_look.boxAhead), p.y + m_look.boxUp);
    if (m_look.frameBox > 0)
        makeFrameBox(at, m_look.frameBox, true);
    else
        makeForwardBox(at, m_look.boxWidth, m_look.boxHeight);
    if (m_look.castRemoval > 0) deleteAfter(m_look.castRemoval);
    if (m_look.castShake > 0) shake(m_look.castShake, 2, 1);
    runTimetable({{0.05f, [this] { setEffect(); }}, {m_look.impactAt, [this] { collison(); }}}, 0.5f, 0.5f);
}

void C_ARCHER_SHOT_SKILL::setEffect() {
    makeEffect(m_look.path, m_look.animation, m_look.scale,
               eng::Vec2(m_pSprite->getPositionX() + ahead(m_look.effectAhead), m_look.effectY));
}

void C_ARCHER_SHOT_SKILL::collison() {
    // The removal goes first: a shot due at the same moment as the removal is not fired.
    deleteAfter(m_look.removal);
    if (m_look.shotDelay < 0)
        strike(0);
    else if (m_look.shotDelay == 0 && m_look.shots == 1)
        setBullet();
    else
        shotTrain(m_look.shotDelay, m_look.shotEvery, m_look.shots);
    vibrate(0.1f);
    shake(0.75f, 2.5f, 2.5f);
    releaseSlowMotion();
    if (m_look.buzzTwice) vibrate(0.05f);
}

// The pause stands before each shot but the first: first 0.3, every 0.2 and count 3 shoot at 0.3,
// 0.5 and 0.7 s.
void C_ARCHER_SHOT_SKILL::shotTrain(float first, float every, int count) {
    std::vector<eng::FiniteTimeAction*> actions{eng::DelayTime::create(first)};
    for (int i = 0; i < count; ++i) {
        if (i > 0) actions.push_back(eng::DelayTime::create(every));
        actions.push_back(eng::CallFunc::create([this] { setBullet(); }));
    }
    m_pSprite->runAction(eng::Sequence::createWithVector(actions));
}

float C_ARCHER_SHOT_SKILL::getAngle(eng::Vec2 from, eng::Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

// Measured from the target back to the arrow, so the angle is positive while the arrow is above
// the target's middle.
double C_ARCHER_SHOT_SKILL::aimAngle(eng::Vec2 at, C_UNIT* target) {
    eng::Sprite* ts = target->getSprite();
    const float aimY = ts->getPositionY() + ts->getContentSize().height * 0.5f;
    return static_cast<double>(std::atan2(at.y - aimY, at.x - ts->getPositionX())) * 57.295780490442965;
}

void C_ARCHER_SHOT_SKILL::fireAimed(int code, int kind, eng::Vec2 at, C_UNIT* target, float spread) {
    if (!target || !target->getSprite()) {
        const float a = (m_nFacing == 1 ? 0 : 180) + spread;
        fire(code, kind, at, a, (m_nFacing == 1 ? 0 : 360) - a);
        return;
    }
    // The angle points backwards, hence the 180 added for the direction; the rotation is 360 minus
    // that direction. An arrow 100 px left of the target's middle and 100 px above it has a = 135,
    // so it flies at 315, down to the right, with rotation 45.
    const double a = aimAngle(at, target);
    fire(code, kind, at, static_cast<float>(a + 180 + spread), static_cast<float>(180 - a - spread));
}

void C_ARCHER_SHOT_SKILL::fireStraight(int code, int kind, eng::Vec2 at) {
    const float a = m_nFacing == 1 ? 0 : 180;
    fire(code, kind, at, a, a);
}

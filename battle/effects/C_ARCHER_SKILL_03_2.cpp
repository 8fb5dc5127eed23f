/*
 * Sets up a train of homing shots and animates the effect they rise from.
 */
#include "battle/effects/C_ARCHER_SKILL_03_2.h"

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

// The eleventh shot falls due at 0.5 + 10 x 0.2 = 2.5 s after the impact, together with the
// removal, so ten of the sixteen leave.
C_ARCHER_SKILL_03_2::C_ARCHER_SKILL_03_2()
    : C_ARCHER_SHOT_SKILL(Look{.boxAhead = 0, .boxUp = 50, .path = "character_skill/archer/03/03_archer_skill_03",
                               .animation = "03_archer_skill_03", .scale = 0.01f, .effectAhead = 0, .effectY = 120,
                               .shotDelay = 0.5f, .shotEvery = 0.2f, .shots = 16},
                          true) {}

void C_ARCHER_SKILL_03_2::setBullet() {
    if (m_nFacing != 0 && m_nFacing != 1) return;
    fire(20032, 1001, eng::Vec2(m_pSprite->getPositionX(), 180), 0, 0);
}

void C_ARCHER_SKILL_03_2::setEffect() {
    // The base call goes first because it makes the effect that the actions below move.
    C_ARCHER_SHOT_SKILL::setEffect();
    const float x = m_pSprite->getPositionX();
    // Started at 0.05 s, the growth and the rise from 120 to 180 end at 0.55 s, before the first
    // shot at 0.75 s.
    m_pSkeleton->runAction(eng::Spawn::create(eng::ScaleTo::create(0.5f, 0.1f),
                                              eng::EaseIn::create(eng::MoveTo::create(0.5f, eng::Vec2(x, 180)), 2)));
}

void C_ARCHER_SKILL_03_2::stopAnimation() {
    if (m_pSkeleton) m_pSkeleton->setVisible(false);
}

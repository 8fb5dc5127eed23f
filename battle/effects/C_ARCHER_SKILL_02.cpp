/*
 * Sets up a one-arrow cast; the 0.3 s delay after the default impact at 0.25 s puts the shot at
 * 0.55 s.
 */
#include "battle/effects/C_ARCHER_SKILL_02.h"

#include "engine/visuals/Sprite.h"

C_ARCHER_SKILL_02::C_ARCHER_SKILL_02()
    : C_ARCHER_SHOT_SKILL(Look{.aims = true, .path = "character_skill/archer/02/02_archer_skill_01", .animation = "02_archer_skill_01",
                               .effectY = 126, .shotDelay = 0.3f},
                          false) {}

void C_ARCHER_SKILL_02::setBullet() {
    fireAimed(2001, 1003, eng::Vec2(m_pSprite->getPositionX(), 125), m_aimTarget.get());
}

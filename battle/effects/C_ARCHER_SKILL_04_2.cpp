/*
 * Sets up a cast that sends one shot along the facing 0.4 s in; whatever happens where it lands is
 * the projectile's own work.
 */
#include "battle/effects/C_ARCHER_SKILL_04_2.h"

#include "engine/visuals/Sprite.h"

C_ARCHER_SKILL_04_2::C_ARCHER_SKILL_04_2()
    : C_ARCHER_SHOT_SKILL(Look{.path = "character_skill/archer/04/04_archer_skill_03", .animation = "04_archer_skill_03",
                               .effectAhead = 5, .shotDelay = 0.15f, .buzzTwice = true},
                          false) {}

void C_ARCHER_SKILL_04_2::setBullet() {
    fireStraight(2004, 1001, eng::Vec2(m_pSprite->getPositionX(), 125));
}

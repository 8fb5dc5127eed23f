/*
 * Sets up a cast that sends one shot along the facing 0.4 s in, with no target looked up.
 */
#include "battle/effects/C_ARCHER_SKILL_02_2.h"

#include "engine/visuals/Sprite.h"

C_ARCHER_SKILL_02_2::C_ARCHER_SKILL_02_2()
    : C_ARCHER_SHOT_SKILL(Look{.path = "character_skill/archer/02/02_archer_skill_03", .animation = "02_archer_skill_03",
                               .shotDelay = 0.15f},
                          false) {}

void C_ARCHER_SKILL_02_2::setBullet() {
    fireStraight(20022, 2002, eng::Vec2(m_pSprite->getPositionX(), 125));
}

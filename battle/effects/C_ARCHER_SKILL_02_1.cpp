/*
 * Sets up a cast whose single shot, 0.4 s in, drops a whole row of arrows.
 */
#include "battle/effects/C_ARCHER_SKILL_02_1.h"

#include "engine/visuals/Sprite.h"

C_ARCHER_SKILL_02_1::C_ARCHER_SKILL_02_1()
    : C_ARCHER_SHOT_SKILL(Look{.path = "character_skill/archer/02/02_archer_skill_02", .animation = "02_archer_skill_02",
                               .effectAhead = -15, .effectY = 150, .shotDelay = 0.15f},
                          false) {}

void C_ARCHER_SKILL_02_1::setBullet() {
    const float x = m_pSprite->getPositionX();
    // With the box at x 500 they start at 300, 400, 500, 600 and 700.
    for (int i = 0; i < 5; ++i) fire(20021, 1003, eng::Vec2(x - 200 + 100 * i, 620), -90, 0);
}

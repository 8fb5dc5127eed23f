/*
 * Sets up a three-arrow cast that shoots at its impact, 0.55 s in.
 */
#include "battle/effects/C_ARCHER_SKILL_01_1.h"

#include "engine/visuals/Sprite.h"

C_ARCHER_SKILL_01_1::C_ARCHER_SKILL_01_1()
    : C_ARCHER_SHOT_SKILL(Look{.aims = true, .path = "character_skill/archer/01/01_archer_skill_02", .animation = "01_archer_skill_02",
                               .impactAt = 0.55f},
                          true) {}

void C_ARCHER_SKILL_01_1::setBullet() {
    const float x = m_pSprite->getPositionX();
    // Adding degrees lifts an arrow flying right but lowers one flying left (180 + 4 points down),
    // so the sign follows the facing.
    const float side = m_nFacing == 1 ? 1.0f : -1.0f;
    C_UNIT* target = m_aimTarget.get();
    fireAimed(2001, 1002, eng::Vec2(x, 125), target);
    fireAimed(2001, 1002, eng::Vec2(x, 130), target, 4 * side);
    fireAimed(2001, 1002, eng::Vec2(x, 120), target, -4 * side);
}

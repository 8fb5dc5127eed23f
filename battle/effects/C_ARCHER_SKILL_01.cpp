/*
 * Sets up a two-arrow cast whose impact comes at 0.55 s and fires both arrows there.
 */
#include "battle/effects/C_ARCHER_SKILL_01.h"

#include "engine/visuals/Sprite.h"

C_ARCHER_SKILL_01::C_ARCHER_SKILL_01()
    : C_ARCHER_SHOT_SKILL(Look{.aims = true, .path = "character_skill/archer/01/01_archer_skill_01", .animation = "01_archer_skill_01",
                               .impactAt = 0.55f},
                          true) {}

void C_ARCHER_SKILL_01::setBullet() {
    const float x = m_pSprite->getPositionX();
    // Read once as the arrows leave, so both share one target or both fly straight.
    C_UNIT* target = m_aimTarget.get();
    fireAimed(2001, 1001, eng::Vec2(x, 130), target);
    fireAimed(2001, 1001, eng::Vec2(x, 120), target);
}

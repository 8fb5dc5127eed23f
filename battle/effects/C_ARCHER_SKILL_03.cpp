/*
 * Sets up a long train of arrows and looks up a target for each as it leaves, so none is kept from
 * the cast.
 */
#include "battle/effects/C_ARCHER_SKILL_03.h"

#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

// The last arrow leaves 0.3 + 14 x 0.2 = 3.1 s after the impact; the default removal at 2.5 s
// would cut the train short.
C_ARCHER_SKILL_03::C_ARCHER_SKILL_03()
    : C_ARCHER_SHOT_SKILL(Look{.frameBox = 11.5f, .boxAhead = 20, .boxUp = 170, .path = "character_skill/archer/03/03_archer_skill_01",
                               .animation = "03_archer_skill_01", .scale = 0.05f, .effectAhead = 0, .effectY = 126,
                               .shotDelay = 0.3f, .shotEvery = 0.2f, .shots = 15, .removal = 3.5f, .castRemoval = 4.5f,
                               .castShake = 1.5f, .power = 0},
                          true) {}

void C_ARCHER_SKILL_03::setBullet() {
    fireAimed(2003, 1003, eng::Vec2(m_pSprite->getPositionX(), 125), C_UNITMGR::init()->getNearMon());
}

/*
 * Sets up a rapid burst and decides for each arrow, as it leaves, between aiming and flying
 * straight.
 */
#include "battle/effects/C_ARCHER_SKILL_05.h"

#include "battle/units/C_UNITMGR.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

C_ARCHER_SKILL_05::C_ARCHER_SKILL_05()
    : C_ARCHER_SHOT_SKILL(Look{.boxAhead = 0, .path = "character_skill/archer/05/05_archer_skill_01", .animation = "05_archer_skill_01",
                               .effectAhead = 5, .shotDelay = 0.1f, .shotEvery = 0.1f, .shots = 30, .removal = 4.5f},
                          true) {}

// An arrow starting at 120 is aimed at a monster whose middle is at 60, but flies straight if the
// middle is at 150, so none is turned upward.
void C_ARCHER_SKILL_05::setBullet() {
    const eng::Vec2 at(m_pSprite->getPositionX(), 115 + eng::crand() % 20);
    C_UNIT* monster = C_UNITMGR::init()->getNearMon();
    // Only an arrow that starts above the monster's middle is aimed.
    if (monster && monster->getSprite() && aimAngle(at, monster) > 0)
        fireAimed(2001, 1001, at, monster);
    else
        fireStraight(2001, 1001, at);
}

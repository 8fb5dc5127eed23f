/*
 * Supplies the picture and limits of a plain arrow; flight, strike and end animation are all
 * inherited from C_ARCHER_ARROW.
 */
#include "battle/effects/C_ARCHER_SKILL_BULLET_03.h"

#include "engine/anim/SkeletonNode.h"

void C_ARCHER_SKILL_BULLET_03::setBullet(float atk, int prop, int kind) {
    build("11_Battle_boss_hp_reddot.png", 1, "character_skill/archer/03/03_archer_skill_01_arrow",
          "03_archer_skill_01_arrow", 0.1f);
    keep(atk, prop, kind, 2, 1, 600);
}

void C_ARCHER_SKILL_BULLET_03::setHitAnimation() {
    playDieAnimation();
}

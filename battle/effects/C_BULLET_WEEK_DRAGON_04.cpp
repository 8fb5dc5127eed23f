/*
 * Always "Light"; the true argument is what switches homing on.
 */
#include "battle/effects/C_BULLET_WEEK_DRAGON_04.h"

void C_BULLET_WEEK_DRAGON_04::setBullet(float atk, int prop, int kind) {
    build(2.5f, 150, 0.25f, "Light", true, atk, prop, kind);
}

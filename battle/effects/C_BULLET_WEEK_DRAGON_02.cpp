/*
 * Always "Blue", whatever the week, with homing switched off.
 */
#include "battle/effects/C_BULLET_WEEK_DRAGON_02.h"

void C_BULLET_WEEK_DRAGON_02::setBullet(float atk, int prop, int kind) {
    build(1.5f, 90, 0.25f, "Blue", false, atk, prop, kind);
}

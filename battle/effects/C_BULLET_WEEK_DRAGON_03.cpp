/*
 * Always "Red", with a smaller first factor than the blue shot.
 */
#include "battle/effects/C_BULLET_WEEK_DRAGON_03.h"

void C_BULLET_WEEK_DRAGON_03::setBullet(float atk, int prop, int kind) {
    build(1.0f, 90, 0.25f, "Red", false, atk, prop, kind);
}

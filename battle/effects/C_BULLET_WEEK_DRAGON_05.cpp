/*
 * Takes the light shot's numbers unchanged; only the colour name differs.
 */
#include "battle/effects/C_BULLET_WEEK_DRAGON_05.h"

void C_BULLET_WEEK_DRAGON_05::setBullet(float atk, int prop, int kind) {
    build(2.5f, 150, 0.25f, "Dark", true, atk, prop, kind);
}

/*
 * Looks up the current boss week when the shot is set up and turns it into a colour name for the
 * shared build.
 */
#include "battle/effects/C_BULLET_WEEK_DRAGON_01.h"

#include "state/C_DATA_MANAGER.h"

namespace {
int weekNumber() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Without a data manager the shot takes the colour of week 0.
    return dm ? dm->getBossWeekNum() : 0;
}
}  // namespace

void C_BULLET_WEEK_DRAGON_01::setBullet(float atk, int prop, int kind) {
    build(1.5f, 90, 0.4f, colourOf(weekNumber()), false, atk, prop, kind);
}

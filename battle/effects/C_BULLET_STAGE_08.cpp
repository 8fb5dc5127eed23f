/*
 * Leaves the fall, the strike and the burst to the shared fallOnHero, giving it only the ground
 * height of 90 and the name of the burst animation.
 */
#include "battle/effects/C_BULLET_STAGE_08.h"

#include "battle/effects/C_BULLETMGR.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_STAGE_08::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 4.0f, false);
    makeSkeleton("monster/object/8stage_object", "8stage_object", 0.075f);
    keepArguments(atk, prop, kind);
}

int C_BULLET_STAGE_08::update1(float dt) { return fallOnHero(dt, 90, "8stage_object_die"); }

void C_BULLET_STAGE_08::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

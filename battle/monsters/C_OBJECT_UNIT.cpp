/*
 * Attacks from idle once the target, which must not be null, is alive and within range.
 */
#include "battle/monsters/C_OBJECT_UNIT.h"

#include "engine/visuals/Sprite.h"

void C_OBJECT_UNIT::idleTurn(C_UNIT* target) {
    if (!target->isDie() && reaches(target, m_fRange)) setTarget(target);
}

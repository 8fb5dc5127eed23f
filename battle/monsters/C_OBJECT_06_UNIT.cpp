/*
 * Gives the object its aura effect and, on death, plays that effect's die animation once.
 */
#include "battle/monsters/C_OBJECT_06_UNIT.h"

#include "engine/anim/SkeletonNode.h"

void C_OBJECT_06_UNIT::buildExtras() {
    m_pAuraEffect = makeAura("monster/object/6stage_object_aura", "6stage_object_aura");
}

void C_OBJECT_06_UNIT::onDie() {
    if (m_pAuraEffect) m_pAuraEffect->setAnimation(0, "6stage_object_die", false);
}

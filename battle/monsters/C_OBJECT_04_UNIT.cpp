/*
 * Builds the object's aura effect and, when the object dies, switches it to an unlooped death
 * animation.
 */
#include "battle/monsters/C_OBJECT_04_UNIT.h"

#include "engine/anim/SkeletonNode.h"

void C_OBJECT_04_UNIT::buildExtras() {
    m_pAuraEffect = makeAura("monster/object/4stage_object_aura", "4stage_object_aura");
}

void C_OBJECT_04_UNIT::onDie() {
    if (m_pAuraEffect) m_pAuraEffect->setAnimation(0, "4stage_object_die", false);
}

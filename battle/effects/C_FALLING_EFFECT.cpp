/*
 * Stores the creation values common to falling effects and takes a finished effect apart. The base
 * setSkill ignores position and delay, which are left to the kinds.
 */
#include "battle/effects/C_FALLING_EFFECT.h"

#include "battle/units/C_BATTLE_NODES.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_FALLING_EFFECT::setSkill(eng::Node* layer, int type, double damage, eng::Vec2, float, int spare) {
    m_pLayer = layer;
    m_nType = type;
    m_dDamage = damage;
    m_nSpare = spare;
}

// The nodes are read from the effect and detached first; the effect itself is retired last,
// because its getters are needed until then.
void C_FALLING_EFFECT::removeFromField(C_FALLING_EFFECT* effect) {
    if (eng::SkeletonNode* sk = effect->getSkeleton()) sk->stopAllActions();
    C_BATTLE_NODES::detach(effect->getSkeleton(), false, true);
    C_BATTLE_NODES::detach(effect->getSkeleton1(), false, true);
    C_BATTLE_NODES::detach(effect->getSprite(), false, true);
    C_BATTLE_NODES::detach(effect, false, true);
    C_BATTLE_NODES::retire(effect);
}

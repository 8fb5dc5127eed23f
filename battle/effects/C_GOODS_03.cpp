/*
 * Fixes the whole-number stone count at the drop, so that setEffect can show it when the stone is
 * collected.
 */
#include "battle/effects/C_GOODS_03.h"

#include "battle/units/C_BLOW_ROLLS.h"

void C_GOODS_03::setUpgradeStone(double count, eng::Vec2 pos) {
    m_nCount = C_BLOW_ROLLS::whole(count);
    dropBox("upgrade_stone.png", 0.5f, pos);
}

int C_GOODS_03::update1(float dt) { return updateBox(dt); }

void C_GOODS_03::setEffect() { stoneFeedback("upgrade_stone.png", "TEXT_UPGRADE_STONE", m_nCount); }

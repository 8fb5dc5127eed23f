/*
 * Fixes the whole-number mana stone count at the drop, so that setEffect can show it on
 * collection.
 */
#include "battle/effects/C_GOODS_07.h"

#include "battle/units/C_BLOW_ROLLS.h"

void C_GOODS_07::setManaStone(double count, eng::Vec2 pos) {
    m_nCount = C_BLOW_ROLLS::whole(count);
    dropBox("03_Lobby_mana_stone.png", 0.5f, pos);
}

int C_GOODS_07::update1(float dt) { return updateBox(dt); }

void C_GOODS_07::setEffect() { stoneFeedback("03_Lobby_mana_stone.png", "TEXT_MANA_STONE", m_nCount); }
